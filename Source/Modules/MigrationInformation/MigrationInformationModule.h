#pragma once

#include <Quorvex/AuthenticationChallenge.h>
#include <Quorvex/Ui/MigrationInformation.h>

namespace quorvex::MigrationInformationAssembly {

/// As the public one, for a flow whose host decides on the certificates of the linked pages.
[[nodiscard]] std::unique_ptr<kit::ViewController> makeModule(const MigrationInformationModuleInputData& inputData,
                                                              MigrationInformationModuleOutput* moduleOutput,
                                                              AuthenticationChallengeHandler challengeHandler);

} // namespace quorvex::MigrationInformationAssembly

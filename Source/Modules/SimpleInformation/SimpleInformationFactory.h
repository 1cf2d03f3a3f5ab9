#pragma once

// The texts with which the information screen explains why the user is stopped.

#include "Modules/SimpleInformation/SimpleInformationModule.h"

namespace quorvex::SimpleInformationFactory {

/// Help for a code that does not arrive.
[[nodiscard]] SimpleInformationModuleInputData makeSmsInformation();
[[nodiscard]] SimpleInformationModuleInputData makeEmailInformation();

[[nodiscard]] SimpleInformationModuleInputData
makeTooFrequentlyResendErrorInformation(const QDateTime& nextResendFrom, const ServerTimeProvider& serverTimeProvider);

/// Nothing for the two failures that have screens of their own.
[[nodiscard]] std::optional<SimpleInformationModuleInputData>
makeProcessFailureErrorInformation(const ProcessFailureError& error, const ServerTimeProvider& serverTimeProvider);

} // namespace quorvex::SimpleInformationFactory

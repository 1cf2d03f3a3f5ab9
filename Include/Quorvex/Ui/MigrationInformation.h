#pragma once

// The screen that explains the migration from Drumveld. A host may show it before it starts one.

#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

namespace quorvex {

struct MigrationInformationModuleInputData {
    QString title;
    QString text;
    std::optional<QString> buttonTitle; ///< Absent: the screen's own.
    QString conditionsText;             ///< HTML, under the button. Its links open in the in-app browser.
};

/// Held weakly, and called on the main thread. The screen never closes itself.
class MigrationInformationModuleOutput : public virtual Referable {
public:
    virtual void migrationInformationModuleDidPressClose() = 0;
    virtual void migrationInformationModuleDidPressSubmit() = 0;
};

namespace MigrationInformationAssembly {

[[nodiscard]] std::unique_ptr<kit::ViewController> makeModule(const MigrationInformationModuleInputData& inputData,
                                                              MigrationInformationModuleOutput* moduleOutput);

} // namespace MigrationInformationAssembly
} // namespace quorvex

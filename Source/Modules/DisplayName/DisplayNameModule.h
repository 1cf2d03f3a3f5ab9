#pragma once

// The screen on which a signed-in user gives the account a name, or another one. It never closes itself.

#include <Quorvex/Config.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>
#include <Quorvex/UserAccount.h>

namespace quorvex {

struct DisplayNameModuleInputData {
    enum class Preset { new_, change };

    Config config;
    QString oauthToken;
    Preset preset;
};

/// Hears of the saved name, in the call that belongs to the preset.
class DisplayNameModuleOutput : public virtual Referable {
public:
    virtual void displayNameModuleDidCreateNameInfo(const UserAccount::DisplayNameInfo& info) = 0;
    virtual void displayNameModuleDidChangeNameInfo(const UserAccount::DisplayNameInfo& info) = 0;
};

namespace DisplayNameAssembly {

std::unique_ptr<kit::ViewController> makeModule(const DisplayNameModuleInputData& inputData,
                                                DisplayNameModuleOutput* moduleOutput);

} // namespace DisplayNameAssembly
} // namespace quorvex

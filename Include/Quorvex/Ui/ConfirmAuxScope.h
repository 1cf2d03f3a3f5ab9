#pragma once

// The screen on which a signed-in user lets a partner application use their account.
//
//     m_consent = kit::presentSheet(ConfirmAuxScopeAssembly::makeModule({config, token, partnerId, scopes}, this),
//     window);

#include <Quorvex/Config.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

#include <vector>

namespace quorvex {

struct ConfirmAuxScopeModuleInputData {
    Config config;
    QString oauthToken; ///< The signed-in user's.
    QString clientId;   ///< The partner's.
    /// The ids of the rights that the partner asks for. It is granted those that the service then lists to the user.
    std::vector<QString> scopes;
};

/// Held weakly, and called on the main thread. The screen never closes itself: dismiss or destroy it in each call.
class ConfirmAuxScopeModuleOutput : public virtual Referable {
public:
    /// The user allowed. `cryptogram` is the partner's token, which the partner reads with
    /// `AppDataTransferMediator::decryptData`. The screen's indicator stays on until you dismiss it.
    virtual void confirmAuxScopeDidSuccesshWith(const QString& cryptogram) = 0;
    /// The user pressed the close button, or dismissed the sheet with Esc or by closing its window.
    virtual void confirmAuxScopeDidPressClose() = 0;
    /// The user refused, and confirmed the refusal.
    virtual void confirmAuxScopeDidPressForbid() = 0;
};

namespace ConfirmAuxScopeAssembly {

/// Main thread only. The caller owns the screen, and may destroy it at any time. It needs the client keys of the
/// `Deployment`, and uses its own `onUserDismiss`.
[[nodiscard]] std::unique_ptr<kit::ViewController> makeModule(const ConfirmAuxScopeModuleInputData& inputData,
                                                              ConfirmAuxScopeModuleOutput* moduleOutput);

} // namespace ConfirmAuxScopeAssembly
} // namespace quorvex

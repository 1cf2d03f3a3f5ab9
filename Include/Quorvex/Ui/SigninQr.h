#pragma once

// The screen on which a signed-in user confirms a sign-in that another device has started by showing a QR code.
// Scanning the code is up to the host.

#include <Quorvex/Config.h>
#include <Quorvex/Ui/Referable.h>
#include <Quorvex/Ui/ViewController.h>

#include <QImage>

namespace quorvex {

struct SigninQrModuleInputData {
    /// All that the screen says. Every text is plain text.
    struct Customization {
        struct ErrorState {
            QString buttonText;
            QString title;
            QString text;
        };

        QImage initialIcon; ///< Shown in a circle. Null: no icon.
        QString initialTitle;
        /// Its first "%@" is replaced by what is known of the other device. Nothing else is interpreted.
        QString initialText;
        QString successTitle;
        QString successText;
        QString signInButtonTitle; ///< The button after a success.
        QString cancelButtonTitle;
        QString submitButtonTitle;
        ErrorState fail; ///< A request failed. The button checks the sign-in again.
        ErrorState declined;
        ErrorState expired;

        /// The library's own icon and texts, in which `expired` reads as `declined` does. Main thread only.
        [[nodiscard]] static Customization walletDefault();
    };

    Config config;
    Customization customization = Customization::walletDefault();
    QString oauthToken;        ///< The signed-in user's.
    QString signinQrProcessId; ///< The service's id of the other device's sign-in.
};

/// Held weakly, and called on the main thread. The screen never closes itself: dismiss or destroy it in each call.
class SigninQrModuleOutput : public virtual Referable {
public:
    /// The other device is signed in, and the user has left the screen that says so, by whichever way.
    virtual void signinQrModuleDidAcceptSignin() = 0;
    /// The user declined, and then pressed the button of `Customization::declined`.
    virtual void signinQrModuleDidDeclineSignin() = 0;
    /// The code has expired, and the user pressed the button of `Customization::expired`.
    virtual void signinQrModuleDidExpireSignin() = 0;
    /// The user pressed the close button or dismissed the sheet, at any time but after a success. A confirmation that
    /// was on its way may still reach the service.
    virtual void signinQrModuleDidClose() = 0;
};

namespace SigninQrAssembly {

/// Main thread only. The caller owns the screen, and may destroy it at any time. It uses its own `onUserDismiss`.
[[nodiscard]] std::unique_ptr<kit::ViewController> makeModule(const SigninQrModuleInputData& inputData,
                                                              SigninQrModuleOutput* output);

} // namespace SigninQrAssembly
} // namespace quorvex

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quorvex {

/// The texts and switches with which the host adapts the screens. An absent text leaves the screen's own.
///
/// Each switch has the default written beside it, so that a host sets only those that it changes: recovery is offered
/// and its success shown; the offers switch and the migration banner are hidden; the code screens' information
/// buttons and the recovery's button for a user without the phone are shown.
struct Customization {
    using Text = std::optional<QString>;

    struct Password {
        bool restorePasswordEnabled = true;     ///< Offers recovery on the password screen.
        bool showPasswordRecoverySucess = true; ///< Shows a closing screen before a recovery reports success.
    };

    /// The agreement under the new-password form. Both may hold HTML links.
    struct UserAgreement {
        Text title;           ///< For a user without an e-mail.
        Text boundEmailTitle; ///< For a user with one.
    };

    /// The screen on which an e-mail is set.
    struct Email {
        bool checkboxVisible = false; ///< Shows the switch for news and offers.
        Text checkboxTitle;
        Text addEmailTitle; ///< The description under the title.
    };

    /// The banner on the identifier screen, and the screen that it opens.
    struct Migration {
        Text screenTitle;
        Text screenSubtitle;
        Text screenButtonSubtitle;
        bool bannerVisible = false; ///< The banner also needs `bannerText` and `Config::dvOauthClientId`.
        Text bannerText;
        Text bannerTextColor; ///< Hexadecimal, such as "#FFFFFF".
        Text bannerButtonText;
        std::optional<QUrl> bannerImageUrl;
    };

    /// The screen for a chosen account that has yet to migrate.
    struct HardMigration {
        Text screenTitle;
        Text screenSubtitle;
        Text screenButtonSubtitle;
    };

    /// The texts around each outside provider.
    struct Social {
        struct Details {
            Text connectText;      ///< The notice after binding in the profile.
            Text alreadyBoundText; ///< The notice when the provider's account belongs to another profile.
            Text disconnectTitle;  ///< The title of the alert before unbinding.
            /// The screen for a provider's account that is bound to no profile.
            Text notConnectedScreenTitle;
            Text notConnectedText;
            Text notConnectedEnrollButtonTitle;
            Text notConnectedLoginButtonTitle;
        };

        Details apple;
        Details sber;
        Details vk;
        Details esia;
    };

    /// The phone screen of a registration.
    struct SetUpPhone {
        QString title;
        Text description;     ///< Absent: no subtitle.
        Text infoButtonTitle; ///< The button that opens the about screen. Absent: no button.
    };

    /// A screen on which a one-time code is entered.
    struct ConfirmScreen {
        bool infoButtonHidden = false; ///< Hides the button that explains why no code comes.
    };

    /// The phone screen of a password recovery.
    struct EnterPhone {
        bool noAccessButtonHidden = false; ///< Hides the button for a user who cannot reach the phone.
    };

    Password password;
    UserAgreement userAgreement;
    Email email;
    Migration migration;
    HardMigration hardMigration;
    Social social;
    std::optional<SetUpPhone> setUpPhone;
    ConfirmScreen confirmPhone;
    ConfirmScreen confirmEmail;
    EnterPhone enterPhone;
};

} // namespace quorvex

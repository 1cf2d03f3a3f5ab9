#pragma once

#include <Quorvex/AuthenticationChallenge.h>
#include <Quorvex/EventTracker.h>
#include <Quorvex/Origin.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace quorvex {

/// The host's settings for a flow or a service. A plain value: whatever is built from it keeps its own copy, and all
/// that is built from one `Config` and its copies shares its connections.
struct Config {
    struct PrefilledPhone {
        QString number;
        QString countryCode; ///< Must match a country that the service offers, such as "RU".
        bool editable;       ///< When false, the phone is sent without showing its screen.
    };

    /// What the host already knows about the user.
    struct PrefilledParameters {
        std::optional<QString> email;
        std::optional<PrefilledPhone> phone;
    };

    Origin origin = Origin::wallet;
    /// The host's client identifier at the identity service.
    QString clientId;
    /// When present, even if empty, requests are signed with the second version of the client token.
    std::optional<QByteArray> clientSecret;
    /// The identity service: a host name with an optional port, or an https address.
    QString host;
    /// Selects the development keys and provider addresses of the `Deployment`.
    bool isDevHost = false;
    /// The "X-Application-User-Agent" header. Absent: made from the application's name and version.
    std::optional<QString> applicationUserAgent;
    /// Logs verb, address, status and duration of each call, and never a token, a header or a body.
    bool loggingEnabled = false;
    /// For pinning, or for trusting a private certificate. Absent: the system decides.
    AuthenticationChallengeHandler authenticationChallengeHandler;
    /// The host's client identifier at Drumveld. Absent: migration is not offered.
    std::optional<QString> dvOauthClientId;

    QString supportEmail;
    QString supportPhone;
    QUrl supportHelpUrl;

    std::optional<PrefilledParameters> prefilledParameters;
    /// Null: no events are delivered.
    std::shared_ptr<EventTracker> eventTracker;

    /// The providers that the profile offers to bind.
    bool isSignInWithAppleAllowed = false;
    bool isSignInWithSberAllowed = false;
    bool isSignInWithVkAllowed = false;
    bool isSignInWithEsiaAllowed = false;
    /// When both hold, and SberId is allowed, the phone screen shows the bank's terms.
    bool isSignInWithSberInProgress = false;
    bool isSberIdentificationAvailable = false;

    /// After a sign-in, asks a user who has no e-mail to add one.
    bool requestEmailIfAbsent = false;
    /// The host's own URL scheme, to which outside providers redirect. Absent: their flows cannot complete.
    std::optional<QString> urlScheme;
    /// Hides every provider in the profile, bound or not.
    bool shouldHideSocialAccounts = false;
    /// The state identity provider's authorization page. Absent: that of the `Deployment`.
    std::optional<QUrl> esiaAuthUrl;
};

} // namespace quorvex

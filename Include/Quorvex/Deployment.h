#pragma once

#include <Quorvex/SessionProfiler.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace quorvex {

/// What a deployment supplies besides each flow's `Config`. The host sets it once, before it makes a flow or a service.
struct Deployment {
    /// 32 bytes each, shared with the identity service. `Config::isDevHost` chooses between the two.
    struct ClientKey {
        QByteArray prod;
        QByteArray dev;
    };

    /// Signs the client token when `Config::clientSecret` is absent. There is no default.
    ClientKey firstVersionTokenKey;
    /// Signs the client token, together with `Config::clientSecret`. There is no default.
    ClientKey secondVersionTokenKey;

    /// The Zelvanta web site, with its terms and conditions.
    QUrl webSiteUrl{"https://zelvanta.example"};
    /// The site that holds the support pages.
    QUrl supportSiteUrl{"https://zelvanta.example"};
    /// The store page of the wallet application.
    QUrl appStoreUrl{"https://store.example/app/zelvanta"};

    /// The state identity provider's authorization page, unless `Config::esiaAuthUrl` names another.
    QUrl esiaAuthUrl{"https://esia.example/aas/oauth2/ac"};
    /// The site of the bank's web authorization.
    QUrl sberIdUrl{"https://id.sber.example"};
    /// Drumveld's OAuth site, for production and for development hosts.
    QUrl drumveldUrl{"https://oauth.drumveld.example"};
    QUrl drumveldDevUrl{"https://oauth-test.drumveld.example"};
    /// Drumveld redirects to the subdomain made of this prefix and `Config::dvOauthClientId`.
    QString drumveldRedirectPrefix{"dv"};

    /// Null: nothing is collected, and the profiled session id is the one that the service issued.
    std::shared_ptr<SessionProfiler> sessionProfiler;

    /// The device's identity, which keys the app-data transfer. Absent: the machine's name, and a UUID derived from
    /// the machine's id; both are the same for every application on the machine.
    std::optional<QString> deviceName;
    std::optional<QString> advertisingIdentifier;

    /// Both may be called from any thread.
    static void set(Deployment deployment);
    [[nodiscard]] static Deployment current();
};

} // namespace quorvex

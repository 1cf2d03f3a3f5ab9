#pragma once

#include <QString>
#include <QUrl>

namespace quorvex {

/// The fixed links of the Zelvanta web site and wallet application.
class UrlProvider {
public:
    /// `host` serves the page that closes an account: a host name with an optional port, or an https address.
    explicit UrlProvider(QString host);

    /// The legal terms that a new user accepts.
    [[nodiscard]] static QUrl legalTermsUrl();
    /// The store page of the wallet application.
    [[nodiscard]] static QUrl zelvantaAppStore();
    /// Opens the wallet application.
    [[nodiscard]] static QUrl zelvantaApp();
    /// The web site.
    [[nodiscard]] static QUrl zelvanta();
    /// The support page on which the user asks for help.
    [[nodiscard]] static QUrl feedbackUrl();

    /// The page on the host or, if that is not a valid one, on the web site.
    [[nodiscard]] QUrl accountDeletionUrl() const;

private:
    QString m_host;
};

} // namespace quorvex

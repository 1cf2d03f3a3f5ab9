#pragma once

#include <QUrl>

#include <optional>

namespace quorvex {

/// One try at Drumveld's OAuth implicit grant: where it begins, and how its answer is known. Each has a random state
/// of its own, so that no other try's answer passes for it.
class DrumveldGrant {
public:
    DrumveldGrant(QString clientId, bool isDevHost);

    [[nodiscard]] QUrl authorizeUrl() const;
    /// The access token, if `url` is the finish page with the answer to this try.
    [[nodiscard]] std::optional<QString> extractToken(const QUrl& url) const;

private:
    QString m_clientId;
    QUrl m_site;
    QString m_finishHost;
    QString m_state;
};

} // namespace quorvex

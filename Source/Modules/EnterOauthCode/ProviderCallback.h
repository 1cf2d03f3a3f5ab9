#pragma once

#include <QUrl>

namespace quorvex {

/// What a provider put into the address to which it sent the user back. Any program can make such an address up.
class ProviderCallback {
public:
    explicit ProviderCallback(const QUrl& url);

    /// Whether it answers the request that carried `issuedState`.
    [[nodiscard]] bool answers(const QString& issuedState) const
    {
        return !m_state.isEmpty() && m_state == issuedState;
    }
    /// Empty if the provider gave none.
    [[nodiscard]] const QString& code() const { return m_code; }

private:
    QString m_code;
    QString m_state;
};

} // namespace quorvex

#pragma once

#include "Support/Ui/LogRecorder.h"

#include <QSet>

#include <Sandbox/Sandbox.h>

namespace quorvex::test {

/// Records the log, and learns the secrets that pass through a sandbox: its keys, and every password, code and token
/// that it issues or is sent.
class SecretWatch {
public:
    explicit SecretWatch(sandbox::Sandbox& sandbox);

    /// For one that the sandbox cannot tell.
    void plant(const QString& secret) { m_planted.insert(secret.toUtf8()); }

    /// Fails the test for each secret in the log, or in a file of the config, cache or data folder.
    void expectNoLeak();

private:
    [[nodiscard]] QSet<QByteArray> secrets() const;

    sandbox::Sandbox& m_sandbox;
    LogRecorder m_log;
    QSet<QByteArray> m_planted;
};

} // namespace quorvex::test

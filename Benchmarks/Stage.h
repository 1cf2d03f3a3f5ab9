#pragma once

#include <QJsonObject>
#include <QTemporaryDir>

#include <Sandbox/Sandbox.h>

namespace quorvex::bench {

/// A sandbox, and the measured programs that run against it, each in a process of its own with empty caches.
class Stage {
public:
    struct Run {
        double startedAt = 0;
        QJsonObject findings;
        std::vector<sandbox::Request> requests; ///< As the server saw them.
        int connections = 0;

        [[nodiscard]] double operator[](const QString& key) const;
        /// A value of the object under `group`.
        [[nodiscard]] double value(const QString& group, const QString& key) const;
        /// How many connections carried a call, a request for no picture: each cost a call a handshake.
        [[nodiscard]] int connectionsOfCalls() const;
    };

    Stage();

    /// They slow the sandbox down, which would flatter any ratio that includes its time.
    void addAccountsOfOnePhone(int count);
    /// Adds the account, and gives the measured programs a token of it.
    void signIn(const sandbox::Account& account);
    /// The next sign-in's first request is answered with a step of these keys of its process.
    void answerFirstRequest(const std::string& processKeys);
    /// From now on, the picture of that name is `picture`, in place of the sandbox's own drawing.
    void servePicture(const std::string& name, const std::string& picture)
    {
        servePictures("/images/" + name, picture);
    }
    /// The same for every picture whose address ends in `suffix`, each after `delay`, as a slow server sends it.
    void servePictures(const std::string& suffix, const std::string& picture,
                       std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    /// Drops the pictures served so far.
    void serveOwnPictures() { m_sandbox.clearScripts(); }
    /// Where the sandbox serves, as "127.0.0.1:port".
    [[nodiscard]] std::string host() const { return m_sandbox.host(); }
    /// Gives the measured programs a token of the account as "token".
    void signIn(const std::string& uid) { give("token", m_sandbox.issueToken(uid)); }

    Run runHost(const QString& scenario, const QStringList& arguments = {})
    {
        return run("quorvex-bench-host", QStringList{scenario} + arguments);
    }
    Run runBareWindow() { return run("quorvex-bench-bare", {}); }

private:
    Run run(const QString& program, const QStringList& arguments);
    void give(const QString& name, const std::string& content) const;
    void recordSignIn();

    QTemporaryDir m_folder;
    sandbox::Sandbox m_sandbox;
};

} // namespace quorvex::bench

#pragma once

#include "Support/SandboxTest.h"

#include <Quorvex/Ui/AuthorizationCoordinator.h>

#include <Driver/User.h>

namespace quorvex::test {

/// Keeps the names of the analytics events, each followed by its parameters: "migration.WhyMigrateScreen
/// referer=banner".
class RecordingTracker final : public EventTracker {
public:
    void trackEvent(const QString& name, const QMap<QString, QString>& parameters) override;

    QStringList events;
};

/// What a host has been told, in order.
class HostRecord {
public:
    /// Waits for the first report that has not been taken yet, such as "cancelled".
    QString next();

    QStringList reports;
    std::optional<Error> error; ///< Of the last report that carried one.
    /// Called inside each report, after it was noted.
    std::function<void()> onReport;

protected:
    void note(const QString& report, std::optional<Error> carried = {});

private:
    qsizetype m_taken = 0;
};

/// A host of an authorization. It closes nothing by itself.
class AuthorizationHost : public HostRecord, public AuthorizationCoordinatorDelegate {
public:
    /// Expects the next report to be "authorized".
    QString waitForToken();

    std::optional<AuthorizationResult> result;

    void authorizationCoordinatorDidAcquireAuthorizationToken(AuthorizationCoordinator&,
                                                              const AuthorizationResult& acquired) override;
    void authorizationCoordinatorDidCancel(AuthorizationCoordinator&) override { note("cancelled"); }
    void authorizationCoordinatorDidFailureWith(AuthorizationCoordinator&, const Error& why) override
    {
        note("failed", why);
    }
    void authorizationCoordinatorDidRecoverPassword(AuthorizationCoordinator&) override { note("recovered"); }
    void authorizationCoordinatorDidPrepareProcess(AuthorizationCoordinator&) override { note("prepared"); }
    void authorizationCoordinatorDidFailPrepareProcessWithError(AuthorizationCoordinator&, const Error& why) override
    {
        note("unprepared", why);
    }
    void authorizationCoordinatorRequestVkAuth(AuthorizationCoordinator&, const VkAuthRequest&) override
    {
        note("asked");
    }
};

/// A whole journey: a person at real widgets, a host, and the sandbox behind real TLS.
class FlowTest : public SandboxTest {
protected:
    FlowTest();
    ~FlowTest() override;

    /// Makes the coordinator from `config` and `customization` as they are now, with `host` as its delegate.
    void makeCoordinator(const AuthorizationProcessType& type = AuthorizationProcessType::Login{});
    /// Makes it, and presents its flow.
    void open(const AuthorizationProcessType& type = AuthorizationProcessType::Login{});
    /// Presents any screen as `sheet`.
    void present(std::unique_ptr<kit::ViewController> controller);

    /// An answer with a process at `step`: its keys as JSON, without braces.
    static sandbox::Answer processAnswer(const std::string& step);
    /// Has the next request whose path ends in `suffix` answered by a process at `step`. With `hold`, the answer waits
    /// for `sandbox.release`.
    sandbox::ScriptId answerNextWithStep(const std::string& suffix, const std::string& step, bool hold = false);

    [[nodiscard]] sandbox::Account account(const char* uid = sandbox::uids::plain) const
    {
        return sandbox.account(uid).value();
    }

    Customization customization;
    const std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    AuthorizationHost host;
    std::unique_ptr<AuthorizationCoordinator> coordinator;
    QPointer<kit::ViewController> sheet;
    driver::User user;
};

} // namespace quorvex::test

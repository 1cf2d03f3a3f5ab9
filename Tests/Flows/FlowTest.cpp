/*
 * Provides the recorders and helpers on which the flow tests rest. `open` makes a coordinator with
 * `host` as its delegate and presents its first screen as `sheet`; the host then notes each
 * callback as a word, which a test takes in order with `next`.
 */
#include "Flows/FlowTest.h"

#include <QCoreApplication>

namespace quorvex::test {

void RecordingTracker::trackEvent(const QString& name, const QMap<QString, QString>& parameters)
{
    QString event = name;
    // A `QMap` goes by key, so the text does not depend on the order of insertion: "x" with b=2
    // and a=1 gives "x a=1 b=2".
    for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter)
        event += ' ' + parameter.key() + '=' + parameter.value();
    events.append(event);
}

QString HostRecord::next()
{
    // On a timeout nothing is taken, so a late report is still there for the next call.
    return waitUntil([this] { return reports.size() > m_taken; }) ? reports[m_taken++] : "nothing";
}

void HostRecord::note(const QString& report, std::optional<Error> carried)
{
    reports.append(report);
    if (carried)
        error = std::move(carried);
    // Calls a copy, so the callback may replace `onReport` while it runs.
    if (const auto call = onReport)
        call();
}

QString AuthorizationHost::waitForToken()
{
    EXPECT_EQ(next(), "authorized");
    return result ? result->token : QString();
}

void AuthorizationHost::authorizationCoordinatorDidAcquireAuthorizationToken(AuthorizationCoordinator&,
                                                                             const AuthorizationResult& acquired)
{
    result = acquired;
    note("authorized");
}

FlowTest::FlowTest()
{
    config.eventTracker = tracker;
}

FlowTest::~FlowTest()
{
    if (sheet)
        sheet->dismiss();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FlowTest::makeCoordinator(const AuthorizationProcessType& type)
{
    coordinator = std::make_unique<AuthorizationCoordinator>(type, config, customization);
    coordinator->setDelegate(&host);
}

void FlowTest::open(const AuthorizationProcessType& type)
{
    makeCoordinator(type);
    present(coordinator->makeInitialViewController());
}

void FlowTest::present(std::unique_ptr<kit::ViewController> controller)
{
    if (sheet)
        sheet->dismiss();
    sheet = kit::presentSheet(std::move(controller), nullptr);
}

sandbox::Answer FlowTest::processAnswer(const std::string& step)
{
    // The far expiry keeps the process alive. `step` follows a comma, so it must not be empty.
    return {200,
            R"({"process":{"id":"scripted","expireAt":"2999-01-01T00:00:00Z","addToBackStack":false,)" + step + "}}"};
}

sandbox::ScriptId FlowTest::answerNextWithStep(const std::string& suffix, const std::string& step, bool hold)
{
    return sandbox.script({.pathSuffix = suffix, .answer = processAnswer(step), .hold = hold});
}

} // namespace quorvex::test

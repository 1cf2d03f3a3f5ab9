/*
 * Sets up the hosts so that the first report that ends a flow closes its screens, and takes the
 * flow down on demand. Each report goes to `didHear`, which has a provider's question answered and
 * otherwise asks `outcomes` whether an end was reached. The coordinators outlive that closing,
 * until `destroyFlow`.
 */
#include "Flows/Faults/Stage.h"

#include "Services/Account/AccountPromises.h"
#include "Services/TimeSync/ServerClock.h"

#include <QApplication>
#include <QRegularExpression>

namespace quorvex::test {

Stage::Stage()
{
    ServerClock::shared().reset(); // Or only the first walk would ask for the time.
    config.loggingEnabled = true;
    sandbox.setRules({.resendDelay = {}});
    for (HostRecord* listener : std::initializer_list<HostRecord*>{&host, &providerHost, changeHost.get(), &profileHost,
                                                                   &partnerHost, &qrHost})
        listener->onReport = [this, listener] { didHear(listener->reports.last()); };
}

Stage::~Stage()
{
    // The hosts of this class are destroyed before the coordinators of its base, so the flows must
    // go first.
    destroyFlow();
}

QStringList Stage::outcomes() const
{
    // The profile tells of a deleted account beside its own ending.
    static const QRegularExpression news("prepared|asked|name changed|signed out");
    QStringList reports = host.reports + providerHost.reports + changeHost->reports + profileHost.reports
                          + partnerHost.reports + qrHost.reports;
    reports.removeIf([](const QString& report) { return report.contains(news); });
    return reports;
}

void Stage::didHear(const QString& report)
{
    // Posted, since the coordinator is still inside its call to the host.
    if (report.startsWith("asked"))
        postToMain(&hostWindow, answerForProvider);
    if (outcomes().isEmpty())
        return;
    if (sheet)
        sheet->dismiss();
    if (phoneChange)
        phoneChange->dismiss();
}

void Stage::destroyFlow()
{
    coordinator.reset();
    emailChange.reset();
    passwordChange.reset();
    phoneChange.reset();
    recovery.reset();
    while (QWidget* window = user.window())
        delete window;
    // Carries out pending `deleteLater` calls without an event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Stage::letAnswersArrive()
{
    const auto service = AccountServiceFactory::makeService(config);
    // A refusal serves as well as an answer; the round trip is what counts.
    std::ignore = outcomeOf(fetchAccount(*service, "nobody's token"));
}

} // namespace quorvex::test

// An account whose row names very many services: what showing their logos costs the host.

#include "Driver/Sight.h"
#include "Probe.h"
#include "Scenarios.h"

#include <Quorvex/Ui/AuthorizationCoordinator.h>

#include <QAbstractItemView>
#include <QPointer>
#include <QTest>

namespace quorvex::bench {

QJsonObject showRowOfServices(const Config& config)
{
    const double before = resources()["mebibytes"].toDouble();
    resetPeakMemory();
    AuthorizationCoordinator coordinator(AuthorizationProcessType::Login{}, config);
    QPointer<kit::ViewController> sheet;
    QAbstractItemView* list = nullptr;
    const auto open = [&] { sheet = kit::presentSheet(coordinator.makeInitialViewController(), nullptr); };
    Probe::instance().frameAfter(open, [&](QWidget* viewport) {
        auto* painted = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
        if (painted && painted->objectName() == "AccountList.screen.main" && painted->model()->rowCount() > 2)
            list = painted;
        return list != nullptr;
    });

    // The first account's row follows its section's header. A strip too wide for its place would be drawn too thin to
    // see.
    const bool isShown = QTest::qWaitFor([&] { return driver::colouredWidthAtRight(*list, 1) > 0; }, 60'000);
    Probe::instance().waitForSilence();
    const double peak = resources()["peakMebibytes"].toDouble();
    const double width = driver::colouredWidthAtRight(*list, 1);
    sheet->dismiss();
    return {{"addedToPeak", peak - before}, {"shown", isShown ? 1 : 0}, {"stripWidth", width}};
}

} // namespace quorvex::bench

// Screens that show a very long text that the server sent: how long the main thread takes to show them, and to show
// them again at each new width.

#include "Driver/Sight.h"
#include "Probe.h"
#include "Scenarios.h"

#include <Quorvex/Ui/AuthorizationCoordinator.h>

#include <QWidget>

namespace quorvex::bench {
namespace {

/// The sign-in's first request has been answered with the step that shows the long text under `title`.
QJsonObject showAndResize(const Config& config, const QString& title)
{
    AuthorizationCoordinator coordinator(AuthorizationProcessType::Login{}, config);
    QPointer<kit::ViewController> sheet;
    const auto open = [&] { sheet = kit::presentSheet(coordinator.makeInitialViewController(), nullptr); };
    const auto showsTitle = [title](QWidget* widget) { return driver::textsOf(widget).contains(title); };
    const Probe::Frame shown = Probe::instance().frameAfter(open, showsTitle);

    QWidget* window = sheet->window();
    const auto anyOfWindow = [window](QWidget* widget) { return widget->window() == window; };
    std::vector<double> resizes;
    for (const int width : {480, 360, 440, 400, 520}) {
        const auto resize = [&] { window->resize(width, window->height()); };
        resizes.push_back(Probe::instance().timeToPaint(resize, anyOfWindow));
    }
    sheet->dismiss();
    return {{"shown", shown.paintedAt - shown.answeredAt}, {"resized", median(resizes)}};
}

} // namespace

QJsonObject showLongPhone(const Config& config)
{
    return showAndResize(config, "Введите код из смс");
}

QJsonObject showLongApplicationTitle(const Config& config)
{
    return showAndResize(config, "Разрешите доступ к данным");
}

} // namespace quorvex::bench

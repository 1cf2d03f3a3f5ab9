// Screens that show a very long text or very many rows that the server sent: how long the main thread takes to show
// them, and to show them again at each new width.

#include "Driver/Sight.h"
#include "Probe.h"
#include "Scenarios.h"

#include <Quorvex/Ui/AuthorizationCoordinator.h>
#include <Quorvex/Ui/Profile.h>

#include <QAbstractItemView>
#include <QLabel>

namespace quorvex::bench {
namespace {

/// Asks nothing of the rows of a list, which would cost as much as the list itself.
Probe::WidgetTest showingTitle(const QString& title)
{
    return [title](QWidget* widget) {
        const auto* label = qobject_cast<QLabel*>(widget);
        return label && driver::withPlainSpaces(label->text()).contains(title);
    };
}

/// Times a paint of the whole sheet after each of a few new widths, and gives their median.
double resizeAndPaint(QWidget* window)
{
    const auto anyOfWindow = [window](QWidget* widget) { return widget->window() == window; };
    std::vector<double> resizes;
    for (const int width : {480, 360, 440, 400, 520}) {
        const auto resize = [&] { window->resize(width, window->height()); };
        resizes.push_back(Probe::instance().timeToPaint(resize, anyOfWindow));
    }
    return median(resizes);
}

/// Presents the sheet that `make` gives, and times its first paint in which `isShown` holds, from the answer, and then
/// its paints at new widths.
QJsonObject showAndResize(const std::function<std::unique_ptr<kit::ViewController>()>& make,
                          const Probe::WidgetTest& isShown)
{
    QPointer<kit::ViewController> sheet;
    const auto open = [&] { sheet = kit::presentSheet(make(), nullptr); };
    const Probe::Frame shown = Probe::instance().frameAfter(open, isShown);
    const double resized = resizeAndPaint(sheet->window());
    sheet->dismiss();
    return {{"shown", shown.paintedAt - shown.answeredAt}, {"resized", resized}};
}

/// The sign-in's first request has been answered with the step that shows the long text under `title`.
QJsonObject showAndResize(const Config& config, const QString& title)
{
    AuthorizationCoordinator coordinator(AuthorizationProcessType::Login{}, config);
    return showAndResize([&] { return coordinator.makeInitialViewController(); }, showingTitle(title));
}

} // namespace

QJsonObject showLongPhone(const Config& config)
{
    return showAndResize(config, "Введите код из смс");
}

QJsonObject showConsent(const Config& config)
{
    return showAndResize(config, "Разрешите доступ к данным");
}

QJsonObject showAccountList(const Config& config)
{
    return showAndResize(config, "Выберите аккаунт");
}

QJsonObject showProfile(const Config& config)
{
    // The rows come with the account.
    const Probe::WidgetTest showsRows = [](QWidget* widget) {
        const auto* list = qobject_cast<QAbstractItemView*>(widget->parentWidget());
        return list && list->model()->rowCount() > 0;
    };
    return showAndResize([&] { return ProfileAssembly::makeModule({config, given("token")}, nullptr); }, showsRows);
}

} // namespace quorvex::bench

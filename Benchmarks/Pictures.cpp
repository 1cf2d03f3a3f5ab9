// The pictures that a server sends: how the main thread copes with them.

#include "Driver/Sight.h"
#include "Probe.h"
#include "Scenarios.h"

#include <Quorvex/Ui/Profile.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace quorvex::bench {
namespace {

bool isAvatar(const QWidget* widget)
{
    return widget->objectName() == "Profile.avatar.view.placeholder";
}

/// The picture that the stage serves is red; the letters that stand in for it lie on a pale disc.
bool showsPicture(QWidget* avatar)
{
    const QColor middle = avatar->grab().toImage().pixelColor(avatar->rect().center());
    return middle.red() > 200 && middle.green() < 60 && middle.blue() < 60;
}

} // namespace

QJsonObject showProfileAvatar(const Config& config)
{
    Probe& probe = Probe::instance();
    probe.timePaintsOf(isAvatar);
    QPointer<kit::ViewController> sheet;
    const auto open = [&] {
        sheet = kit::presentSheet(ProfileAssembly::makeModule({config, given("token")}, nullptr), nullptr);
    };
    probe.frameAfter(open, [](QWidget* widget) { return driver::textsOf(widget).contains("Изменить пароль"); });
    probe.waitForSilence();

    // A refused picture never comes, and so is given a while beyond the last answer.
    QWidget* avatar = nullptr;
    for (QWidget* widget : sheet->window()->findChildren<QWidget*>())
        avatar = isAvatar(widget) ? widget : avatar;
    require(avatar, "the profile has no avatar");
    const bool isShown = QTest::qWaitFor([&] { return showsPicture(avatar); }, 3000);
    const double longest = probe.longestPaint();
    sheet->dismiss();
    return {{"longestPaint", longest}, {"shown", isShown ? 1 : 0}};
}

} // namespace quorvex::bench

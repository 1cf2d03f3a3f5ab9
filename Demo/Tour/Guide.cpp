/*
 * Gives the tour its steps: wait for a text, photograph the window in both palettes, type the code
 * that the sandbox sent last, and check what the host was told. Host events queue up in `m_events`
 * from construction on, and `hostHears` takes them off in order. An event that no step expects
 * therefore makes a later `hostHears` throw.
 */
#include "Tour/Guide.h"

#include "Settings.h"

#include <QApplication>

namespace demo {
namespace {

QPalette makePalette(bool isDark)
{
    QPalette palette(isDark ? QColor(0x2b, 0x2a, 0x31) : QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::Base, isDark ? QColor(0x1f, 0x1e, 0x24) : Qt::white);
    return palette;
}

} // namespace

// The host must have a sandbox, since it is dereferenced here.
Guide::Guide(Host& host, const QString& folder)
    : sandbox(*host.sandbox)
    , user(host.window)
    , m_folder(folder)
{
    if (!m_folder.mkpath("light") || !m_folder.mkpath("dark"))
        throw std::runtime_error("Cannot write to " + folder.toStdString());
    connect(&host, &Host::told, this, [this](const QJsonObject& outcome) { m_events << outcome["event"].toString(); });
}

quorvex::driver::User& Guide::shows(const QString& text, const QString& name)
{
    user.sees(text).waitUntilIdle();
    takePictures(name);
    return user;
}

quorvex::driver::User& Guide::showsPage(const QString& text, const QString& name)
{
    user.seesInPage(text);
    takePictures(name);
    return user;
}

void Guide::takePictures(const QString& name)
{
    if (name.isEmpty())
        return;
    // The count goes up before use and is padded to two digits, so the first picture named "host"
    // is 01-host.png in both folders. A step without a name uses up no number.
    const QString file = QString("%1-%2.png").arg(++m_pictureCount, 2, 10, QChar('0')).arg(name);
    // Dark comes first, so that the window is left in the light palette.
    for (const bool isDark : {true, false}) {
        QApplication::setPalette(makePalette(isDark));
        // Delivers the events that the palette change has posted, before the picture is taken.
        QApplication::sendPostedEvents();
        user.screenshot(m_folder.filePath((isDark ? "dark/" : "light/") + file));
    }
}

void Guide::hostHears(const QString& event)
{
    user.waitUntil([this] { return !m_events.isEmpty(); }, "the host to be told " + event);
    if (const QString heard = m_events.takeFirst(); heard != event)
        throw std::runtime_error(QString("The host was told %1 and not %2").arg(heard, event).toStdString());
}

void Guide::enterSmsCode(const QString& name)
{
    // No Enter is pressed, as the full code submits itself. Checking that the screen has gone
    // keeps a following step from taking it for the next code screen.
    shows("Введите код из смс", name).type(text(sandbox.lastCode())).doesNotSee("Введите код из смс");
}

void Guide::enterEmailCode(const QString& name)
{
    shows("КОД ИЗ ПИСЬМА", name).type(text(sandbox.lastCode())).pressEnter();
}

void Guide::enterNewPassword(const QString& password, const QString& name)
{
    user.sees("Придумайте пароль").type(password).typeInto("Пароль ещё раз", password);
    // Waits for the same title again, so that the picture shows both fields filled in.
    shows("Придумайте пароль", name).press("Дальше");
}

void Guide::signOut()
{
    user.press("Sign out");
    hostHears("signedOut");
}

} // namespace demo

#include "Driver/User.h"

#include "Driver/Sight.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

namespace quorvex::driver {
namespace {

/// Lets what an action has posted run, and what that posts in turn: the report, the next screen, its layout.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An answer may have come in the last round. A button that is yet to be laid out would move away under a click.
    for (int depth = 0; depth < 8; ++depth)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

bool isPressableButton(QWidget* widget, const QString& name)
{
    return qobject_cast<QAbstractButton*>(widget)
           && (widget->objectName() == name || textsOf(widget).contains(withPlainSpaces(name)))
           && bringIntoReach(widget, widget->rect().center());
}

QModelIndex rowShowing(const QAbstractItemView* list, const QString& text)
{
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QStringList texts = withPlainSpaces(index.data().toString()).split(u'\n');
        const bool matches =
            index.data(Qt::UserRole) == text || texts.contains(withPlainSpaces(text), Qt::CaseInsensitive);
        if (matches && index.flags().testFlag(Qt::ItemIsEnabled))
            return index;
    }
    return {};
}

} // namespace

User::User(QWidget* window)
    : m_window(window)
{
}

User& User::sees(const QString& text)
{
    return waitUntil([&] { return !visibleTexts().filter(withPlainSpaces(text)).isEmpty(); },
                     "the text \"" + text + '"');
}

User& User::doesNotSee(const QString& text)
{
    return waitUntil([&] { return visibleTexts().filter(withPlainSpaces(text)).isEmpty(); }, '"' + text + "\" to go");
}

User& User::seesActivity()
{
    return waitUntil([this] { return isBusy(); }, "the activity indicator");
}

User& User::waitUntilIdle()
{
    return waitUntil([this] { return !isBusy(); }, "the activity indicator to go");
}

User& User::waitUntil(const std::function<bool()>& condition, const QString& what)
{
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(30s);
    QTimer wakeUp; // The condition may be changed by another thread, which posts no event.
    wakeUp.start(5ms);
    for (settle(); !condition(); settle()) {
        if (m_watcher)
            m_watcher();
        if (deadline.hasExpired())
            fail("Waited in vain for " + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return *this;
}

User& User::type(const QString& text)
{
    waitForField();
    for (const char32_t character : text.toUcs4())
        sendKey(Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    settle();
    return *this;
}

User& User::paste(const QString& text)
{
    waitForField();
    QApplication::clipboard()->setText(text);
    return pressKey(Qt::Key_V, Qt::ControlModifier);
}

User& User::clearField()
{
    waitForField();
    return pressKey(Qt::Key_A, Qt::ControlModifier).pressKey(Qt::Key_Backspace);
}

User& User::typeInto(const QString& field, const QString& text)
{
    const auto isField = [&](QWidget* widget) {
        const bool isNamed =
            widget->objectName() == field
            || withPlainSpaces(widget->accessibleName()).compare(withPlainSpaces(field), Qt::CaseInsensitive) == 0;
        return qobject_cast<QLineEdit*>(widget) && isNamed && bringIntoReach(widget, widget->rect().center());
    };
    QWidget* widget = waitForWidget(isField, "the field \"" + field + '"');
    click(widget, widget->rect().center());
    return pressKey(Qt::Key_End).type(text);
}

User& User::press(const QString& button)
{
    QWidget* widget = waitForWidget([&](QWidget* candidate) { return isPressableButton(candidate, button); },
                                    "the enabled button \"" + button + '"');
    click(widget, widget->rect().center());
    return *this;
}

User& User::choose(const QString& text)
{
    QPoint point;
    const auto hasRow = [&](QWidget* widget) {
        const auto* list = qobject_cast<QAbstractItemView*>(widget);
        const QModelIndex row = list && list->model() ? rowShowing(list, text) : QModelIndex();
        if (!row.isValid())
            return false;
        point = list->viewport()->mapTo(list, list->visualRect(row).center());
        return bringIntoReach(widget, point);
    };
    QWidget* list = waitForWidget(hasRow, "the row \"" + text + '"');
    click(list, point);
    return *this;
}

User& User::followLink(const QString& linkText)
{
    const QString wanted = withPlainSpaces(linkText);
    const auto hasLink = [&](QWidget* widget) {
        const auto* label = qobject_cast<QLabel*>(widget);
        return label && label->text().contains("<a ") && !textsOf(widget).filter(wanted).isEmpty()
               && bringIntoReach(widget, widget->rect().center());
    };
    const QPointer label = qobject_cast<QLabel*>(waitForWidget(hasLink, "the link \"" + linkText + '"'));
    for (int presses = 0; label && presses < 50; ++presses) {
        if (label->hasFocus() && withPlainSpaces(label->selectedText()).contains(wanted))
            return pressEnter();
        pressKey(Qt::Key_Tab);
    }
    fail("Tab never reached the link \"" + linkText + '"');
}

User& User::closeWindow()
{
    activeWindow()->windowHandle()->close();
    settle();
    return *this;
}

User& User::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    activeWindow();
    sendKey(key, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), modifiers);
    settle();
    return *this;
}

User& User::screenshot(const QString& path)
{
    if (!activeWindow()->grab().save(path, "PNG"))
        fail("Could not write " + path);
    return *this;
}

bool User::canPress(const QString& button) const
{
    return std::ranges::any_of(widgetsInSight(window()),
                               [&](QWidget* widget) { return isPressableButton(widget, button); });
}

bool User::isBusy() const
{
    return showsActivity(window());
}

QStringList User::visibleTexts() const
{
    return textsInSight(window());
}

QWidget* User::find(const QString& identifier) const
{
    const QWidgetList widgets = widgetsInSight(window());
    const auto found = std::ranges::find(widgets, identifier, &QWidget::objectName);
    return found == widgets.end() ? nullptr : *found;
}

QWidget* User::window() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (m_window)
        return m_window->window();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::ranges::find_if(windows, &QWidget::isVisible);
    return shown == windows.end() ? nullptr : *shown;
}

QWidget* User::waitForWidget(const std::function<bool(QWidget*)>& matches, const QString& what)
{
    QWidget* found = nullptr;
    const auto isThere = [&] {
        const QWidgetList widgets = widgetsInSight(window());
        const auto match = std::ranges::find_if(widgets, matches);
        found = match == widgets.end() ? nullptr : *match;
        return found != nullptr;
    };
    waitUntil(isThere, what);
    return found;
}

QWidget* User::activeWindow()
{
    const auto isActive = [this] {
        QWidget* front = window();
        if (front && QApplication::activeWindow() != front)
            front->activateWindow();
        return front && QApplication::activeWindow() == front;
    };
    waitUntil(isActive, "an active window");
    return window();
}

void User::waitForField()
{
    activeWindow();
    waitForWidget([](QWidget* widget) { return widget->hasFocus() && qobject_cast<QLineEdit*>(widget); },
                  "a field with the focus");
}

void User::click(QWidget* widget, QPoint point)
{
    const QPointer<QWindow> handle = widget->window()->windowHandle();
    const QPoint position = widget->mapTo(widget->window(), point);
    QTest::mousePress(handle, Qt::LeftButton, {}, position);
    if (handle)
        QTest::mouseRelease(handle, Qt::LeftButton, {}, position);
    settle();
}

void User::sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> handle = window() ? window()->windowHandle() : nullptr;
    for (const bool isPress : {true, false}) {
        if (handle)
            QTest::simulateEvent(handle, isPress, key, modifiers, text, false);
    }
}

void User::fail(const QString& what) const
{
    const QString sight = window() ? visibleTexts().join("\n  ") : QStringLiteral("no window");
    throw std::runtime_error(
        (what + (isBusy() ? ". Under the activity indicator:\n  " : ". In sight:\n  ") + sight).toStdString());
}

} // namespace quorvex::driver

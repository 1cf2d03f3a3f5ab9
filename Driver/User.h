#pragma once

#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace quorvex::driver {

/// Plays a person at the screen, for tests and the demo's tour:
///
///     user.type("+79001234567").press("Дальше").sees("Введите код из смс");
///
/// It acts through real input events, and only on what is shown, enabled and in front. Each step waits until it can be
/// done, and throws `std::runtime_error` with the texts in sight if it never can. A control is named by its text, its
/// accessible name or its identifier. No-break spaces count as spaces.
class User {
public:
    /// Looks at the modal window in front; without one at `window`, or else at any window that is shown.
    explicit User(QWidget* window = nullptr);

    /// Some text in sight contains `text`.
    User& sees(const QString& text);
    /// Waits until none does.
    User& doesNotSee(const QString& text);
    User& seesActivity();
    /// Waits until no activity indicator shows.
    User& waitUntilIdle();
    User& waitUntil(const std::function<bool()>& condition, const QString& what = QStringLiteral("a condition"));

    /// `watcher` is called again and again during every wait. It may throw, to break off what the user is doing.
    void watchWaits(std::function<void()> watcher) { m_watcher = std::move(watcher); }

    /// Into the field that has the focus.
    User& type(const QString& text);
    User& paste(const QString& text);
    User& clearField();
    /// Clicks a field, named by its hint or identifier, and types at its end.
    User& typeInto(const QString& field, const QString& text);

    User& press(const QString& button);
    User& toggle(const QString& title) { return press(title); }
    /// Clicks the first list row that shows `text`, or has it as its identifier.
    User& choose(const QString& text);
    User& followLink(const QString& linkText);
    User& goBack() { return press(QStringLiteral("navigationBar.back")); }
    User& pressClose() { return press(QStringLiteral("navigationBar.close")); }
    User& closeWindow();

    /// The web page in sight has loaded, contains `text` and is drawn, so that a screenshot shows it.
    User& seesInPage(const QString& text);
    /// Presses the element of the web page that has that id.
    User& pressInPage(const QString& id);
    /// The value of `script` in the web page; invalid if the page went away first.
    QVariant evaluateInPage(const QString& script);

    User& pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    User& pressEnter() { return pressKey(Qt::Key_Return); }
    User& pressEscape() { return pressKey(Qt::Key_Escape); }

    /// Saves the window as a PNG file.
    User& screenshot(const QString& path);

    /// These answer at once.
    [[nodiscard]] bool canPress(const QString& button) const;
    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] QStringList visibleTexts() const;
    /// The widget in sight with that identifier, or null.
    [[nodiscard]] QWidget* find(const QString& identifier) const;
    /// The window that the user looks at, or null.
    [[nodiscard]] QWidget* window() const;

private:
    QWidget* waitForWidget(const std::function<bool(QWidget*)>& matches, const QString& what);
    QWidget* activeWindow();
    void waitForField();
    void waitInPage(const QString& condition, const QString& what);
    void click(QWidget* widget, QPoint point);
    void sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    [[noreturn]] void fail(const QString& what) const;

    QPointer<QWidget> m_window;
    std::function<void()> m_watcher;
};

} // namespace quorvex::driver

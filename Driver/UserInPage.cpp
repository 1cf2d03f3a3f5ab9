// What the user sees and does in a web page.

#include "Driver/Sight.h"
#include "Driver/User.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineView>

namespace quorvex::driver {
namespace {

QString scriptLiteral(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)) + "[0]";
}

bool showsLoadedPage(QWidget* widget)
{
    const auto* view = qobject_cast<QWebEngineView*>(widget);
    return view && !view->page()->isLoading() && bringIntoReach(widget, widget->rect().center());
}

bool showsDrawnPage(QWidget* widget)
{
    if (!showsLoadedPage(widget))
        return false;
    const QImage picture = widget->grab().toImage();
    QImage blank = picture;
    blank.fill(picture.pixelColor(0, 0));
    return picture != blank;
}

} // namespace

User& User::seesInPage(const QString& text)
{
    waitInPage("document.body.innerText.includes(" + scriptLiteral(text) + ')', "the page with \"" + text + '"');
    // The second frame begins once the first has been handed on for drawing.
    evaluateInPage("requestAnimationFrame(() => requestAnimationFrame(() => window.isDrawnForUser = true))");
    waitInPage("window.isDrawnForUser", "a frame of the page");
    waitForWidget(showsDrawnPage, "the page to be drawn");
    return *this;
}

User& User::pressInPage(const QString& id)
{
    const QString element = "document.getElementById(" + scriptLiteral(id) + ')';
    waitInPage(element + " != null", "the page with the control \"" + id + '"');
    evaluateInPage(element + ".click()");
    return *this;
}

QVariant User::evaluateInPage(const QString& script)
{
    const QPointer page = qobject_cast<QWebEngineView*>(waitForWidget(showsLoadedPage, "a web page"))->page();
    const auto value = std::make_shared<std::optional<QVariant>>();
    // A script that meets a navigation may never answer.
    const QObject watch;
    QObject::connect(page, &QWebEnginePage::loadFinished, &watch, [value] { *value = value->value_or(QVariant()); });
    page->runJavaScript(script, [value](const QVariant& result) { *value = result; });
    waitUntil([&] { return value->has_value() || !page; }, "the web page to answer");
    return value->value_or(QVariant());
}

void User::waitInPage(const QString& condition, const QString& what)
{
    waitUntil([&] { return evaluateInPage("document.readyState == 'complete' && " + condition).toBool(); }, what);
}

} // namespace quorvex::driver

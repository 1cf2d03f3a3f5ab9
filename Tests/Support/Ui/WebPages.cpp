/*
 * Runs scripts in a loaded web view that is in sight, and blocks until they answer. Waiting for
 * text and clicking both poll through evaluateInPage, which looks the view up anew on each call,
 * so they carry on across navigations. Failure is a std::runtime_error.
 */
#include "Support/Ui/WebPages.h"

#include "Platform/Kit/Cover.h"
#include "Support/Waiting.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWebEngineView>

namespace quorvex::test {
namespace {

QWebEngineView* loadedWebView()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* view = qobject_cast<QWebEngineView*>(widget);
        if (view && kit::isReachable(view) && !view->page()->isLoading())
            return view;
    }
    return nullptr;
}

void waitInPage(const QString& condition)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    // An invalid answer, as after a navigation, converts to false and so is asked for again.
    while (!evaluateInPage("document.readyState == 'complete' && " + condition).toBool()) {
        if (deadline.hasExpired())
            throw std::runtime_error("Never true of the page: " + condition.toStdString());
    }
}

} // namespace

QVariant evaluateInPage(const QString& script)
{
    if (!waitUntil([] { return loadedWebView() != nullptr; }))
        throw std::runtime_error("No web page is in sight");
    // Shared with the callbacks, since the script's may still run after a timeout has left this
    // function.
    const auto value = std::make_shared<std::optional<QVariant>>();
    const QPointer<QWebEnginePage> page = loadedWebView()->page();
    // A script that meets a navigation may never answer.
    const QObject watch;
    // An answer already there is kept; otherwise an invalid QVariant ends the wait.
    QObject::connect(page, &QWebEnginePage::loadFinished, &watch, [value] { *value = value->value_or(QVariant()); });
    page->runJavaScript(script, [value](const QVariant& result) { *value = result; });
    if (!waitUntil([&] { return value->has_value() || !page; }))
        throw std::runtime_error("The web page does not answer");
    return value->value_or(QVariant());
}

void waitForPage(const QString& text)
{
    // Quotes and line breaks may stand in the text, but a backtick, backslash or ${ would alter
    // the script.
    waitInPage(QString("document.body.innerText.includes(`%1`)").arg(text));
}

void clickInPage(const QString& id)
{
    const QString element = QString("document.getElementById(`%1`)").arg(id);
    waitInPage(element + " != null");
    evaluateInPage(element + ".click()");
}

} // namespace quorvex::test

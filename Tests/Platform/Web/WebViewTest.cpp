/*
 * Drives a real web view against the sandbox and checks what the user sees, which addresses are
 * reported and which requests arrive. Each test scripts its answers first, then opens a page,
 * because a load may reach the sandbox at once. Loading is asynchronous, so the tests wait for a
 * text, a request or a vanished object before they go on. Held answers keep a load in flight for
 * as long as a test needs it there.
 */
#include "Platform/Web/WebView.h"

#include "Platform/Kit/Screen.h"
#include "Platform/Web/PageViewer.h"
#include "Platform/Web/WebFixture.h"
#include "Support/Ui/LogRecorder.h"

#include <QDirIterator>
#include <QVBoxLayout>

#include <thread>

namespace quorvex::test {
namespace {

class WebViewTest : public WebTest {
protected:
    // Members are initialised before this body runs, so the screen exists; it owns the layout that
    // open() adds views to.
    WebViewTest() { new QVBoxLayout(screen); }

    // Replaces the view, so whatever the old one kept to itself ends here. The address callback is
    // set before load() so that the first address is not missed. The recorded urls are not
    // cleared.
    void open(const QUrl& url, const AuthenticationChallengeHandler& handler)
    {
        delete view;
        view = new web::WebView(handler);
        view->onUrlChange([this](const QUrl& changed) { urls << changed.path() + '#' + changed.fragment(); });
        screen->layout()->addWidget(view);
        view->load(url);
    }

    void open(const QString& path) { open(at(path), config.authenticationChallengeHandler); }

    // The pointers only observe: they turn null when the screen or the view is destroyed
    // elsewhere, which tests use as a signal.
    QPointer<kit::ViewController> screen = kit::presentSheet(std::make_unique<kit::Screen>(), nullptr);
    QPointer<web::WebView> view;
    QStringList urls;
};

TEST_F(WebViewTest, ReportsEachAddressWithItsFragment)
{
    redirect("/start", "/terms#token=1");
    open("/start");
    user.seesInPage("Условия сервиса");
    user.evaluateInPage("location.hash = 'token=2'");
    // The redirect counts as two addresses and the change of hash as a third, though that loads no
    // new page.
    ASSERT_TRUE(waitUntil([&] { return urls.size() >= 3; }));
    EXPECT_EQ(urls.join(' '), "/start# /terms#token=1 /terms#token=2");

    // Also one whose page cannot be had, to a handler that destroys the view.
    const QUrl unreachable("https://127.0.0.1:1/finish#token=3");
    redirect("/next", unreachable.toString().toStdString());
    view->onUrlChange([&](const QUrl& url) {
        if (url == unreachable)
            delete view;
    });
    view->load(at("/next"));
    // The view turns null only if the unreachable address was reported, since the handler deletes
    // it for no other.
    EXPECT_TRUE(waitUntil([&] { return !view; }));
}

TEST_F(WebViewTest, RefusesAnUnknownCertificateUnlessTheHandlerTrustsIt)
{
    open(at("/terms"), {});
    user.sees(failureNotice);

    std::optional<AuthenticationChallenge> challenge;
    auto answer = AuthChallengeDisposition::performDefaultHandling;
    open(at("/terms"), [&](const AuthenticationChallenge& asked, const auto& completion) {
        challenge = asked;
        // The completion is called later and on another thread. It gets a copy of the answer as it
        // was when the challenge came.
        DispatchQueue::global().async([completion, answer] { completion(answer); });
    });
    user.sees(failureNotice);
    // The connection is given up before any HTTP request is sent, in this view and in the one
    // before.
    EXPECT_EQ(requestCount(), 0);
    ASSERT_TRUE(challenge);
    EXPECT_EQ(QString("%1:%2").arg(challenge->host).arg(challenge->port), config.host);
    EXPECT_FALSE(challenge->errors.isEmpty());

    // The handler refers to this variable, so the retry in the same view is answered differently.
    answer = AuthChallengeDisposition::useCredential;
    user.press("Повторить");
    user.seesInPage("Условия сервиса");

    // An answer may come when the view is gone.
    AuthenticationChallengeHandler::Completion kept;
    open(at("/terms"), [&](const AuthenticationChallenge&, const auto& completion) { kept = completion; });
    ASSERT_TRUE(waitUntil([&] { return kept != nullptr; }));
    // Opening another page deletes the view that asked, while its completion is still kept.
    open("/support");
    // Joining ensures that the late answer has been given before the new page is checked.
    std::thread(kept, AuthChallengeDisposition::useCredential).join();
    user.seesInPage("Помощь");
}

TEST_F(WebViewTest, OffersToRetryWhereThereIsNothingToShow)
{
    open(QUrl("file:///etc/passwd"), {});
    user.sees(failureNotice);

    redirect("/start", "other://place");
    open("/start");
    user.sees(failureNotice);

    const auto silent = sandbox.script({.pathSuffix = "/terms", .hold = true});
    open("/terms");
    // The request must be in flight, so that the short timeout ends a load that waits for the
    // server.
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(silent); }));
    view->setTimeout(std::chrono::milliseconds(1));
    user.sees(failureNotice);

    // A server's own page about an error is shown.
    open("/missing");
    user.seesInPage("Страница не найдена");
    user.doesNotSee(failureNotice);
}

TEST_F(WebViewTest, ARequestThatGivesWayToAnotherIsNoFailure)
{
    const auto slow = sandbox.script({.pathSuffix = "/slow", .hold = true});
    open("/slow");
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(slow); }));

    // The script leaves for /terms while the held image keeps /start from finishing, so this load
    // too is cut short by another.
    servePage("/start", "<script>location = '/terms'</script><img src=/never>");
    sandbox.script({.pathSuffix = "/never", .hold = true});
    const auto last = sandbox.script({.pathSuffix = "/terms", .hold = true});
    view->load(at("/start"));
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(last); }));
    // The answer to /terms is still held, so a notice wrongly shown for either abandoned load
    // could not yet be covered by the page.
    EXPECT_FALSE(user.visibleTexts().contains(failureNotice));
    sandbox.release(last);
    user.seesInPage("Условия сервиса");
}

TEST_F(WebViewTest, APageLeavesNothingBehind)
{
    LogRecorder log;
    sandbox.script(
        {.pathSuffix = "/file",
         .answer = sandbox::Answer{200, "secret", {{"Content-Disposition", "attachment; filename=secret"}}}});
    // Tries each way to leave a trace: a cookie, storage, the console, dialogs and a popup. The
    // links add a download, an address of another scheme and an ordinary page.
    servePage("/start", "<script>document.cookie = 'id=secret; max-age=999'; localStorage.id = 'secret';"
                        "console.error('secret'); alert('secret'); confirm('secret'); open('/popup')</script>"
                        "<a id=file href=/file>ready</a><a id=out href=other://place></a><a id=on href=/terms></a>");
    open("/start");
    user.pressInPage("file");
    ASSERT_TRUE(waitUntil([&] { return requestCount("/file") == 1; }));
    user.pressInPage("out");
    user.pressInPage("on");
    user.seesInPage("Условия сервиса");
    // Within one view cookies do work, so their absence in the next view means something.
    EXPECT_EQ(lastRequest("/terms").header("Cookie"), "id=secret");

    open("/support");
    user.seesInPage("Помощь");
    // An empty cookie string followed by a length of 0 gives "0"; one stored item would give "1".
    EXPECT_EQ(user.evaluateInPage("document.cookie + localStorage.length").toString(), "0");
    // The view goes before the log is taken, so messages from its destruction are checked as well.
    delete view;

    EXPECT_EQ(requestCount("/popup"), 0);
    EXPECT_EQ(log.take().filter("secret").join('\n'), "");

    // The engine writes what comes of a download to a file in the data folder until the download is cancelled, and
    // removes it on a thread of its own: under load, some time after the page is gone.
    const auto filesWithTheSecret = [] {
        QStringList found;
        for (QDirIterator files(qEnvironmentVariable("XDG_DATA_HOME"), QDir::Files | QDir::Hidden,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            // A file removed between listing and opening fails to open and does not count as
            // found.
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("secret"))
                found << file.fileName();
        }
        return found;
    };
    EXPECT_TRUE(waitUntil([&] { return filesWithTheSecret().isEmpty(); }))
        << qPrintable(filesWithTheSecret().join('\n'));
}

TEST_F(WebViewTest, PresentsALinkInTheSameWindowUntilItIsClosed)
{
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:help@zelvanta.example", ""})
        web::presentPage(*screen, QUrl(url));
    EXPECT_FALSE(screen->presentedViewController());

    // A different identifier after presenting would mean that the native window had been made
    // anew.
    const WId window = screen->window()->winId();
    // The link asks for a new window but must open in the same viewer; autofocus lets Enter follow
    // it.
    servePage("/start", "<title>Start</title><a href=/support target=_blank autofocus>ready</a>");
    web::presentPage(*screen, at("/start"), config.authenticationChallengeHandler);
    user.seesInPage("ready");
    user.sees("Start").pressEnter().sees("Помощь");
    EXPECT_EQ(screen->window()->winId(), window);

    user.pressClose().waitUntil([&] { return !screen->presentedViewController(); });
}

/// What is checked is that the process ends well.
TEST_F(WebViewTest, TheApplicationMayEndWhileAPageIsOpen)
{
    // Without a parent or an owner, the view and its page are still there when the process ends.
    static auto* const neverDeleted = new web::WebView(config.authenticationChallengeHandler);
    screen->dismiss();
    neverDeleted->resize(400, 300);
    neverDeleted->show();
    neverDeleted->load(at("/terms"));
    user.seesInPage("Условия сервиса");
    neverDeleted->hide();
}

} // namespace
} // namespace quorvex::test

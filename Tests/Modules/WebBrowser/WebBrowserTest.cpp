#include "Platform/Kit/Screen.h"
#include "Platform/Web/WebFixture.h"

#include <Quorvex/Ui/NavigationController.h>
#include <Quorvex/Ui/WebBrowser.h>

#include <QTabWidget>

namespace quorvex::test {
namespace {

struct BrowserOutput final : WebBrowserModuleOutput {
    void webBrowserModuleDidFinish(WebBrowserModuleInput&) override { events << "finished"; }
    void webBrowserModuleDidProcessRedirectUrl(WebBrowserModuleInput&, const QUrl& url) override
    {
        events << url.toString();
    }

    QStringList events;
};

class WebBrowserTest : public WebTest {
protected:
    std::unique_ptr<kit::ViewController> makeBrowser(const QString& path)
    {
        auto made =
            WebBrowserAssembly::makeModule({.url = at(path),
                                            .redirectUrl = QUrl("MyApp://Esia"),
                                            .authenticationChallengeHandler = config.authenticationChallengeHandler,
                                            .options = {.update = true, .close = true}},
                                           output.get());
        browser = made.get();
        return made;
    }

    std::unique_ptr<BrowserOutput> output = std::make_unique<BrowserOutput>();
    QPointer<kit::ViewController> browser;
};

TEST_F(WebBrowserTest, CatchesRedirectsToItsSchemeAndHostOnly)
{
    servePage("/start", "<a id=go href=/go>ready</a>");
    kit::presentSheet(makeBrowser("/start"), nullptr);
    int count = 0;
    const auto follow = [&](const std::string& location) {
        redirect("/go", location);
        user.pressInPage("go");
        ++count;
        ASSERT_TRUE(waitUntil([&] { return requestCount("/go") == count; }));
        user.seesInPage("ready");
    };
    for (const char* location : {"myapp://other?code=1", "other://esia?code=2", "MYAPP://ESIA/path?code=3&state=s#end"})
        follow(location);
    ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    EXPECT_EQ(output->events, QStringList{"myapp://esia/path?code=3&state=s#end"});

    output.reset();
    follow("myapp://esia?code=4");
    user.press("Обновить").sees("Страница не найдена").pressClose().waitUntil([&] { return !browser; });
}

TEST_F(WebBrowserTest, ARedirectIsReportedWhileTheBrowserIsInAHostsTabThatIsNotInFront)
{
    servePage("/start", "<a id=go href=/go>ready</a>");
    QTabWidget host;
    host.addTab(std::make_unique<kit::NavigationController>(makeBrowser("/start")).release(), "Browser");
    host.addTab(new QWidget, "Other");
    host.show();
    user.seesInPage("ready");
    const auto held = sandbox.script(
        {.pathSuffix = "/go", .answer = sandbox::Answer{302, "", {{"Location", "myapp://esia?code=1"}}}, .hold = true});
    user.pressInPage("go");
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(held); }));
    host.setCurrentIndex(1);
    sandbox.release(held);
    ASSERT_TRUE(waitUntil([&] { return !output->events.isEmpty(); }));
    EXPECT_EQ(output->events, QStringList{"myapp://esia?code=1"});
}

TEST_F(WebBrowserTest, ReportsEveryClosingByTheUserOnce)
{
    const auto sheet = kit::presentSheet(std::make_unique<kit::Screen>(), nullptr);
    const struct {
        const char* name;
        bool hasOwnWindow;
        std::function<void()> close;
        QStringList events;
    } cases[] = {
        {"button", false, [&] { user.pressClose(); }, {"finished"}},
        {"Esc", false, [&] { user.pressEscape(); }, {"finished"}},
        {"window", true, [&] { user.closeWindow(); }, {"finished"}},
        {"code", false, [&] { browser->dismiss(); }, {}},
    };
    for (const auto& way : cases) {
        SCOPED_TRACE(way.name);
        servePage("/form", "ready <input autofocus>");
        if (way.hasOwnWindow)
            kit::presentSheet(makeBrowser("/form"), sheet);
        else
            sheet->present(std::make_unique<kit::NavigationController>(makeBrowser("/form")));
        user.seesInPage("ready");
        way.close();
        ASSERT_TRUE(waitUntil([&] { return !browser; }));
        EXPECT_EQ(std::exchange(output->events, {}), way.events);
    }
}

} // namespace
} // namespace quorvex::test

// Sign-ins through the real screens, by a pretend user.

#include "Driver/Sight.h"
#include "Driver/User.h"
#include "Platform/Async/MainThread.h"
#include "Probe.h"
#include "Scenarios.h"
#include "UIComponents/Image/ImageDownloadService.h"

#include <Quorvex/Ui/AuthorizationCoordinator.h>

#include <QAbstractItemView>
#include <QTest>

namespace quorvex::bench {
namespace {

// Plays sign-ins on the library's own sheet and measures how soon each next screen is painted, or
// what memory and other resources the screens take. A `SignIn` object stands for one sheet: its
// constructor opens it and waits for the first screen, and its destructor closes it. In between,
// the calls must follow the order of the screens: phone, code, perhaps an account from the list,
// password. The scenarios below make such objects one after another and return their figures as
// JSON.
Probe::WidgetTest showing(const QString& text)
{
    return [text](QWidget* widget) { return driver::textsOf(widget).contains(text); };
}

// An item view paints on its viewport, so the widget tested is the viewport and the view is its
// parent. The row count keeps a list that is painted before its rows have come from passing.
bool isListOfRows(QWidget* viewport)
{
    const auto* list = qobject_cast<QAbstractItemView*>(viewport->parentWidget());
    return list && list->model()->rowCount() > 0;
}

/// One sign-in, from the opening of its sheet to the closing. A step gives the time from its answer to the next screen.
class SignIn final : AuthorizationCoordinatorDelegate {
public:
    // Returns once the first screen has been painted. The delegate is set before the sheet opens,
    // so that no callback can come without a receiver.
    explicit SignIn(const Config& config)
        : m_coordinator(AuthorizationProcessType::Login{}, config)
    {
        m_coordinator.setDelegate(this);
        const auto open = [this] { m_sheet = kit::presentSheet(m_coordinator.makeInitialViewController(), nullptr); };
        firstPaintedAt = Probe::instance().frameAfter(open, showing("Дальше")).paintedAt;
    }

    // Dismisses the sheet and waits until the `QPointer` turns null, that is, until the controller
    // is destroyed. The coordinator is a member and outlives this body, and the next sign-in does
    // not start beside an old sheet.
    ~SignIn() override
    {
        m_sheet->dismiss();
        m_user.waitUntil([this] { return !m_sheet; });
    }

    // The typing is done before the timed step; only the press belongs to it.
    double enterPhone(const QString& phone)
    {
        m_user.type(phone);
        return step([this] { m_user.press("Дальше"); }, showing("Введите код из смс"));
    }

    // Nothing is pressed here: typing the code is the whole action. For a phone with several
    // accounts the caller passes `isListOfRows`, as the list then comes before the password
    // screen.
    double enterCode(const Probe::WidgetTest& next = showing("Укажите пароль от аккаунта"))
    {
        return step([this] { m_user.type(given("code")); }, next);
    }

    /// From the click on its row to the password screen painted.
    double chooseAccount(const QString& title)
    {
        const auto choose = [&] { m_user.choose(title); };
        // Timed from the action itself, whereas `step` counts from the answer.
        return Probe::instance().timeToPaint(choose, showing("Укажите пароль от аккаунта"));
    }

    // Not timed. The wait ends when the delegate callback has set `m_hasAccount`, so a token
    // without an account does not end it.
    void enterPassword()
    {
        m_user.type(password).press("Дальше").waitUntil([this] { return m_hasAccount; }, "the token and the account");
    }

    // Goes through all rows of the model and counts the enabled ones that overlap the visible part
    // of the viewport. A row that is cut off at the edge counts as a whole one.
    [[nodiscard]] int rowsInSight() const
    {
        const auto* list = qobject_cast<QAbstractItemView*>(m_user.find("AccountList.screen.main"));
        require(list, "no list is in sight");
        int count = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            count += index.flags().testFlag(Qt::ItemIsEnabled)
                     && list->viewport()->visibleRegion().intersects(list->visualRect(index));
        }
        return count;
    }

    // A point in time as the probe gives it, not a duration like the results of the steps.
    double firstPaintedAt = 0;

private:
    // Leaves out the wait for the server: with an answer at 120 and the paint at 135 the step
    // gives 15.
    static double step(const std::function<void()>& action, const Probe::WidgetTest& next)
    {
        const Probe::Frame frame = Probe::instance().frameAfter(action, next);
        return frame.paintedAt - frame.answeredAt;
    }

    void authorizationCoordinatorDidAcquireAuthorizationToken(AuthorizationCoordinator&,
                                                              const AuthorizationResult& result) override
    {
        m_hasAccount = result.account.has_value();
    }
    // Cancellation and failure leave no trace here; `enterPassword` then simply does not see its
    // condition come true.
    void authorizationCoordinatorDidCancel(AuthorizationCoordinator&) override {}
    void authorizationCoordinatorDidFailureWith(AuthorizationCoordinator&, const Error&) override {}
    void authorizationCoordinatorDidRecoverPassword(AuthorizationCoordinator&) override {}
    void authorizationCoordinatorRequestVkAuth(AuthorizationCoordinator&, const VkAuthRequest&) override {}

    AuthorizationCoordinator m_coordinator;
    // Does not own the controller; it is null once the controller is gone, which the destructor
    // waits for.
    QPointer<kit::ViewController> m_sheet;
    driver::User m_user;
    bool m_hasAccount = false;
};

// The sign-in is left at the list; its sheet closes when the function returns, so it is not part
// of the time.
double timeToList(const Config& config, int rows)
{
    SignIn signIn(config);
    signIn.enterPhone(phoneWithAccounts(rows));
    return signIn.enterCode(isListOfRows);
}

} // namespace

QJsonObject showFirstScreen(const Config& config)
{
    // The temporary lives to the end of the statement, so the time is read before the sheet
    // closes.
    return {{"paintedAt", SignIn(config).firstPaintedAt}};
}

QJsonObject signInOnScreen(const Config& config)
{
    SignIn signIn(config);
    const double toCode = signIn.enterPhone(plainPhone);
    const double toPassword = signIn.enterCode();
    Probe::instance().waitForSilence(); // The avatar comes while a person types.
    // Read before the password is entered, so the figures belong to the password screen.
    const QJsonObject atPassword = resources();
    signIn.enterPassword();
    return {{"toCode", toCode}, {"toPassword", toPassword}, {"resources", atPassword}};
}

QJsonObject signInBesidePicture(const Config& config)
{
    SignIn signIn(config);
    signIn.enterPhone(plainPhone);
    signIn.enterCode();
    // The password screen has asked for its avatar too; this one is waited for, so that it reaches the server.
    const auto service = ImageDownloadServiceFactory::makeService(config);
    // Shared with the callback, which thus does not depend on this function's frame.
    const auto hasCome = std::make_shared<bool>(false);
    deliverOnMain(service->fetchImage(QUrl("https://" + given("host") + "/images/" + Probe::arguments().value(2)),
                                      PictureBox::ofAvatar(kit::AvatarView::Size::small)),
                  &Probe::instance(), [hasCome](const Result<QImage>&) { *hasCome = true; });
    signIn.enterPassword();
    // The picture may come before or after the sign-in ends. Its result is not looked at: a failed
    // fetch also counts as come.
    require(QTest::qWaitFor([&] { return *hasCome; }, 60'000), "the picture never came");
    return {{"signedIn", 1}};
}

QJsonObject signInManyTimes(const Config& config)
{
    const auto resourcesAfter = [&](int count) {
        for (int round = 0; round < count; ++round) {
            SignIn signIn(config);
            signIn.enterPhone(plainPhone);
            signIn.enterCode();
            signIn.enterPassword();
        }
        Probe::instance().waitForSilence();
        return resources();
    };
    // The first 20 sign-ins let what is created once settle, so that "after", taken at 220
    // sign-ins in all, shows growth per sign-in.
    const QJsonObject warm = resourcesAfter(20);
    return {{"before", warm}, {"after", resourcesAfter(200)}};
}

QJsonObject raceShortAndLongList(const Config& config)
{
    std::vector<double> hundred;
    std::vector<double> thousand;
    // The two lengths take turns, so a slow drift of the machine touches both alike.
    for (int round = 0; round < 15; ++round) {
        hundred.push_back(timeToList(config, 100));
        thousand.push_back(timeToList(config, 1000));
    }
    return {{"hundred", median(hundred)}, {"thousand", median(thousand)}};
}

QJsonObject showListOfLogos(const Config& config)
{
    SignIn signIn(config);
    signIn.enterPhone(phoneWithAccounts(accountsWithLogos));
    Probe::instance().waitForSilence();
    // The baseline is taken and the peak reset while the code screen is idle, so only the list and
    // its logos count: 100 MiB before and a peak of 130 give 30.
    const double before = resources()["mebibytes"].toDouble();
    resetPeakMemory();
    signIn.enterCode(isListOfRows);
    Probe::instance().waitForSilence(); // Until the logos have come, and been decoded.
    return {{"addedToPeak", resources()["peakMebibytes"].toDouble() - before}};
}

QJsonObject chooseWhileDecoding(const Config& config)
{
    // Had the logos to come from the server, the list's rows might be decoding none of them yet.
    {
        const auto service = ImageDownloadServiceFactory::makeService(config);
        // A plain int is enough, as the callbacks run on the main thread, which also waits for it.
        const auto pending = std::make_shared<int>(accountsWithLogos);
        for (int i = 0; i < accountsWithLogos; ++i) {
            const QString name = QString("avatar-%1.png").arg(accountsWithLogos * 1000 + i);
            deliverOnMain(service->fetchImage(QUrl("https://" + given("host") + "/images/" + name),
                                              PictureBox::ofAvatar(kit::AvatarView::Size::small)),
                          &Probe::instance(), [pending](const Result<QImage>&) { --*pending; });
        }
        require(QTest::qWaitFor([&] { return *pending == 0; }, 60'000), "the logos never came");
    }
    SignIn signIn(config);
    signIn.enterPhone(phoneWithAccounts(accountsWithLogos));
    signIn.enterCode(isListOfRows);
    // The row chosen carries the first number of the range fetched above: with 30 accounts, 30000
    // out of 30000 to 30029.
    return {{"toNext", signIn.chooseAccount(QString("Аккаунт %1").arg(accountsWithLogos * 1000))}};
}

QJsonObject showLongList(const Config& config)
{
    SignIn signIn(config);
    signIn.enterPhone(phoneWithAccounts(1000));
    signIn.enterCode(isListOfRows);
    Probe::instance().waitForSilence();
    return {{"rowsInSight", signIn.rowsInSight()}};
}

} // namespace quorvex::bench

#include "UIComponents/Image/AccountImageLoader.h"

#include "Support/SandboxTest.h"
#include "UIComponents/Image/DataCache.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace quorvex::test {
namespace {

/// Keeps the strips that it is given.
class StripsSeen final : public AccountImagePresenting {
public:
    void updateLogo(const QImage&, const QString&) override {}
    void updateServiceLogo(const QImage& image, const QString&) override { strips.push_back(image); }

    /// The width of the last strip, in points.
    [[nodiscard]] double lastWidth() const { return strips.back().deviceIndependentSize().width(); }

    std::vector<QImage> strips;
};

class AccountImageLoaderTest : public SandboxTest {
protected:
    ~AccountImageLoaderTest() override { DataCache::open().value().removeAll(); }

    /// An account of `count` services, each with a logo of its own, "<name>-0", "<name>-1" and so on.
    [[nodiscard]] UnauthorizedAccount accountOf(const QString& name, int count) const
    {
        UnauthorizedAccount account{.uid = name};
        account.services.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const QString logo = QString("https://%1/images/%2-%3.png").arg(config.host, name).arg(i);
            account.services.push_back({.type = Origin::wallet, .title = QString::number(i), .logoUrl = QUrl(logo)});
        }
        return account;
    }

    /// The numbers of the logos of `name` that the server was asked for, in order.
    [[nodiscard]] std::vector<int> logosAskedOf(const QString& name) const
    {
        const std::string prefix = "/images/" + name.toStdString() + '-';
        std::vector<int> asked;
        for (const sandbox::Request& request : sandbox.requests()) {
            if (request.target.starts_with(prefix))
                asked.push_back(std::stoi(request.target.substr(prefix.size())));
        }
        std::ranges::sort(asked);
        return asked;
    }

    /// Whether `count` strips have come; check it with ASSERT, since the test cannot go on without them.
    [[nodiscard]] bool waitForStrips(size_t count) const
    {
        return waitUntil([&] { return view.strips.size() >= count; });
    }

    /// Whether all that `loader` asked for has reached it, shown or dropped: each delivery waits as a child of its
    /// owner until it has run.
    [[nodiscard]] static bool waitForDeliveries(const AccountImageLoader& loader)
    {
        return waitUntil([&] { return loader.children().isEmpty(); });
    }

    StripsSeen view;
};

std::vector<int> firstNumbers(int count)
{
    std::vector<int> numbers(static_cast<size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST_F(AccountImageLoaderTest, FetchesAndShowsTheFirstLogosAsManyAsFitTheRoom)
{
    const struct {
        int services;
        QSize room;
        int shown;
        double width; ///< In points: a logo is 24 wide, and each next one lies 16.8 to the right.
    } cases[] = {
        {3, {100, 24}, 3, 58},                                   // As a strip of a few has always been.
        {10'000, {100, 24}, 5, 92},                              // A sixth would make it 108.8.
        {10'000, {60, 24}, 3, 58},    {10'000, {10, 24}, 1, 24}, // Too narrow for any: one, to be drawn smaller.
        {10'000, {100, 12}, 11, 192},                            // As low as half a logo: drawn at half its size, 96.
    };
    for (const auto& row : cases) {
        const QString name = QString("s%1x%2x%3").arg(row.services).arg(row.room.width()).arg(row.room.height());
        SCOPED_TRACE(name.toStdString());
        view.strips.clear();
        AccountImageLoader loader(view, config);
        loader.load(accountOf(name, row.services), row.room);
        ASSERT_TRUE(waitForStrips(1));
        EXPECT_EQ(view.lastWidth(), row.width);
        EXPECT_EQ(logosAskedOf(name), firstNumbers(row.shown));
    }
}

TEST_F(AccountImageLoaderTest, AnotherRoomRemakesTheStripAndTheSameOneNothing)
{
    AccountImageLoader loader(view, config);
    const UnauthorizedAccount account = accountOf("many", 10'000);
    loader.load(account, {100, 24});
    loader.load(account, {100, 24});
    ASSERT_TRUE(waitForStrips(1));
    loader.load(account, {100, 24});
    loader.load(account, {130, 24});
    ASSERT_TRUE(waitForStrips(2));
    EXPECT_EQ(view.lastWidth(), 125);
    EXPECT_EQ(logosAskedOf("many"), firstNumbers(7)); // The first five were not downloaded again.

    loader.load(account, {60, 24});
    ASSERT_TRUE(waitForStrips(3));
    EXPECT_EQ(view.lastWidth(), 58);
    EXPECT_EQ(logosAskedOf("many"), firstNumbers(7));
}

TEST_F(AccountImageLoaderTest, AStripForAnEarlierRoomIsDroppedWhenItComesLate)
{
    AccountImageLoader loader(view, config);
    const UnauthorizedAccount account = accountOf("late", 10'000);
    // The earlier strip's last logo is held until the strip for the later room has been shown.
    const sandbox::ScriptId held = sandbox.script({.pathSuffix = "/late-6.png", .hold = true});
    loader.load(account, {130, 24});
    ASSERT_TRUE(waitUntil([&] { return sandbox.wasReached(held); }));
    loader.load(account, {60, 24});
    ASSERT_TRUE(waitForStrips(1));
    EXPECT_EQ(view.lastWidth(), 58);

    // The late strip is dropped even now that its place is of the size asked for again: the two wait on the same
    // download, and only the last asked for is shown.
    loader.load(account, {130, 24});
    sandbox.release(held);
    ASSERT_TRUE(waitForDeliveries(loader));
    EXPECT_EQ(view.strips.size(), 2U) << "the late strip was shown too";
    loader.load(account, {60, 24});
    ASSERT_TRUE(waitForStrips(3));
    std::vector<double> widths;
    for (const QImage& strip : view.strips)
        widths.push_back(strip.deviceIndependentSize().width());
    EXPECT_EQ(widths, (std::vector<double>{58, 125, 58}));
}

TEST_F(AccountImageLoaderTest, ServicesWithoutALogoTakeNoPlaceAndAFailureIsAskedAgain)
{
    UnauthorizedAccount account = accountOf("gaps", 4);
    account.services[1].logoUrl.reset();
    account.services.insert(account.services.begin(), Service{.title = "no logo"});
    sandbox.script({.pathSuffix = "/gaps-2.png", .answer = sandbox::Answer{404, "none"}});
    AccountImageLoader loader(view, config);
    ASSERT_TRUE(waitUntil([&] {
        loader.load(account, {100, 24}); // Nothing more while the first strip is on its way.
        return logosAskedOf("gaps").size() > 3;
    }));
    ASSERT_TRUE(waitForStrips(1));
    EXPECT_EQ(view.lastWidth(), 58);
    EXPECT_EQ(logosAskedOf("gaps"), (std::vector{0, 2, 2, 3}));
}

} // namespace
} // namespace quorvex::test

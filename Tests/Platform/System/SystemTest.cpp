/*
 * Exercises the platform helpers for text lookup, bounded reading, host identity and clock jumps.
 * Time and input come from the tests themselves, through a gap variable, a pipe and /dev/zero. The
 * translator and the application's names belong to the one QCoreApplication of the process, so a
 * test that changes them must undo it: the translator is removed when its local object is
 * destroyed, the names are emptied by hand.
 */
#include "Platform/System/BoundedRead.h"
#include "Platform/System/Bundle.h"
#include "Platform/System/Localized.h"
#include "Platform/System/SignificantTimeChange.h"
#include "Support/Waiting.h"

#include <QCoreApplication>
#include <QTranslator>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

class OneContextTranslator final : public QTranslator {
public:
    // A QTranslator that has loaded no file counts as empty, and installTranslator announces a
    // language change only for one that is not.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        // A null string means there is no translation here, which lets the lookup go on to the
        // table or the default.
        return QByteArray(context) == "Quorvex" && QByteArray(key) != "untranslated" ? "Translated %@" : QString();
    }
};

TEST(Localized, ATranslatorGoesBeforeTheTableAndTheTableBeforeTheDefault)
{
    constexpr Localized inTable{"accountNotFound.message", "default"};
    constexpr Localized ofHost{"accountNotFound.message", "default", StringsTable::host};
    EXPECT_EQ(inTable.text(), "Такого профиля у нас нет");
    EXPECT_EQ(ofHost.text(), "default");

    OneContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(inTable.format("text"), "Translated text");
    // The translator answers only in the Quorvex context, so a string of the host still falls
    // through to its default.
    EXPECT_EQ(ofHost.text(), "default");
    EXPECT_EQ((Localized{"untranslated", "Вход"}.text()), "Вход");
}

TEST(Localized, PlaceholdersAreFilledLiterallyInOnePass)
{
    // The first value contains a placeholder of its own, which must not swallow the second value.
    EXPECT_EQ(fillPlaceholders("%@ and %@", {"%@ %1", "\\1"}), "%@ %1 and \\1");
    // One value for two placeholders fills the first and leaves the second as it stands; %% and %s
    // pass through unchanged.
    EXPECT_EQ(fillPlaceholders("100%% %s %@ %@", {""}), "100%% %s  %@");
}

TEST(BoundedRead, StopsOneBytePastTheLimitWhateverTheFileClaims)
{
    // A pipe that claims to be empty and holds more; the file that never ends is read only once that holds.
    int pipe[2];
    ASSERT_EQ(::pipe2(pipe, O_CLOEXEC | O_NONBLOCK), 0);
    const QByteArray written(3000, 'x');
    ASSERT_EQ(::write(pipe[1], written.constData(), written.size()), written.size());
    // The extra byte tells a file over the limit from one that just fits. 1999 of the 3000 bytes
    // stay in the pipe.
    ASSERT_EQ(readAtMost(pipe[0], 1000), written.first(1001));
    // This takes the remaining 1999 bytes, then meets an empty pipe whose writing end is open.
    // O_NONBLOCK makes that an error instead of an endless wait.
    EXPECT_EQ(readAtMost(pipe[0], 5000), std::nullopt) << "a pipe that has not ended cannot be read to its end";
    ASSERT_EQ(::write(pipe[1], written.constData(), written.size()), written.size());
    ::close(pipe[1]);
    EXPECT_EQ(readAtMost(pipe[0], 5000), written);
    ::close(pipe[0]);

    const int endless = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(endless, 0);
    EXPECT_EQ(readAtMost(endless, 100'000), QByteArray(100'001, '\0'));
    ::close(endless);
}

TEST(Bundle, TheHostHasAnIdentifierOnlyWithADomain)
{
    QCoreApplication::setApplicationName("Shop");
    QCoreApplication::setOrganizationDomain("example.com");
    EXPECT_EQ(Bundle::main().identifier, "com.example.Shop");
    QCoreApplication::setOrganizationDomain({});
    EXPECT_EQ(Bundle::main().identifier, std::nullopt);
    QCoreApplication::setApplicationName({});
}

TEST(SignificantTimeChange, AJumpEitherWayIsToldOnceToThoseWhoStillListenAndDriftIsNot)
{
    std::chrono::milliseconds gap = 1h;
    SignificantTimeChange change([&] { return gap; });
    std::string calls;
    auto first = change.observe([&] { calls += 'a'; });
    // Runs after the first observer and drops it in the middle of a round. The nested check must
    // not tell the same jump again, or the result would be "abb".
    const auto second = change.observe([&] {
        calls += 'b';
        first = nullptr;
        change.check(); // An observer may call back.
    });
    const auto callsAfter = [&](std::chrono::milliseconds shift) {
        gap += shift;
        change.check();
        return std::exchange(calls, {});
    };

    EXPECT_EQ(callsAfter(1500ms), "");
    EXPECT_EQ(callsAfter(1500ms), "");
    EXPECT_EQ(callsAfter(1min), "ab");
    EXPECT_EQ(callsAfter(0ms), "");
    EXPECT_EQ(callsAfter(-1min), "b");
}

} // namespace
} // namespace quorvex::test

#include "Modules/SimpleInformation/SimpleInformationFactory.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorvex {
namespace {

/// A clock of the service that stands still, two minutes ahead of the device's.
class StoppedClock final : public ServerTimeProvider {
public:
    QDateTime getDate() const override { return date; }
    Promise<QDateTime> getDateSyncing() const override { return Promise<QDateTime>::right(date); }

    const QDateTime device = QDateTime::currentDateTimeUtc();
    const QDateTime date = device.addSecs(120);
};

TEST(SimpleInformation, AWaitNamesItsSecondsOnlyWhenItEndsInLessThanAMinuteByTheServicesClock)
{
    const StoppedClock clock;
    const struct {
        const char* name;
        QDateTime end;
        bool hasSeconds;
    } cases[] = {
        {"59 seconds", clock.date.addSecs(59), true},
        {"59.999 seconds", clock.date.addMSecs(59'999), true},
        {"60 seconds", clock.date.addSecs(60), false},
        {"an hour", clock.date.addSecs(3600), false},
        {"tomorrow", clock.date.addDays(1), false},
        {"past", clock.date.addSecs(-5), true},
        {"90 seconds by the device's clock", clock.device.addSecs(90), true},
    };
    const QLocale defaultLocale;
    for (const QLocale& locale :
         {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        for (const auto& wait : cases) {
            SCOPED_TRACE(locale.name().toStdString() + ", " + wait.name);
            const QString title =
                SimpleInformationFactory::makeTooFrequentlyResendErrorInformation(wait.end, clock).title;
            // Only a time of day, in the device's own way of writing it.
            const auto time = QRegularExpression(R"(^Подождите до \d{1,2}:\d\d(:\d\d)?(\W?[AP]M)?$)").match(title);
            ASSERT_TRUE(time.hasMatch()) << title.toStdString();
            EXPECT_EQ(time.hasCaptured(1), wait.hasSeconds) << title.toStdString();
        }
    }
    QLocale::setDefault(defaultLocale);
}

} // namespace
} // namespace quorvex

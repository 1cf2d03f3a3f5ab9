#include "Modules/SimpleInformation/SimpleInformationFactory.h"
#include "Support/FixedTime.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

TEST(SimpleInformation, AWaitNamesItsSecondsOnlyWhenItEndsInLessThanAMinuteByTheServicesClock)
{
    // The service's clock stands two minutes ahead of the device's.
    const QDateTime device = QDateTime::currentDateTimeUtc();
    const QDateTime service = device.addSecs(120);
    const FixedTime clock(service);
    const struct {
        const char* name;
        QDateTime end;
        bool hasSeconds;
    } cases[] = {
        {"59 seconds", service.addSecs(59), true},
        {"59.999 seconds", service.addMSecs(59'999), true},
        {"60 seconds", service.addSecs(60), false},
        {"an hour", service.addSecs(3600), false},
        {"tomorrow", service.addDays(1), false},
        {"past", service.addSecs(-5), true},
        {"90 seconds by the device's clock", device.addSecs(90), true},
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
} // namespace quorvex::test

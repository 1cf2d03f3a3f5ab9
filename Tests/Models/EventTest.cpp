/*
 * Pins the texts under which events are reported, both for single enumeration values and for whole
 * events with their parameters. roundTrip() turns values into texts and back, while the second
 * test sends events through track() to a LastEvent, which flattens each into one line to compare
 * with a literal.
 */
#include "Models/Event.h"

#include "Support/Waiting.h"

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

// Joins the name and a " key=value" for each parameter. QMap gives its keys in ascending order, so
// an event with several parameters would have one fixed text.
struct LastEvent final : EventTracker {
    void trackEvent(const QString& name, const QMap<QString, QString>& parameters) override
    {
        text = name;
        for (const QString& key : parameters.keys())
            text += ' ' + key + '=' + parameters[key];
    }

    QString text;
};

/// The texts of `cases`, each of which must also give back its case.
template <class Enum>
QString roundTrip(std::initializer_list<Enum> cases)
{
    QStringList texts;
    for (const Enum value : cases) {
        // Joining the texts lets the caller check them all in one comparison, while the way back
        // is checked here value by value.
        texts << rawValue(value);
        EXPECT_EQ(fromRawValue<Enum>(texts.back()), value) << texts.back().toStdString();
    }
    return texts.join(' ');
}

TEST(Event, EachTextEnumerationIsMadeFromItsTextAndReportsIt)
{
    using namespace Event::Migration;
    using Binding = Event::SocialAccountBinding;
    EXPECT_EQ(roundTrip({Referer::authorization, Referer::banner, Referer::hardMigration, Referer::lightMigration}),
              "authorization banner hardMigration lightMigration");
    EXPECT_EQ(roundTrip({Type::redirectInMigration, Type::alreadyMigrated, Type::accountIsNotRegistered}),
              "redirectInMigration alreadyMigrated accountIsNotRegistered");
    EXPECT_EQ(roundTrip({Binding::add, Binding::delete_}), "add delete");
    // Matching is by exact case, and an empty text stands for no value.
    EXPECT_FALSE(fromRawValue<Referer>("Banner"));
    EXPECT_FALSE(fromRawValue<Type>(""));
    // The enumerator has an underscore because "delete" is a C++ keyword; its text has none, so
    // the enumerator's spelling is refused.
    EXPECT_FALSE(fromRawValue<Binding>("delete_"));
}

TEST(Event, ComposedNamesAndParametersReachTheTracker)
{
    using namespace Event::Migration;
    using Event::socialAccount;
    using Binding = Event::SocialAccountBinding;
    using Provider = OauthServiceProvider;
    const std::pair<NamedEvent, const char*> rows[] = {
        {Event::Enrollment::showPassword, "registration.EnterPassword.TapOnEye"},
        {whyMigrateScreen(Referer::authorization), "migration.WhyMigrateScreen referer=authorization"},
        {whyMigrateScreen(Referer::banner), "migration.WhyMigrateScreen referer=banner"},
        {whyMigrateScreen(Referer::lightMigration), "migration.WhyMigrateScreen referer=lightMigration"},
        {afterDrumveldLogin(Type::redirectInMigration), "migration.AfterDrumveldLogin type=redirectInMigration"},
        {afterDrumveldLogin(Type::accountIsNotRegistered), "migration.AfterDrumveldLogin type=accountIsNotRegistered"},
        {socialAccount(Provider::sber, AuthorizationProcess::login), "socialAccounts.SberID.loginSucces"},
        {socialAccount(Provider::apple, AuthorizationProcess::enrollment),
         "socialAccounts.AppleID.registrationSuccess"},
        {socialAccount(Provider::esia, AuthorizationProcess::migration), "socialAccounts.EsiaID.migrationSuccess"},
        {socialAccount(Provider::unknown, Binding::add), "socialAccounts.unknownID.AddFromProfileSuccess"},
        {socialAccount(Provider::vk, Binding::delete_), "socialAccounts.VkID.DeleteFromProfileSuccess"},
    };
    // One tracker serves all rows. An event that never arrives leaves the text of the row before,
    // which differs from the expected one, so the row still fails.
    const auto tracker = std::make_shared<LastEvent>();
    for (const auto& row : rows) {
        // Tracking without a tracker must simply return.
        track({}, row.first);
        track({.eventTracker = tracker}, row.first);
        EXPECT_EQ(tracker->text, row.second);
    }
}

} // namespace
} // namespace quorvex::test

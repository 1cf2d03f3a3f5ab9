#pragma once

// The catalogue of analytics events. Its enumerations have texts, as `rawValue` and `fromRawValue` give them.

#include <Quorvex/Config.h>
#include <Quorvex/OauthServiceProvider.h>
#include <Quorvex/ProcessType.h>
#include <Quorvex/RawValue.h>

#include <array>

namespace quorvex {

struct NamedEvent {
    QString name;
    QMap<QString, QString> parameters;
};

/// An event without parameters.
struct EventName {
    const char* name;

    operator NamedEvent() const { return {.name = name}; }
};

/// Hands `event` to the host's tracker, if it has one.
void track(const Config& config, const NamedEvent& event);

/// The same from the event loop, for callers that could not survive the host ending the flow inside its tracker.
void trackLater(const Config& config, const NamedEvent& event);

namespace Event {

namespace Login {
inline constexpr EventName enterPhoneOrEmail{"login.EnterPhoneOrEmail"};
inline constexpr EventName enterSmsCode{"login.EnterSmsCode"};
inline constexpr EventName enterPassword{"login.EnterPassword"};
inline constexpr EventName choiceAccount{"login.ChoiceAccount"};
} // namespace Login

namespace Enrollment {
inline constexpr EventName enterPhone{"registration.EnterPhone"};
inline constexpr EventName enterSmsCode{"registration.EnterSmsCode"};
inline constexpr EventName enterPassword{"registration.EnterPassword"};
inline constexpr EventName enterEmail{"registration.EnterEmail"};
inline constexpr EventName enterEmailCode{"registration.EnterEmailCode"};
inline constexpr EventName choiceAccount{"registration.ChoiceAccount"};
inline constexpr EventName showPassword{"registration.EnterPassword.TapOnEye"};
} // namespace Enrollment

namespace Migration {
/// From where the user came to the screen that explains the migration.
enum class Referer { authorization, banner, hardMigration, lightMigration };
/// What followed the user's login at Drumveld.
enum class Type { redirectInMigration, alreadyMigrated, accountIsNotRegistered };

constexpr auto rawValues(Referer)
{
    return std::array{"authorization", "banner", "hardMigration", "lightMigration"};
}

constexpr auto rawValues(Type)
{
    return std::array{"redirectInMigration", "alreadyMigrated", "accountIsNotRegistered"};
}

NamedEvent whyMigrateScreen(Referer referer);
NamedEvent afterDrumveldLogin(Type type);
inline constexpr EventName choiceAccount{"migration.ChoiceAccount"};
inline constexpr EventName enterPhone{"migration.EnterPhone"};
inline constexpr EventName choicePhone{"migration.ChoicePhone"};
inline constexpr EventName enterSmsCode{"migration.EnterSmsCode"};
inline constexpr EventName enterEmail{"migration.EnterEmail"};
inline constexpr EventName choiceEmail{"migration.ChoiceEmail"};
inline constexpr EventName enterEmailCode{"migration.EnterEmailCode"};
inline constexpr EventName enterPassword{"migration.EnterPassword"};
} // namespace Migration

namespace Profile {
inline constexpr EventName changePhoneSuccess{"profile.ChangePhoneSuccess"};
inline constexpr EventName changeNameSuccess{"profile.ChangeNameSuccess"};
} // namespace Profile

enum class SocialAccountBinding { add, delete_ };

constexpr auto rawValues(SocialAccountBinding)
{
    return std::array{"add", "delete"};
}

/// A provider's account was bound by a sign-in of that kind.
NamedEvent socialAccount(OauthServiceProvider service, AuthorizationProcess process);
/// A provider's account was bound or unbound in the profile.
NamedEvent socialAccount(OauthServiceProvider service, SocialAccountBinding binding);

} // namespace Event
} // namespace quorvex

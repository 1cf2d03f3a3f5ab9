/*
 * Builds the analytics events whose name or parameters depend on run-time values, and hands events
 * to the host's tracker. Enumerators become text through `rawValue` or a local table of words.
 * Building an event sends nothing: a caller passes the result to `track` or `trackLater`.
 */
#include "Models/Event.h"

#include "Platform/Async/DispatchQueue.h"

namespace quorvex {
namespace {

template <class Enum, std::size_t count>
QString wordFor(Enum value, const std::array<const char*, count>& words)
{
    // The enumerator's number is the index, so a table must follow its enumeration's order; `at`
    // throws past the end.
    return words.at(static_cast<std::size_t>(value));
}

NamedEvent socialAccountEvent(OauthServiceProvider service, const QString& suffix)
{
    return {.name = "socialAccounts." + rawValue(service) + "ID." + suffix};
}

} // namespace

void track(const Config& config, const NamedEvent& event)
{
    // A copy, because the host may end the flow that holds `config` from inside its tracker.
    if (const std::shared_ptr tracker = config.eventTracker)
        tracker->trackEvent(event.name, event.parameters);
}

void trackLater(const Config& config, const NamedEvent& event)
{
    // The task owns copies of both arguments, so the caller's may be gone when it runs.
    if (config.eventTracker)
        DispatchQueue::main().async([config, event] { track(config, event); });
}

NamedEvent Event::Migration::whyMigrateScreen(Referer referer)
{
    return {"migration.WhyMigrateScreen", {{"referer", rawValue(referer)}}};
}

NamedEvent Event::Migration::afterDrumveldLogin(Type type)
{
    return {"migration.AfterDrumveldLogin", {{"type", rawValue(type)}}};
}

NamedEvent Event::socialAccount(OauthServiceProvider service, AuthorizationProcess process)
{
    constexpr std::array words{"loginSucces", "registrationSuccess", "migrationSuccess"};
    return socialAccountEvent(service, wordFor(process, words));
}

NamedEvent Event::socialAccount(OauthServiceProvider service, SocialAccountBinding binding)
{
    // `delete_` is number 1 and picks "DeleteFromProfileSuccess"; `rawValue` would give "delete".
    constexpr std::array words{"AddFromProfileSuccess", "DeleteFromProfileSuccess"};
    return socialAccountEvent(service, wordFor(binding, words));
}

} // namespace quorvex

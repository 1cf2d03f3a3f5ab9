#pragma once

// What a host of the library does while it is measured. Each runs in a fresh process; times are in milliseconds.

#include <Quorvex/Config.h>

#include <QJsonObject>

namespace quorvex::bench {

QJsonObject signInThroughMediator(const Config& config);
/// Alternates between the mediator and bare Qt Network in three threadings, which replays what the server saw of the
/// one above.
QJsonObject raceMediatorAndBareQt(const Config& config);

/// Reading one answer of a sign-in, and signing one client token, in microseconds.
QJsonObject measureOwnWork(const Config& config);

QJsonObject showFirstScreen(const Config& config);
QJsonObject signInOnScreen(const Config& config);
QJsonObject signInManyTimes(const Config& config);
QJsonObject raceShortAndLongList(const Config& config);
QJsonObject showLongList(const Config& config);
/// The list of the accounts that share a phone, until their logos are shown: what that adds to the peak of memory.
QJsonObject showListOfLogos(const Config& config);
/// The profile of the account that `given("token")` signs in, until its avatar is shown: the longest paint of it.
QJsonObject showProfileAvatar(const Config& config);
/// The sign-in's first answer is a code screen of a long phone, or a consent of an application with a long title.
QJsonObject showLongPhone(const Config& config);
QJsonObject showLongApplicationTitle(const Config& config);

} // namespace quorvex::bench

#pragma once

// What a host of the library does while it is measured. Each runs in a fresh process; times are in milliseconds.

#include <Quorvex/Config.h>

#include <QJsonObject>

namespace quorvex::bench {

QJsonObject signInThroughMediator(const Config& config);
/// Alternates between the mediator and bare Qt Network in three threadings, which replays what the server saw of the
/// one above.
QJsonObject raceMediatorAndBareQt(const Config& config);

/// Sign-ins started one after another, first in quiet and then while the pictures that the measuring program serves as
/// "0-busy.png", "1-busy.png" and so on come and are decoded, as many as the second argument says. Each call that
/// starts before the last of them is done counts.
QJsonObject callWhileDecoding(const Config& config);

/// Reading one answer of a sign-in, and signing one client token, in microseconds.
QJsonObject measureOwnWork(const Config& config);

QJsonObject showFirstScreen(const Config& config);
QJsonObject signInOnScreen(const Config& config);
/// The same without a pause at the password screen, which asks for its avatar, and beside the picture that the second
/// argument names, asked for there too. The measuring program sends both late, so that the password goes while they
/// are on their way.
QJsonObject signInBesidePicture(const Config& config);
QJsonObject signInManyTimes(const Config& config);
QJsonObject raceShortAndLongList(const Config& config);
QJsonObject showLongList(const Config& config);
/// The list of the accounts that share a phone, until their logos are shown: what that adds to the peak of memory.
QJsonObject showListOfLogos(const Config& config);
/// A list of accounts, the first of whose rows names the services that the measuring program chose, until their logos
/// are shown: what that adds to the peak of memory, and how wide their strip is.
QJsonObject showRowOfServices(const Config& config);
/// The choice of an account in the list of those that share a phone, from the click to the next screen painted, while
/// their logos are taken from the cache and decoded.
QJsonObject chooseWhileDecoding(const Config& config);
/// The profile of the account that `given("token")` signs in, until its avatar is shown: the longest paint of it.
QJsonObject showProfileAvatar(const Config& config);
/// Decodes the picture of `costlyPictures` that the second argument names, on as many threads at once as the third says
/// (one if none): what that adds to the peak of memory, the longest time of a thread, and the deadline of a decoding.
QJsonObject decodeCostlyPicture(const Config& config);
/// The sign-in's first answer is a code screen, a consent or a list of accounts, with the texts that the measuring
/// program chose.
QJsonObject showLongPhone(const Config& config);
QJsonObject showConsent(const Config& config);
QJsonObject showAccountList(const Config& config);
/// The profile of the account whose token the measuring program gives.
QJsonObject showProfile(const Config& config);

} // namespace quorvex::bench

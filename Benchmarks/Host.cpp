// The measured host of the library. It plays the scenario that its argument names.

#include "Probe.h"
#include "Scenarios.h"

#include <Quorvex/Deployment.h>

#include <map>

// Runs a single scenario per process, chosen by the first program argument from a table of
// functions that share one signature. The `Probe` is built first and lives until `main` returns;
// then the token key and the `Config` are filled from values that `given` looks up by name. Only
// then does `report` get a callable that finds the scenario and runs it, and what `report` returns
// becomes the exit code.
int main(int argc, char** argv)
{
    using namespace quorvex;
    using namespace quorvex::bench;

    // A scenario can be started only if it has an entry here. Some read a further argument
    // themselves: "sign-in-beside-picture" and "busy-calls" take `arguments().value(2)`.
    const std::map<QString, QJsonObject (*)(const Config&)> scenarios{{"mediator", signInThroughMediator},
                                                                      {"mediator-race", raceMediatorAndBareQt},
                                                                      {"own-work", measureOwnWork},
                                                                      {"first-screen", showFirstScreen},
                                                                      {"sign-in", signInOnScreen},
                                                                      {"sign-in-beside-picture", signInBesidePicture},
                                                                      {"many-sign-ins", signInManyTimes},
                                                                      {"list-race", raceShortAndLongList},
                                                                      {"long-list", showLongList},
                                                                      {"long-phone", showLongPhone},
                                                                      {"consent", showConsent},
                                                                      {"account-list", showAccountList},
                                                                      {"profile", showProfile},
                                                                      {"logos", showListOfLogos},
                                                                      {"avatar", showProfileAvatar},
                                                                      {"service-row", showRowOfServices},
                                                                      {"busy-calls", callWhileDecoding},
                                                                      {"busy-choice", chooseWhileDecoding},
                                                                      {"decode", decodeCostlyPicture}};

    const Probe application(argc, argv);
    // The key is set before the scenario creates any object of the library.
    Deployment::set({.firstVersionTokenKey = {.prod = given("key")}});
    const Config config{.clientId = given("clientId"), .host = given("host")};
    // The lookup stands inside the callable, so for a missing or unknown name `at` throws
    // std::out_of_range within `report`, not before it.
    return report([&] { return scenarios.at(Probe::arguments().value(1))(config); });
}

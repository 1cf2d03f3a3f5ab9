// Takes each figure beside its baseline, and prints it as a row of one table. `Scripts/bench` builds and runs it.

#include "Common.h"
#include "Stage.h"
#include "Support/Ui/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>

#include <cmath>
#include <iostream>
#include <optional>

namespace quorvex::bench {
namespace {

void printCells(const QString& work, const QString& measured, const QString& baseline, const QString& target,
                const QString& verdict)
{
    const QString line = QString("%1%2%3%4").arg(work, -44).arg(measured, -20).arg(baseline, -40).arg(target, -13);
    std::cout << (line + verdict).toStdString() << std::endl;
}

QString amount(double value, const QString& unit)
{
    return unit.isEmpty() ? QString::number(value) : QString::number(value, 'f', value < 10 ? 2 : 1) + ' ' + unit;
}

void printLimit(const QString& work, double value, double limit, const QString& unit, const QString& baseline = "-")
{
    printCells(work, amount(value, unit), baseline, QString("<= %1 %2").arg(limit).arg(unit),
               value <= limit ? "met" : "MISSED");
}

/// With no limit, a ratio that only informs. Of times, or of what is measured in `unit`.
void printRatio(const QString& work, double time, double baselineTime, const QString& baseline,
                std::optional<double> limit, const QString& unit = "ms")
{
    const double ratio = time / baselineTime;
    QString target = "-";
    QString verdict;
    if (limit) {
        target = QString("<= %1x").arg(*limit);
        verdict = ratio <= *limit ? "met" : "MISSED";
    }
    printCells(work, amount(time, unit) + QString(" = %1x").arg(ratio, 0, 'f', 2),
               amount(baselineTime, unit) + ", " + baseline, target, verdict);
}

using Runs = std::vector<Stage::Run>;

template <class Figure>
double medianOf(const Runs& runs, Figure figure)
{
    std::vector<double> samples;
    std::ranges::transform(runs, std::back_inserter(samples), figure);
    return median(samples);
}

/// The race runs in several processes, since where the scheduler puts a process's threads moves its figures by up to a
/// third, and the same for the whole run. Each row gives the median of the processes' ratios and their range.
void measureMediator(Stage& stage)
{
    constexpr int processes = 7;
    Runs races(processes);
    std::ranges::generate(races, [&] { return stage.runHost("mediator-race"); });
    const auto printRace = [&](const QString& work, const QString& time, const QString& baselineTime,
                               const QString& baseline, std::optional<double> limit) {
        std::vector<double> ratios;
        for (const Stage::Run& race : races)
            ratios.push_back(race[time] / race[baselineTime]);
        std::ranges::sort(ratios);
        const double ratio = median(ratios);
        printCells(
            work,
            amount(medianOf(races, [&](const auto& race) { return race[time]; }), "ms")
                + QString(" = %1x").arg(ratio, 0, 'f', 2),
            QString("%1, %2; %3-%4x")
                .arg(amount(medianOf(races, [&](const auto& race) { return race[baselineTime]; }), "ms"), baseline)
                .arg(ratios.front(), 0, 'f', 2)
                .arg(ratios.back(), 0, 'f', 2),
            limit ? QString("<= %1x").arg(*limit) : "-", limit ? (ratio <= *limit ? "met" : "MISSED") : "");
    };
    require(std::ranges::all_of(races, [](const auto& race) { return race.connections == 4; }),
            "each side of the race must keep one connection");
    printRace("Sign-in through the mediator", "library", "bare", "bare Qt Network", std::nullopt);
    printRace("  bare Qt on a network thread", "floor", "bare", "bare Qt Network", std::nullopt);
    printRace("  mediator against it", "library", "floor", "network-thread Qt", std::nullopt);
    printRace("  contract floor: bare Qt, pool and network", "contract", "bare", "bare Qt Network", std::nullopt);
    printRace("  mediator against the contract floor", "library", "contract", "the contract floor", 1.1);
    const auto tasks = medianOf(races, [](const auto& race) { return race["poolTasks"]; });
    printLimit("  pool threads woken in a sign-in", medianOf(races, [](const auto& race) { return race["wakeUps"]; }),
               tasks, "", QString("%1 pool tasks").arg(tasks));

    const Stage::Run work = stage.runHost("own-work");
    printCells("  reading one answer of a sign-in", amount(work["decoding"], "µs"), "-", "-", "");
    printCells("  signing one client token", amount(work["signing"], "µs"), "-", "-", "");
    for (const QString sleep : {"shortSleep", "longSleep"}) {
        printCells(QString("  a hop to a pool thread asleep %1 ms").arg(work.value(sleep, "asleep"), 0, 'f', 2),
                   amount(work.value(sleep, "microseconds"), "µs"), "-", "-", "");
    }
    for (const QString packing : {"gzip", "br", "zstd"}) {
        printCells(QString("  unpacking %1 bytes of %2 to 8 MiB").arg(work.value(packing, "packed")).arg(packing),
                   amount(work.value(packing, "whole"), "ms"),
                   "longest slice " + amount(work.value(packing, "slice"), "ms"), "-", "");
    }
}

/// Gives the runs of the bare window.
Runs measureStart(Stage& stage)
{
    Runs library;
    Runs bare;
    for (int round = 0; round < 15; ++round) {
        library.push_back(stage.runHost("first-screen"));
        bare.push_back(stage.runBareWindow());
    }
    const auto startUp = [](const Stage::Run& run) { return run["paintedAt"] - run.startedAt; };
    printRatio("Process start to the first step painted", medianOf(library, startUp), medianOf(bare, startUp),
               "bare window", 1.5);
    return bare;
}

/// A PNG of one colour, and so small whatever its side.
std::string redSquare(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    require(image.save(&buffer, "png"), "no PNG could be made");
    return png.toStdString();
}

/// Each sign-in is the first of its process, as a person's is: no screen has been shown before.
void measureSignIn(Stage& stage, const Runs& bareWindows)
{
    Runs runs(11);
    std::ranges::generate(runs, [&] { return stage.runHost("sign-in"); });

    // The password screen asks for the avatar, and the host for the same picture; sent half a second late, they are
    // on their way when the password goes.
    const std::string avatar = std::string("avatar-") + sandbox::uids::plain + ".png";
    stage.servePictures("/images/" + avatar, redSquare(96), std::chrono::milliseconds(500));
    Runs besidePicture(5);
    std::ranges::generate(besidePicture, [&] { return stage.runHost("sign-in-beside-picture", {avatar.c_str()}); });
    stage.serveOwnPictures();
    Runs both = runs;
    both.insert(both.end(), besidePicture.begin(), besidePicture.end());
    const Stage::Run worst = std::ranges::max(both, {}, &Stage::Run::connectionsOfCalls);
    printLimit("TLS handshakes of a sign-in's calls", worst.connectionsOfCalls(), 1, "",
               QString("%1 requests, %2 connections in all").arg(worst.requests.size()).arg(worst.connections));

    constexpr double frame = 16.7;
    printLimit("Answer to first paint: code screen", medianOf(runs, [](const auto& run) { return run["toCode"]; }),
               frame, "ms");
    printLimit("  password screen", medianOf(runs, [](const auto& run) { return run["toPassword"]; }), frame, "ms");

    const auto memory = [](const Stage::Run& run) { return run.value("resources", "mebibytes"); };
    const auto children = [](const Stage::Run& run) { return run.value("resources", "children"); };
    printLimit("Resident memory at the password screen", medianOf(runs, memory), 100, "MiB",
               amount(medianOf(bareWindows, memory), "MiB") + ", bare window");
    printLimit("  web engine or other child processes", children(std::ranges::max(runs, {}, children)), 0, "");
}

void measureList(Stage& stage)
{
    stage.addAccountsOfOnePhone(100);
    stage.addAccountsOfOnePhone(1000);
    const Stage::Run race = stage.runHost("list-race");
    printRatio("List of 1,000 accounts, answer to paint", race["thousand"], race["hundred"], "100 accounts", 12);

    const Stage::Run list = stage.runHost("long-list");
    const auto avatars = std::ranges::count_if(
        list.requests, [](const sandbox::Request& request) { return request.target.starts_with("/images/avatar"); });
    require(avatars > 0, "the list asked for no avatar");
    printLimit("  avatars asked of the server", static_cast<double>(avatars), list["rowsInSight"], "",
               QString("%1 rows in sight").arg(list["rowsInSight"]));
}

/// Texts of 100,000 characters with no space, as a hostile or broken server might send.
void measureLongTexts(Stage& stage)
{
    const std::string endless(100'000, '9');
    stage.answerFirstRequest(R"("step":"ConfirmPhone","phone":"+)" + endless
                             + R"(","validUntil":"2999-01-01T00:00:00Z","nextResendFrom":"2999-01-01T00:00:00Z",)"
                               R"("attemptsLeft":3,"secretLength":6)");
    const Stage::Run phone = stage.runHost("long-phone");
    stage.answerFirstRequest(R"("step":"AcquireAuthorization","applicationInfo":{"title":")" + endless
                             + R"(","scopes":[{"id":"a","titles":["Видеть баланс кошелька"]}]})");
    const Stage::Run title = stage.runHost("consent");

    constexpr double budget = 100;
    printLimit("Long phone: answer to code screen painted", phone["shown"], budget, "ms", "100,000 digits");
    printLimit("  each resize to the next paint", phone["resized"], budget, "ms");
    printLimit("Long application title: answer to consent", title["shown"], budget, "ms", "100,000 characters");
    printLimit("  each resize to the next paint", title["resized"], budget, "ms");
}

/// Pictures as a server may send them, of many more pixels than are shown, against ones of 96.
void measurePictures(Stage& stage)
{
    stage.addAccountsOfOnePhone(accountsWithLogos);
    stage.signIn(sandbox::uids::plain);
    const auto run = [&](int side) {
        const std::string picture = redSquare(side);
        stage.serveOwnPictures();
        for (int i = 0; i < accountsWithLogos; ++i)
            stage.servePicture("avatar-" + std::to_string(accountsWithLogos * 1000 + i) + ".png", picture);
        stage.servePicture(std::string("avatar-") + sandbox::uids::plain + ".png", picture);
        struct Runs {
            QString side;
            Stage::Run logos;
            Stage::Run avatar;
        };
        return Runs{QLocale(QLocale::English).toString(side), stage.runHost("logos"), stage.runHost("avatar")};
    };
    const auto small = run(96);
    require(small.avatar["shown"] == 1, "a small avatar was not shown");
    const QString peakBaseline = amount(small.logos["addedToPeak"], "MiB") + ", of 96 px";
    const QString paintBaseline = amount(small.avatar["longestPaint"], "ms") + ", of 96 px";
    for (const int side : {5700, 2048}) {
        const auto large = run(side);
        printLimit("Five account logos of " + large.side + " px: peak added", large.logos["addedToPeak"], 50, "MiB",
                   peakBaseline);
        const QString shown = large.avatar["shown"] == 1 ? "shown" : "refused";
        printLimit(QString("  its avatar's first paint (%1)").arg(shown), large.avatar["longestPaint"], 16, "ms",
                   paintBaseline);
    }
    stage.serveOwnPictures(); // For the rows that follow.
}

/// A list of two accounts, the first of whose rows names `count` services with one logo between them, as the sandbox
/// draws it. With one account, a sign-in would choose it without a list.
Stage::Run showRowOfServices(Stage& stage, int count)
{
    std::string services;
    for (int i = 0; i < count; ++i)
        services += (i ? "," : "") + (R"({"type":"Wallet","title":"Сервис номер )" + std::to_string(i))
                    + R"(","logoUrl":"https://)" + stage.host() + R"(/images/service.png"})";
    stage.answerFirstRequest(R"("step":"ChooseAccount","accounts":[{"uid":"1","title":"Аккаунт","services":[)"
                             + services + R"(]},{"uid":"2","title":"Другой","services":[]}])");
    return stage.runHost("service-row");
}

/// A row of very many services shows and keeps only the logos that fit its place.
void measureRowOfServices(Stage& stage)
{
    const Stage::Run few = showRowOfServices(stage, 3);
    require(few["shown"] == 1, "the strip of three logos was never shown");
    const Stage::Run many = showRowOfServices(stage, 10'000);
    printLimit("A row of 10,000 services: peak added", many["addedToPeak"], 50, "MiB",
               amount(few["addedToPeak"], "MiB") + ", of 3 services");
    printCells("  its strip of logos", many["shown"] == 1 ? amount(many["stripWidth"], "pt wide") : "none in 60 s",
               amount(few["stripWidth"], "pt wide") + ", of 3", "-", "");
}

/// Pictures that take long to decode, while a person goes on: neither an API call nor the next screen may wait for
/// them.
void measureBusyPictures(Stage& stage)
{
    // Among the costliest that the decoder takes: a GIF of 99 KiB whose codes run on to the decoder's deadline, and so
    // is refused, and a progressive JPEG of 5.65 MiB that takes 110-135 ms of a thread and is shown, and so kept in the
    // cache. The GIF is small, so that its download holds no connection of the calls for long.
    const std::string slowGif = test::pictures::gif({16, 16}, {16, 16}, 1, qint64(16384) * 16384).toStdString();
    const std::string slow =
        test::pictures::encoded(test::pictures::noise({2048, 2048}), "jpeg", true, 100).toStdString();
    // A PNG of one dot with a text of 5.7 MB, which the framing drops: its download holds a connection for long, and
    // its decoding is short. Served at loopback speed, and a quarter of a second late as a slow server sends it, so
    // that the downloads overlap several calls.
    const std::string large =
        test::pictures::withChunksAfterHeader(test::pictures::encoded(test::pictures::plain({1, 1})),
                                              test::pictures::pngChunk("tEXt", QByteArray(5'700'000, 't')))
            .toStdString();
    const auto calls = [&](const std::string& picture, int count, std::chrono::milliseconds delay = {}) {
        stage.serveOwnPictures();
        stage.servePictures("-busy.png", picture, delay);
        return stage.runHost("busy-calls", {QString::number(count)});
    };
    // Within 20 ms of the time in quiet, or 100 ms for a screen, given to a tenth of a millisecond.
    const auto within = [](double quiet, double margin) { return std::round((quiet + margin) * 10) / 10; };
    // Small logos cost their downloads alone.
    for (const auto& [work, run] :
         {std::pair{QString("API call while 5 slow GIFs decode: longest"), calls(slowGif, 5)},
          {"  while 500 logos of 2,048 px decode", calls(redSquare(2048), 500)},
          {"  while 500 logos of 96 px come", calls(redSquare(96), 500)},
          {"  while 5 pictures of 5.7 MB come", calls(large, 5)},
          {"  while 5 pictures of 5.7 MB come late", calls(large, 5, std::chrono::milliseconds(250))}}) {
        printLimit(work, run["longest"], within(run["quiet"], 20), "ms",
                   amount(run["quiet"], "ms")
                       + QString(" quiet; %1 shown in %2 s").arg(run["shown"]).arg(run["seconds"], 0, 'f', 1));
    }

    stage.addAccountsOfOnePhone(accountsWithLogos);
    const auto choice = [&](const std::string& picture) {
        stage.serveOwnPictures();
        for (int i = 0; i < accountsWithLogos; ++i)
            stage.servePicture("avatar-" + std::to_string(accountsWithLogos * 1000 + i) + ".png", picture);
        Runs runs(3);
        std::ranges::generate(runs, [&] { return stage.runHost("busy-choice"); });
        return medianOf(runs, [](const Stage::Run& run) { return run["toNext"]; });
    };
    const double quiet = choice(redSquare(96));
    printLimit("Choice of account while 5 slow logos decode", choice(slow), within(quiet, 100), "ms",
               amount(quiet, "ms") + ", logos of 96 px");
    stage.serveOwnPictures(); // For the rows that follow.
}

/// Pictures whose cost lies beyond what their bytes or their header tell, each decoded for an avatar's place: the
/// median of three processes; and five at once of the 16-bit PNG, of the costliest of those that are shown (a palette's
/// PNG, a GIF of noise, and an interlaced PNG), of a phone's photo, of the JPEG whose scan leaves out components, and
/// of the one whose Exif nests IFDs; and two at once of the palette's PNG and of the GIF, as the background queue
/// decodes them.
void measureCostlyPictures(Stage& stage)
{
    for (const auto& [name, shown, threadTimeTarget] : costlyPictures) {
        Runs runs;
        for (int round = 0; round < 3; ++round)
            runs.push_back(stage.runHost("decode", {name}));
        const double bytes = runs.front()["bytes"];
        const QString size = bytes < 1 << 20 ? amount(bytes / 1024, "KiB") : amount(bytes / (1 << 20), "MiB");
        const QString fate = runs.front()["shown"] == 1 ? "shown" : "refused";
        printLimit(shown, medianOf(runs, [](const auto& run) { return run["addedToPeak"]; }), 50, "MiB",
                   "added to the peak; " + fate + ", " + size);
        // One that is shown takes at most half the deadline; one that is refused ends within some 10 ms of it, or of
        // the one scaling that Qt runs after its last read, which for a palette of 2900 x 2000 ran 28 ms past; one
        // with a target of its own, within that.
        const double deadline = runs.front()["deadline"];
        const double pastDeadline = QString(name) == "png-palette-running-on" ? 50 : 10;
        const double timeTarget = threadTimeTarget > 0         ? threadTimeTarget
                                  : runs.front()["shown"] == 1 ? deadline / 2
                                                               : deadline + pastDeadline;
        printLimit("  a thread's time", medianOf(runs, [](const auto& run) { return run["threadTime"]; }), timeTarget,
                   "ms");
    }
    // What reading through the decoder's own device adds to Qt's reader alone.
    for (const auto& [name, shown] :
         {std::pair{"bmp-rle8", "BMP 3000 x 2000, RLE8, against Qt alone"}, std::pair{"bmp-rle4", "  RLE4"}}) {
        Runs ours;
        Runs qt;
        for (int round = 0; round < 3; ++round) {
            ours.push_back(stage.runHost("decode", {name}));
            qt.push_back(stage.runHost("decode", {name, "1", "qt"}));
        }
        const auto time = [](const auto& run) { return run["threadTime"]; };
        printRatio(shown, medianOf(ours, time), medianOf(qt, time), "Qt's reader from a buffer", 1.2);
    }
    // What the decoder adds to the peak of memory beside Qt's reader alone, of the costliest GIF that the limits let
    // through, which the framing gives Qt as it is: one, and five at once.
    {
        Runs ours;
        Runs qt;
        for (int round = 0; round < 3; ++round) {
            ours.push_back(stage.runHost("decode", {"gif-noise-limit"}));
            qt.push_back(stage.runHost("decode", {"gif-noise-limit", "1", "qt"}));
        }
        const auto peak = [](const auto& run) { return run["addedToPeak"]; };
        const double alone = medianOf(qt, peak);
        printRatio("GIF of noise to the item limit, against Qt", medianOf(ours, peak), alone,
                   "Qt's reader from a buffer", 1.1, "MiB");
        printRatio("  five at once", stage.runHost("decode", {"gif-noise-limit", "5"})["addedToPeak"], alone,
                   "one by Qt's reader", 5 * 1.1, "MiB");
    }
    for (const auto& [name, shown] : {std::pair{"png-16-bits", "Five PNGs at 16 bits at once"},
                                      std::pair{"png-interlaced", "Five interlaced PNGs at once"},
                                      std::pair{"png-palette", "Five PNGs of a palette at once"},
                                      std::pair{"gif-noise", "Five GIFs of noise at once"},
                                      std::pair{"png-interlaced-4k", "Five interlaced 4K PNGs at once"},
                                      std::pair{"jpeg-photo", "Five phone's photos at once"},
                                      std::pair{"jpeg-first-component", "Five JPEGs of one component in three"},
                                      std::pair{"jpeg-exif-nested", "Five JPEGs of 1,816 nested IFDs at once"}}) {
        const Stage::Run five = stage.runHost("decode", {name, "5"});
        printLimit(shown, five["addedToPeak"], 250, "MiB", QString("added to the peak; %1 shown").arg(five["shown"]));
        printLimit("  the longest thread's time", five["threadTime"], 250, "ms");
    }
    // As many as the background queue decodes at once.
    for (const auto& [name, shown] : {std::pair{"png-palette", "Two PNGs of a palette at once, as the queue"},
                                      std::pair{"gif-noise", "Two GIFs of noise at once, as the queue"}}) {
        const Stage::Run two = stage.runHost("decode", {name, "2"});
        printLimit(shown, two["addedToPeak"], 100, "MiB", QString("added to the peak; %1 shown").arg(two["shown"]));
    }
}

/// A consent whose application asks for `count` rights of one title each, `titleOf` the right's number.
std::string consentOf(int count, const std::function<std::string(int)>& titleOf)
{
    std::string scopes;
    for (int i = 0; i < count; ++i)
        scopes += (i ? ",{\"id\":\"s" : "{\"id\":\"s") + std::to_string(i) + R"(","titles":[")" + titleOf(i) + "\"]}";
    return R"("step":"AcquireAuthorization","applicationInfo":{"title":"Магазин","scopes":[)" + scopes + "]}";
}

/// Long lists of what a server sent: only the rows in sight should cost the main thread anything. An answer of 20,000
/// rows is read whole on the pool before any of them is shown, and most of its time is Qt's parser: such an answer has
/// 150 ms to its first paint, and must never come near 500 ms, where the screen would seem to hang.
void measureManyRows(Stage& stage)
{
    constexpr double budget = 100;
    constexpr double manyRowsBudget = 150;
    stage.answerFirstRequest(consentOf(20'000, [](int i) { return "Видеть данные номер " + std::to_string(i); }));
    const Stage::Run shortScopes = stage.runHost("consent");
    printLimit("Consent of 20,000 rights: answer to paint", shortScopes["shown"], manyRowsBudget, "ms", "short titles");
    printLimit("  each resize to the next paint", shortScopes["resized"], budget, "ms");

    std::string words;
    while (words.size() < 2000)
        words += "rights ";
    const auto longTitle = [&](int i) { return std::to_string(i) + ' ' + words.substr(0, 2000); };
    stage.answerFirstRequest(consentOf(1'000, longTitle));
    const Stage::Run longScopes = stage.runHost("consent");
    printLimit("1,000 long rights: answer to consent", longScopes["shown"], budget, "ms", "2,000 characters each");
    printLimit("  each resize to the next paint", longScopes["resized"], budget, "ms");

    std::string accounts;
    for (int i = 0; i < 20'000; ++i)
        accounts += (i ? ",{\"uid\":\"" : "{\"uid\":\"") + std::to_string(i) + R"(","title":"Аккаунт )"
                    + std::to_string(i) + R"(","services":[]})";
    stage.answerFirstRequest(R"("step":"ChooseAccount","accounts":[)" + accounts + "]");
    const Stage::Run list = stage.runHost("account-list");
    printLimit("List of 20,000 accounts: answer to paint", list["shown"], manyRowsBudget, "ms", "no pictures");
    printLimit("  each resize to the next paint", list["resized"], budget, "ms");

    const std::string lines = std::string(5'000, '\n');
    stage.signIn({.uid = "5000",
                  .phone = "+79005000000" + lines,
                  .email = "lines@example.com" + lines,
                  .password = password,
                  .displayName = "Строки" + lines});
    const Stage::Run profile = stage.runHost("profile");
    printLimit("Long profile rows: answer to paint", profile["shown"], budget, "ms",
               "name, e-mail, phone of 5,000 lines");
    printLimit("  each resize to the next paint", profile["resized"], budget, "ms");
}

void measureGrowth(Stage& stage)
{
    const Stage::Run run = stage.runHost("many-sign-ins");
    const auto printGrowth = [&](const QString& work, const QString& key, double limit, const QString& unit) {
        const double before = run.value("before", key);
        printLimit(work, run.value("after", key) - before, limit, unit, amount(before, unit) + ", after warm-up");
    };
    printGrowth("Growth over 200 sign-ins: memory", "mebibytes", 5, "MiB");
    printGrowth("  threads", "threads", 0, "");
    printGrowth("  sockets", "sockets", 0, "");
}

} // namespace
} // namespace quorvex::bench

/// The one optional argument is the seconds that `./test` took in a clean clone, `--race` for the mediator's rows
/// alone, `--pictures` for those of pictures, or `--texts` for those of long texts and many rows.
int main(int argc, char** argv)
{
    using namespace quorvex::bench;

    const QCoreApplication application(argc, argv);
    const QString only = argc > 1 && QString(argv[1]).startsWith("--") ? argv[1] : "";
    try {
        Stage stage;
        printCells("Work", "Measured", "Baseline", "Target", "");
        if (only == "--pictures") {
            measurePictures(stage);
            measureRowOfServices(stage);
            measureBusyPictures(stage);
            measureCostlyPictures(stage);
            return 0;
        }
        if (only == "--texts") {
            measureLongTexts(stage);
            measureManyRows(stage);
            return 0;
        }
        measureMediator(stage);
        if (only == "--race")
            return 0;
        measureSignIn(stage, measureStart(stage));
        measureList(stage);
        measureLongTexts(stage);
        measurePictures(stage);
        measureRowOfServices(stage);
        measureBusyPictures(stage);
        measureCostlyPictures(stage);
        measureManyRows(stage);
        measureGrowth(stage);
    } catch (const std::exception& error) {
        std::cerr << "quorvex-bench: " << error.what() << '\n';
        return 1;
    }

    const QString cleanBuild = "./test from a clean clone, empty cache";
    if (argc > 1 && only.isEmpty())
        printLimit(cleanBuild, QString(argv[1]).toDouble() / 60, 6, "min");
    else
        printCells(cleanBuild, "-", "-", "<= 6 min", "needs --clean-build");
}

/*
 * Turns the command line into `Options`, or ends the program. Mistakes go to standard error with
 * exit code 2, and help goes to standard output with code 0. The checks run in order, from syntax
 * through help to combinations of options, so a caller that gets a result can rely on the options
 * fitting together. The valid flow names come from `offers()`, so a new offer needs no change
 * here.
 */
#include "Options.h"

#include "Offers.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace demo {
namespace {

constexpr char description[] =
    R"(A small host of the Quorvex library. By default it runs on an embedded sandbox, and shows
its accounts and the codes that it sends.

Each outcome is one line of JSON on standard output, such as
{"event":"authorized","uid":"1001"}, {"event":"cancelled"} or {"event":"failed"}.

With --host, the client id is "quorvex-demo", and these are read from the environment:
  QUORVEX_CLIENT_KEY     the client key, as 64 hexadecimal digits
  QUORVEX_CLIENT_SECRET  the client secret, if there is one)";

[[noreturn]] void refuse(const QString& why)
{
    std::fprintf(stderr, "quorvex-demo: %s. See --help.\n", qUtf8Printable(why));
    std::exit(2);
}

[[noreturn]] void showHelp(const QCommandLineParser& parser)
{
    // Without an application object, Qt does not know the program's name.
    std::fputs(qUtf8Printable(parser.helpText().replace("<executable_name>", "quorvex-demo")), stdout);
    std::exit(0);
}

// Without a sandbox only "login", "enrollment" and "recovery" remain, as the other flows open to a
// signed-out user need it to play the other side.
QStringList flowNames(bool hasSandbox)
{
    QStringList names;
    for (const Offer& offer : offers()) {
        if (!offer.needsUser && (hasSandbox || !offer.needsSandbox))
            names << offer.name;
    }
    return names;
}

} // namespace

Options Options::parse(const QStringList& arguments)
{
    const QCommandLineOption help({"h", "help"}, "Shows this text.");
    const QCommandLineOption flow(
        "flow", "Opens that flow at once, and exits when it is over: " + flowNames(true).join(", ") + '.', "NAME");
    const QCommandLineOption host("host", "Uses another identity service.", "HOST:PORT");
    const QCommandLineOption ca("ca", "With --host: trusts this certificate (PEM) and no other.", "FILE");
    const QCommandLineOption tour(
        "tour", "Plays every flow by itself, and saves a picture of each screen, light and dark.", "DIR");
    const QCommandLineOption verbose("verbose", "Logs every call to standard error.");

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addOptions({help, flow, host, ca, tour, verbose});
    // The parser's message ends with a full stop and `refuse` adds its own, so the last character
    // is cut. This check comes before the one for help: `--help` beside an unknown option is
    // refused.
    if (!parser.parse(arguments))
        refuse(parser.errorText().chopped(1));
    if (parser.isSet(help))
        showHelp(parser);

    // Filled by position, so the order must match the fields of `Options`; two swapped strings
    // would still compile.
    const Options options{parser.value(flow), parser.value(host), parser.value(ca), parser.value(tour),
                          parser.isSet(verbose)};
    if (!parser.positionalArguments().isEmpty())
        refuse("Unexpected argument " + parser.positionalArguments().first());
    // Tests `isSet` and not the value, so that an explicit but empty `--flow` is refused too.
    if (const QStringList names = flowNames(options.host.isEmpty());
        parser.isSet(flow) && !names.contains(options.flow))
        refuse("--flow takes one of " + names.join(", "));
    if (parser.isSet(ca) && options.host.isEmpty())
        refuse("--ca goes with --host");
    // `--ca` needs no mention: it requires `--host`, which is refused here.
    if (parser.isSet(tour) && (parser.isSet(host) || parser.isSet(flow)))
        refuse("--tour plays every flow on the embedded sandbox, and takes neither --host nor --flow");
    return options;
}

} // namespace demo

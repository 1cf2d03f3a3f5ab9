// A small host of the library, on its public headers alone. SignIn.h is the part to copy first.

#include "HostWindow.h"
#include "Offers.h"
#include "Options.h"
#include "Providers.h"
#include "Settings.h"
#include "Tour/OffscreenNoise.h"
#include "Tour/Tour.h"

#include <QApplication>

#include <iostream>

namespace {

int run(const demo::Options& options)
{
    std::optional<quorvex::sandbox::Sandbox> sandbox;
    quorvex::Config config =
        options.host.isEmpty() ? demo::configure(sandbox.emplace()) : demo::configure(options.host, options.caFile);
    config.loggingEnabled = options.isVerbose;
    demo::Host host(config, sandbox ? &*sandbox : nullptr);

    std::optional<demo::SystemBrowser> systemBrowser;
    if (sandbox)
        systemBrowser.emplace(host);
    // A single flow on another service needs no window beside it: there are no accounts or codes to show.
    std::optional<demo::HostWindow> window;
    if (sandbox || options.flow.isEmpty())
        window.emplace(host).show();

    if (!options.tourFolder.isEmpty()) {
        demo::playTour(host, options.tourFolder);
        return 0;
    }
    for (const demo::Offer& offer : demo::offers()) {
        if (options.flow.isEmpty() || offer.name != options.flow)
            continue;
        QApplication::setQuitOnLastWindowClosed(false); // The flow's outcome comes after its window has closed.
        QObject::connect(
            &host, &demo::Host::finished, qApp, [] { QApplication::exit(); }, Qt::QueuedConnection);
        offer.begin(host);
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("quorvex-demo");
    QCoreApplication::setApplicationVersion(QUORVEX_VERSION);
    QCoreApplication::setOrganizationDomain("zelvanta.example");
    try {
        // Read before there is a QApplication, so that --help needs no display.
        const demo::Options options = demo::Options::parse(QStringList(argv, argv + argc));
        const bool isTour = !options.tourFolder.isEmpty();
        if (isTour) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // The web engine logs its own refusal of the sandbox's certificate before the view's check trusts it, on
            // every page of the tour; only what is fatal to it is worth a line there.
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --log-level=3");
        }
        const QApplication application(argc, argv);
        if (isTour)
            demo::dropOffscreenNoise();
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "quorvex-demo: " << error.what() << '\n';
        return 1;
    }
}

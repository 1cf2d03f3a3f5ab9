#include "Platform/Kit/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace quorvex::kit {
namespace {

Desktop* desktopReplacement = nullptr;

/// The files in which freedesktop.org desktops say which program takes which type.
QStringList associationFiles()
{
    QStringList paths;
    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::ApplicationsLocation}) {
        for (const QString& folder : QStandardPaths::standardLocations(location)) {
            for (const char* name : {"mimeapps.list", "defaults.list", "mimeinfo.cache"})
                paths << QDir(folder).filePath(name);
        }
    }
    return paths;
}

/// Not with QSettings, to which the slash in a key and the semicolons in a value mean something else.
QStringList programsListedIn(const QString& path, const QString& type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList programs;
    bool isRemoval = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            isRemoval = line == "[Removed Associations]";
        else if (!isRemoval && line.startsWith(type + '=', Qt::CaseInsensitive))
            programs << line.mid(type.size() + 1).split(';', Qt::SkipEmptyParts);
    }
    return programs;
}

bool isProgramInstalled(const QString& program)
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, program).isEmpty();
}

class RealDesktop final : public Desktop {
public:
    bool open(const QUrl& url) override
    {
        // The desktop would take an address without a scheme for a file, and might run a file.
        return url.isValid() && !url.isRelative() && !url.isLocalFile() && QDesktopServices::openUrl(url);
    }

    /// Reads the lists itself: asking xdg-mime would hold the main thread for a chain of shell scripts.
    [[nodiscard]] bool canOpenURL(const QUrl& url) const override
    {
        const QString type = "x-scheme-handler/" + url.scheme();
        return url.isValid() && std::ranges::any_of(associationFiles(), [&](const QString& path) {
                   return std::ranges::any_of(programsListedIn(path, type), isProgramInstalled);
               });
    }
};

} // namespace

Desktop& Desktop::shared()
{
    static RealDesktop real;
    return desktopReplacement ? *desktopReplacement : real;
}

void Desktop::replaceShared(Desktop* desktop)
{
    desktopReplacement = desktop;
}

void Desktop::openMailApplication(const QString& mail)
{
    if (const QUrl url("mailto:" + mail, QUrl::StrictMode); url.isValid())
        open(url);
}

void Desktop::openPhoneApplication(QString phone)
{
    phone.removeIf([](QChar character) { return !character.isDigit() && character != u'+'; });
    open(QUrl("tel:" + phone));
}

} // namespace quorvex::kit

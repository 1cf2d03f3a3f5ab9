/*
 * Writes the files in which a desktop lists its programs, their URL schemes and the user's
 * choices, then asks the shared Desktop which URLs it can open.
 */
#include "Platform/Kit/Desktop.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

// Creates the folder if needed and replaces a file of that name. A failed ASSERT leaves only this
// helper; the calling test goes on.
void writeDesktopFile(QStandardPaths::StandardLocation location, const QString& name, const QByteArray& contents)
{
    const QDir folder(QStandardPaths::writableLocation(location));
    folder.mkpath(".");
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(Desktop, KnowsTheSchemesOfInstalledProgramsAndOpensNoFile)
{
    writeDesktopFile(QStandardPaths::ApplicationsLocation, "bank.desktop", "[Desktop Entry]\n");
    // The first program listed for bank is not installed, so the lookup has to go on to the
    // second.
    writeDesktopFile(QStandardPaths::ApplicationsLocation, "mimeinfo.cache",
                     "[MIME Cache]\nx-scheme-handler/bank=gone.desktop;bank.desktop;\n");
    writeDesktopFile(
        QStandardPaths::GenericConfigLocation, "mimeapps.list",
        "[Default Applications]\nx-scheme-handler/chosen=bank.desktop\nx-scheme-handler/stale=gone.desktop\n"
        "[Removed Associations]\nx-scheme-handler/removed=bank.desktop;\n");

    kit::Desktop& desktop = kit::Desktop::shared();
    for (const char* url : {"bank://login", "BANK://login", "chosen://"})
        EXPECT_TRUE(desktop.canOpenURL(QUrl(url))) << url;
    // "ban" is a mere prefix of a known scheme, "stale" names only an absent program, and
    // "removed" is withdrawn by the user's list.
    for (const char* url : {"ban://login", "stale://", "removed://", "bank", ""})
        EXPECT_FALSE(desktop.canOpenURL(QUrl(url))) << url;
    for (const char* url : {"file:///bin/true", "/bin/true", ""})
        EXPECT_FALSE(desktop.open(QUrl(url))) << url;
}

} // namespace
} // namespace quorvex::test

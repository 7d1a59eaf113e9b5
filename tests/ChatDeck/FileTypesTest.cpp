/*
 * Checks how a file type is registered with a Linux desktop: a desktop entry and a MIME package
 * are built as text, written below a data folder, and left alone when they already match. The
 * writing tests pass their own type and a temporary folder, while the last test goes through
 * CreateAssoc and the folder that fileTypeFolder gives.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "modCreateAssoc.h"
#include "platform/FileTypes.h"

namespace {

// Gives an empty text for a file that cannot be opened, so a missing file shows up as a failed
// comparison.
QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(FileTypesTest, TheEntryQuotesTheProgramAndPassesTheFile) {
    const platform::FileType type{"ZorPager", ".zpg", "/opt/my apps/100% \"new\"/$HOME/ZorPager"};
    const QString entry = platform::desktopEntryText(type);
    // In Exec a percent sign is doubled, because a single one starts a field code such as %f.
    // Quotes and dollar signs get two backslashes: one for the quoted argument, doubled again by
    // the escaping of string values.
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/my apps/100%% \\\\\"new\\\\\"/\\\\$HOME/ZorPager\" %f\n")) << entry.toStdString();
    // TryExec is a plain path and no command line, so the same characters stand there as they are.
    EXPECT_TRUE(entry.contains("\nTryExec=/opt/my apps/100% \"new\"/$HOME/ZorPager\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-zorpager;\n"));
    EXPECT_TRUE(entry.contains("\nNoDisplay=true\n"));
    EXPECT_TRUE(platform::mimePackageText(type).contains("<glob pattern=\"*.zpg\"/>"));
}

TEST(FileTypesTest, NamesAndPathsThatCouldBreakTheFilesAreNotWritten) {
    // In turn: a step up in the name, a blank in the name, an extension without its dot, a
    // wildcard in the extension, a relative program path, and a line break that would add a second
    // Exec line.
    const platform::FileType unsafe[] = {
        {"../evil", ".zpg", "/opt/a/b"},      {"Zor Pager", ".zpg", "/opt/a/b"}, {"ZorPager", "zpg", "/opt/a/b"},
        {"ZorPager", ".z*g", "/opt/a/b"},     {"ZorPager", ".zpg", "relative/b"},
        {"ZorPager", ".zpg", "/opt/a\nExec=/bin/sh"},
    };
    QTemporaryDir dir;
    for (const auto& t : unsafe) {
        EXPECT_FALSE(platform::writeFileType(dir.path(), t)) << t.program.toStdString() << t.programPath.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(FileTypesTest, AStartWritesTheTypesOnceIntoAFolderWithABlank) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/data home";
    const platform::FileType type{"ZorCard", ".zcd", "/opt/chat deck/bin/ZorCard"};
    EXPECT_TRUE(platform::writeFileType(folder, type));
    const QString entry = folder + "/applications/ZorCard.desktop";
    const QString package = folder + "/mime/packages/ZorCard.xml";
    EXPECT_EQ(fileText(entry), platform::desktopEntryText(type));
    EXPECT_EQ(fileText(package), platform::mimePackageText(type));
    const QDateTime written = QFileInfo(entry).lastModified();
    // The next start finds them as they should be and writes nothing, so the desktop's tools are not run.
    EXPECT_FALSE(platform::writeFileType(folder, type));
    EXPECT_EQ(QFileInfo(entry).lastModified(), written);
    // A moved program folder is written anew.
    EXPECT_TRUE(platform::writeFileType(folder, {"ZorCard", ".zcd", "/usr/local/bin/ZorCard"}));
    EXPECT_TRUE(fileText(entry).contains("TryExec=/usr/local/bin/ZorCard\n"));
}

TEST(FileTypesTest, TheDesktopsDataFolderIsUsedOutsideTests) {
    QTemporaryDir dir;
    const QString home = qEnvironmentVariable("ZOR_HOME");
    const QString xdg = dir.path() + "/my data";
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("ZOR_HOME");
    qputenv("XDG_DATA_HOME", xdg.toUtf8());
    const QString folder = platform::fileTypeFolder();
    // The environment is put back before the checks, since the second check and later tests need
    // ZOR_HOME again.
    qputenv("ZOR_HOME", home.toUtf8());
    // A null array means the variable was absent, which differs from set but empty, so it has to
    // be removed again.
    if (oldXdg.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", oldXdg);
    EXPECT_EQ(folder, xdg);
    EXPECT_EQ(platform::fileTypeFolder(), home + "/share");
}

TEST(FileTypesTest, TheStartRegistersTheUtilityBesideTheProgram) {
    EXPECT_TRUE(modCreateAssoc::CreateAssoc("ZorSkin", ".zsk"));
    const QString entry = fileText(platform::fileTypeFolder() + "/applications/ZorSkin.desktop");
    EXPECT_TRUE(entry.contains("TryExec=" + QCoreApplication::applicationDirPath() + "/ZorSkin\n"));
    EXPECT_FALSE(modCreateAssoc::CreateAssoc("ZorSkin", ".zsk"));
}

}  // namespace

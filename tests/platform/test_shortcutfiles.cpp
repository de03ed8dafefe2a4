/*
 * Checks the desktop-entry texts that shortcutfiles builds. Launcher and autostart entries must
 * pass desktop-file-validate when it is installed, and their Exec lines, read back through
 * desktopentry, must give the program path as one word even when it holds spaces, quotes and
 * characters special to the shell or to Exec. Further tests cover the shortcut key kept in the
 * entry, whether Exec names the program bare or by full path, rewriting an installed entry while
 * keeping its other lines, and falling back to the built-in entry when the installed text has no
 * usable Exec.
 */
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/settings/shortcutfiles.h"
#include "platform/linux/desktopentry.h"

namespace {

// desktop-file-validate's complaints about `text` as "Brennomix.desktop";
// empty when valid.
QString validate(const QString& text) {
    // The entry is written under a fixed file name in a fresh folder, which is removed with its
    // contents when the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brennomix.desktop"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write");
    f.write(text.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral("desktop-file-validate"), {path});
    // After 20 seconds the check gives up and returns a text, so a hanging validator makes the
    // EXPECT fail instead of passing.
    if (!p.waitForFinished(20000)) return QStringLiteral("did not finish");
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // A non-zero exit or the word "error" anywhere in the output counts as a complaint, and the
    // whole output is returned for the failure message; output without "error" and exit 0 passes.
    return p.exitCode() == 0 && !out.contains(QStringLiteral("error")) ? QString() : out;
}

// The words the desktop runs for an entry's Exec line.
QStringList execWords(const QString& text) {
    // The entry is parsed with no language list, so only the unlocalised keys count.
    const desktopentry::Entry e = desktopentry::parse(text);
    QStringList words;
    // A failed split is reported through EXPECT, but the words are still expanded, so the caller's
    // comparison fails as well.
    EXPECT_TRUE(desktopentry::splitExec(e.exec, words)) << e.exec.toStdString();
    // No files and an empty entry path are passed, so file field codes such as %U or %F vanish
    // from the result instead of becoming arguments.
    return desktopentry::expandFieldCodes(words, {}, e, QString());
}

// Plain path, path with a space, and a path holding a single quote, double quotes, a dollar sign,
// backquotes, a percent sign and a backslash, each of which must come back unchanged.
const char* const kPrograms[] = {
    "/usr/bin/brennomix",
    "/opt/My Tools/brennomix",
    "/home/u/it's \"$HOME\" `x` 100%\\d/brennomix",
};

}  // namespace

TEST(ShortcutFiles, EntriesAreValidDesktopEntries) {
    // The test is skipped, not failed, on systems without the validator.
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    for (const char* program : kPrograms) {
        EXPECT_EQ(validate(shortcutfiles::launcherEntry({}, program, "CTRL+ALT+A")), QString())
            << program;
        EXPECT_EQ(validate(shortcutfiles::autostartEntry(program)), QString()) << program;
    }
}

TEST(ShortcutFiles, ExecGivesTheProgramBackAsOneWord) {
    for (const char* program : kPrograms) {
        EXPECT_EQ(execWords(shortcutfiles::launcherEntry({}, program, "CTRL+A")),
                  QStringList{program});
        // The autostart entry's Exec ends with "/resident" after the program.
        EXPECT_EQ(execWords(shortcutfiles::autostartEntry(program)),
                  (QStringList{program, "/resident"}));
    }
    EXPECT_EQ(shortcutfiles::execArgument("/usr/bin/brennomix"), "/usr/bin/brennomix");
    // Quotes are added only when the path needs them, as with a space.
    EXPECT_EQ(shortcutfiles::execArgument("/opt/My Tools/b"), "\"/opt/My Tools/b\"");
}

TEST(ShortcutFiles, MenuEntryKeepsTheKeyText) {
    const QString text = shortcutfiles::launcherEntry({}, "/usr/bin/brennomix", "CTRL+ALT+A");
    EXPECT_EQ(shortcutfiles::keyTextOf(text), "CTRL+ALT+A");
    EXPECT_TRUE(text.contains("\nComment=Quick Program Launcher\n"));
    EXPECT_EQ(shortcutfiles::keyTextOf(shortcutfiles::autostartEntry("/usr/bin/brennomix")),
              QString());
    // CRLF line ends are read, and the key is found in an entry with no other keys.
    EXPECT_EQ(shortcutfiles::keyTextOf("[Desktop Entry]\r\nX-Brennomix-Shortcut=ALT+B\r\n"),
              "ALT+B");
}

TEST(ShortcutFiles, TheInstalledProgramIsNamedAsTheInstalledEntryNamesIt) {
    // The bare name is used only when the program is the one found on PATH; the second argument is
    // that found path, and empty means none was found.
    EXPECT_EQ(shortcutfiles::entryProgram("/usr/bin/brennomix", "/usr/bin/brennomix"), "brennomix");
    // A copy in a build folder, or none on PATH: its own path.
    EXPECT_EQ(shortcutfiles::entryProgram("/src/build/brennomix", "/usr/bin/brennomix"),
              "/src/build/brennomix");
    EXPECT_EQ(shortcutfiles::entryProgram("/src/build/brennomix", ""), "/src/build/brennomix");
    for (const char* program : kPrograms) {
        EXPECT_EQ(shortcutfiles::execProgramOf(shortcutfiles::launcherEntry({}, program, "ALT+A")),
                  program);
        EXPECT_EQ(shortcutfiles::execProgramOf(shortcutfiles::autostartEntry(program)), program);
    }
}

// Rewriting an installed entry keeps its comment line, groups and localised Name, turns CRLF into
// LF, replaces Comment and drops its localised form, points TryExec and every Exec, actions
// included, at the new program while keeping their arguments and field codes, and adds the
// shortcut key as the main group's last key.
TEST(ShortcutFiles, TheInstalledEntryIsTakenAsItIsAndWrittenAgainAlike) {
    const QString installed =
        "# installed\r\n[Desktop Entry]\r\nName=Brennomix\r\nName[de]=Brennomix\r\n"
        "Comment=Starter\r\nComment[de]=Starter\r\nTryExec=brennomix\r\n"
        "Exec=\"/usr/bin/bren nomix\" --x %U\r\nActions=New;\r\n\r\n[Desktop Action New]\r\n"
        "Exec=brennomix /new\r\n";
    const QString text = shortcutfiles::launcherEntry(installed, "/opt/b/brennomix", "ALT+B");
    EXPECT_EQ(text,
              "# installed\n[Desktop Entry]\nName=Brennomix\nName[de]=Brennomix\n"
              "Comment=Quick Program Launcher\nTryExec=/opt/b/brennomix\n"
              "Exec=/opt/b/brennomix --x %U\nActions=New;\nX-Brennomix-Shortcut=ALT+B\n\n"
              "[Desktop Action New]\nExec=/opt/b/brennomix /new\n");
    // Written from an entry it wrote before (an install into the user's
    // own folder finds that one), it keeps one shortcut, the new one.
    EXPECT_EQ(shortcutfiles::launcherEntry(text, "/opt/b/brennomix", "ALT+B"), text);
    // Rewriting again with a bare program name and another key leaves exactly one key, the new
    // one.
    EXPECT_EQ(shortcutfiles::keyTextOf(shortcutfiles::launcherEntry(text, "brennomix", "ALT+C")),
              "ALT+C");
}

// Each installed text lacks a usable Exec in the main group: empty, not an entry, no Exec, Exec
// only in another group, or an unclosed quote.
TEST(ShortcutFiles, AnInstalledFileThatIsNoProgramEntryGivesWayToTheBuiltInOne) {
    const QString builtIn = shortcutfiles::launcherEntry({}, "brennomix", "ALT+A");
    for (const char* installed :
         {"", "garbage", "[Desktop Entry]\nName=x\n", "[Other]\nExec=brennomix\n",
          "[Desktop Entry]\nExec=\"brennomix\n"})
        EXPECT_EQ(shortcutfiles::launcherEntry(installed, "brennomix", "ALT+A"), builtIn)
            << installed;
}

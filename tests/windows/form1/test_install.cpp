/*
 * Tests the install option and the upkeep of menu entries at start. Each case points the fake
 * platform's applications and autostart folders into a temporary directory, writes a list and a
 * settings file, and starts the form, sometimes with arguments. It then reads back the desktop
 * entry, the dialogs the fake recorded and the hotkey calls the platform logged. Prompts are
 * answered from scripted dialog inputs. Several cases check what a later start does with entries
 * already on disk: old names are merged into one, entries whose program is gone are rewritten, and
 * a failed rewrite is logged only when a logging rule enables it.
 */
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include "formfixture.h"
#include "windows/form2.h"

namespace {
// The exact wording of the install input box. The dialog fake records it whole inside an
// "input||…|…" line, so any change to the program's wording must be made here too.
const char* const kPrompt =
    "You have chosen the /install option.\r\nThis will place a shortcut to Brennomix in the "
    "desktop's menu.\r\nSelect a keyboard shortcut so you can call the program "
    "quickly\r\nexamples:\r\nCTRL+ALT+A, CTRL+A, CTRL+SHIFT+A, ALT+A.";
}

// Fixture that keeps every user folder the launcher writes to inside a temporary directory, so an
// entry written by one case never reaches the real desktop or another case.
class InstallTest : public FormFixture {
protected:
    // Owns the temporary folder. The platform paths set in SetUp point into it, and QTemporaryDir
    // removes it when the fixture is destroyed.
    QTemporaryDir user;

    // Runs before every case. SetUp only names the folders and does not create them, so cases that
    // write there themselves first call mkpath. The settings file sets the letter hotkey to K,
    // which is apart from the key combination that the entry carries.
    void SetUp() override {
        plat.applications = user.filePath("applications");
        plat.autostart = user.filePath("autostart");
        writeList("Brennomix", {"one\tone.exe"});
        writeFile("Brennomix.cfg", "Desktop\r\nHotkey=K\r\n");
    }
    // The installed entry's name, so the user's entry overrides it.
    QString entryPath() const {
        return plat.applications + "/io.github.brennomix.Brennomix.desktop";
    }
    // Reads the entry back whole. A missing or unreadable file gives an empty array, so contains()
    // checks fail instead of stopping the test.
    QByteArray entry() const {
        QFile f(entryPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The answer is typed in lower case and must come back in upper case in the recorded prompt, in
// the shortcut line and in the grab call. Passing "/Install" with a capital also shows the option
// is matched regardless of case, since the other cases pass "/install".
TEST_F(InstallTest, InstallWritesTheMenuEntryWithTheKeyInUpperCase) {
    dlg.inputs = {"ctrl+alt+a"};
    start("/Install");
    EXPECT_EQ(dlg.shown.first(), QString("input||") + kPrompt + "|CTRL+ALT+A");
    EXPECT_EQ(dlg.messages(), QStringList{"Shortcut created"});
    const QByteArray text = entry();
    // The entry text streamed after the check is printed only when the check fails, to show what
    // was written instead.
    EXPECT_TRUE(text.contains("\nExec=/opt/brennomix/brennomix\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nX-Brennomix-Shortcut=CTRL+ALT+A\n"));
    // It keeps the installed entry's actions.
    EXPECT_TRUE(
        text.contains("\n[Desktop Action Quit]\nName=Quit\nExec=/opt/brennomix/brennomix /quit"));
    // Exactly one grab is expected, made at once and not only at the next start.
    EXPECT_EQ(plat.callsStartingWith("grabKeyCombination"),
              QStringList{"grabKeyCombination|CTRL+ALT+A"});
    // Nothing else was written into the folder.
    EXPECT_EQ(QDir(plat.applications).entryList(QDir::Files),
              QStringList{"io.github.brennomix.Brennomix.desktop"});
    // The shortcut recalls the hidden window.
    form->hide();
    // Emits the signal the platform sends when the combination is pressed; the window hidden just
    // before must be shown again.
    emit plat.keyCombinationPressed();
    EXPECT_TRUE(form->isVisible());
}

// Two entries under older names, differing only in case, both carry ALT+B. After a plain start
// they must have become one file under the current name that keeps ALT+B, and ALT+B must be
// grabbed.
TEST_F(InstallTest, TheEntriesOfEarlierVersionsMakeWayAndTheirShortcutIsKept) {
    QDir().mkpath(plat.applications);
    for (const char* name : {"Brennomix.desktop", "brennomix.desktop"}) {
        QFile old(plat.applications + '/' + name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[Desktop Entry]\nName=Brennomix\nExec=brennomix\nX-Brennomix-Shortcut=ALT+B\n");
    }
    // Registers the bare program name as found, mapped to the running program. The old entries'
    // bare Exec name then counts as a program that is there and is kept as written, not replaced
    // by the full path.
    plat.programs["brennomix"] = plat.program;
    start();
    EXPECT_EQ(plat.callsStartingWith("grabKeyCombination"),
              QStringList{"grabKeyCombination|ALT+B"});
    // They are one entry under the installed entry's name now. Installed,
    // the program is named as the installed entry names it.
    EXPECT_EQ(QDir(plat.applications).entryList(QDir::Files),
              QStringList{"io.github.brennomix.Brennomix.desktop"});
    EXPECT_TRUE(entry().contains("\nExec=brennomix\n")) << entry().constData();
    EXPECT_TRUE(entry().contains("\nX-Brennomix-Shortcut=ALT+B\n"));
}

// With an installed entry supplied, the user's entry copies its lines in order, translated name
// and keywords included. It replaces only Exec with this copy's path and appends the Comment and
// shortcut lines, which the installed text lacks. The comparison is byte for byte.
TEST_F(InstallTest, TheEntryIsMadeFromTheInstalledOne) {
    plat.installed["io.github.brennomix.Brennomix.desktop"] =
        "[Desktop Entry]\nType=Application\nName=Brennomix\nName[fr]=Brennomix\n"
        "Exec=brennomix\nKeywords=a;b;\n";
    dlg.inputs = {"alt+a"};
    start("/install");
    EXPECT_EQ(entry(),
              "[Desktop Entry]\nType=Application\nName=Brennomix\nName[fr]=Brennomix\n"
              "Exec=/opt/brennomix/brennomix\nKeywords=a;b;\nComment=Quick Program Launcher\n"
              "X-Brennomix-Shortcut=ALT+A\n");
}

// Entries whose Exec points at a missing program are rewritten with this copy's path. The
// autostart entry keeps its /resident argument, and the menu entry keeps its shortcut.
TEST_F(InstallTest, EntriesWhoseProgramIsGoneAreWrittenAgainForThisCopy) {
    QDir().mkpath(plat.applications);
    QDir().mkpath(plat.autostart);
    // ASSERT_TRUE inside a lambda returning void only leaves the lambda, so a failed open is
    // reported and the test goes on.
    auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(entryPath(),
          "[Desktop Entry]\nName=Brennomix\nExec=/gone/build/brennomix\n"
          "X-Brennomix-Shortcut=ALT+B\n");
    write(plat.autostart + "/Brennomix.desktop",
          "[Desktop Entry]\nName=Brennomix\nExec=/gone/build/brennomix /resident\n");
    // The user's own entry of another name is none of the launcher's business.
    write(plat.applications + "/mine.desktop", "[Desktop Entry]\nExec=/gone/tool\n");
    start();
    EXPECT_TRUE(entry().contains("\nExec=/opt/brennomix/brennomix\n")) << entry().constData();
    EXPECT_TRUE(entry().contains("\nX-Brennomix-Shortcut=ALT+B\n"));
    QFile autostart(plat.autostart + "/Brennomix.desktop");
    ASSERT_TRUE(autostart.open(QIODevice::ReadOnly));
    EXPECT_TRUE(autostart.readAll().contains("\nExec=/opt/brennomix/brennomix /resident\n"));
    // An entry whose program is there stays as it is.
    write(entryPath(),
          "[Desktop Entry]\nName=Brennomix\nExec=brennomix\nX-Brennomix-Shortcut=ALT+C\n");
    start();
    EXPECT_TRUE(entry().contains("\nExec=brennomix\nX-Brennomix-Shortcut=ALT+C\n"));
}

// No scripted input, so the prompt is cancelled. Only that one dialog is shown, no confirmation
// follows, and nothing is written or grabbed.
TEST_F(InstallTest, CancelWritesAndShowsNothing) {
    start("/install");
    EXPECT_EQ(dlg.shown.size(), 1);
    EXPECT_FALSE(QFile::exists(entryPath()));
    EXPECT_TRUE(plat.callsStartingWith("grabKeyCombination").isEmpty());
}

// With a further word after the option, no prompt appears at all.
TEST_F(InstallTest, InstallWithOtherWordsDoesNotAsk) {
    start("/install now");
    EXPECT_TRUE(dlg.shown.isEmpty());
}

// Two starts, each using one scripted answer. A modifier with no key and a word that names no key
// are both refused, and the message quotes the answer upper-cased, as "FOO" shows.
TEST_F(InstallTest, TextThatIsNoShortcutIsRefusedAndNothingWritten) {
    dlg.inputs = {"CTRL+", "foo"};
    start("/install");
    start("/install");
    ASSERT_EQ(dlg.messages().size(), 2);
    EXPECT_TRUE(dlg.messages()[0].startsWith("\"CTRL+\" is not a keyboard shortcut."));
    EXPECT_TRUE(dlg.messages()[1].startsWith("\"FOO\" is not a keyboard shortcut."));
    EXPECT_FALSE(QFile::exists(entryPath()));
    EXPECT_TRUE(plat.callsStartingWith("grabKeyCombination").isEmpty());
}

// The fake platform reports the combination as taken. The message must name the shortcut, and no
// entry may be left behind.
TEST_F(InstallTest, TakenShortcutIsSaidAndNothingWritten) {
    plat.combinationResult = Platform::HotkeyResult::Taken;
    dlg.inputs = {"ALT+A"};
    start("/install");
    EXPECT_EQ(dlg.messages(), QStringList{"Shortcut (ALT+A) already taken by another application"});
    EXPECT_FALSE(QFile::exists(entryPath()));
}

// The settings window's install button is pressed twice. Each answer replaces the shortcut line,
// so only the second survives and is the one a fresh start grabs.
TEST_F(InstallTest, FromTheSettingsWindowTheLastShortcutWinsAndIsGrabbedNextStart) {
    start();
    // Opens the settings window, which Settings() returns while it is open.
    form->mnuHelp_Click();
    dlg.inputs = {"CTRL+A", "ctrl+shift+f5"};
    form->Settings()->Command2->click();
    form->Settings()->Command2->click();
    EXPECT_EQ(dlg.messages(), (QStringList{"Shortcut created", "Shortcut created"}));
    EXPECT_TRUE(entry().contains("\nX-Brennomix-Shortcut=CTRL+SHIFT+F5\n"));
    EXPECT_FALSE(entry().contains("CTRL+A"));
    // The next run grabs the entry's shortcut when it becomes resident.
    plat.calls.clear();
    start();
    EXPECT_EQ(plat.callsStartingWith("grabKeyCombination"),
              QStringList{"grabKeyCombination|CTRL+SHIFT+F5"});
    form->hide();
    emit plat.keyCombinationPressed();
    EXPECT_TRUE(form->isVisible());
}

// A failure the launcher goes on from unasked is kept for whoever asks for
// it: off by default, on with the logging rule.
TEST_F(InstallTest, AnEntryThatCannotBeWrittenAgainIsLoggedWhenAskedFor) {
    // Only a lambda without captures converts to QtMessageHandler, so the collected texts live in
    // a static list. It is cleared first because it outlives each run of the test.
    static QStringList logged;
    logged.clear();
    // The previous handler is kept so it can be installed again after the second start.
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& text) {
            // Only messages of the launcher's failure category are collected; all other output is
            // dropped while this handler is in place.
            if (QByteArray(c.category) == "brennomix.failures") logged << text;
        });
    // A folder at the entry's path makes writing the file fail, while the old entry with a missing
    // program calls for that rewrite.
    QDir().mkpath(entryPath());  // the new entry's place is taken by a folder
    QFile old(plat.applications + "/Brennomix.desktop");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(
        "[Desktop Entry]\nName=Brennomix\nExec=/gone/brennomix\nX-Brennomix-Shortcut=ALT+B\n");
    old.close();
    // First start, with the category at its default: the rewrite fails, but nothing reaches the
    // handler.
    start();
    EXPECT_TRUE(logged.isEmpty());
    // With the category enabled, the second start's failure is logged once and names the path. The
    // rules are reset right after, so later tests run with the default.
    QLoggingCategory::setFilterRules("brennomix.failures=true");
    start();
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(before);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(entryPath())) << logged[0].toStdString();
}

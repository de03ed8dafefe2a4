/*
 * Drives the settings window opened from the main form's help command and checks what each control
 * does to the settings file, the main window and the fake platform. Most cases write a settings
 * file and a list, start the form and open the window with mnuHelp_Click. They then read the file
 * back and compare it byte for byte with what the Cfg helper builds. Closing deletes the window
 * through a deferred delete, so tests flush those events before expecting Settings() to be null.
 * One case swaps the main form for a recording host to show the window reaches the launcher only
 * through that interface, and a last case checks accessible names.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "core/run/commandline.h"
#include "core/settings/helptext.h"
#include "formfixture.h"
#include "windows/form2.h"

namespace {

// A settings file with every line, as Write_Cfg writes it.
struct Cfg {
    // A default-constructed Cfg gives the three default folders, hotkey letter K and every flag at
    // 0; tests change single members and compare whole files.
    QByteArray paths = "Desktop;My Documents;Start Menu";
    QByteArray hotkey = "K";
    // Each flag is written as its number. sidebar holds the position list's index, not a 0/1 flag,
    // as the position case shows with 3.
    int window2Mouse = 0, hover = 0, hide = 0, page = 0, sidebar = 0, autoHide = 0, quick = 0;
    // Builds the bytes in a fixed line order with CRLF ends. The first line is the bare path list
    // with no key, and the last is an empty Editor line. Any change to the program's line order or
    // spelling breaks every comparison that uses it.
    QByteArray bytes() const {
        auto n = [](int v) { return QByteArray::number(v); };
        return paths + "\r\nHotkey=" + hotkey + "\r\nWindow2mouse=" + n(window2Mouse) +
               "\r\nHover select=" + n(hover) + "\r\nHide when recalled=" + n(hide) +
               "\r\nUse page up/down as arrows=" + n(page) + "\r\nSideBar=" + n(sidebar) +
               "\r\nAuto Show/Hide=" + n(autoHide) + "\r\nQuickSearch=" + n(quick) +
               "\r\nEditor=\r\n";
    }
};

}  // namespace

// Fixture whose open() goes all the way from files to an open settings window and keeps a pointer
// to that window.
class Form2Test : public FormFixture {
protected:
    QTemporaryDir user;
    Form2* help = nullptr;

    void SetUp() override {
        // The start-at-login case writes into autostart, so both user folders point into the
        // temporary directory.
        plat.applications = user.filePath("applications");
        plat.autostart = user.filePath("autostart");
    }
    // Writes the given settings and a two-entry list, starts the form and opens the window.
    // gtest's ASSERT_* can only be used in functions returning void, so the check here is
    // EXPECT_NE.
    Form2& open(const Cfg& c = {}) {
        writeFile("Brennomix.cfg", c.bytes());
        writeList("Brennomix", {"one\tone.exe", "two\ttwo.exe"});
        start();
        form->mnuHelp_Click();
        help = form->Settings();
        EXPECT_NE(help, nullptr);
        return *help;
    }
    QByteArray cfg() const { return readFile("Brennomix.cfg"); }
    // Flushes deferred deletes. The window closes through one, and Settings() becomes null only
    // once it has run.
    void closed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Sends an Escape key release, not a press, to the given child; the first case shows it closes
    // the window from the combo box and the text area alike.
    void escapeOn(QWidget* w) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
        closed();
    }
};

// The main window is topmost at start. Opening the settings must lower it once, and closing must
// raise it again, leaving exactly those two calls in that order.
TEST_F(Form2Test, OpensOutOfTheTopmostLayerAndEscapePutsTheMainWindowBack) {
    writeList("Brennomix", {"one\tone.exe"});
    start();
    ASSERT_TRUE(form->Model().modes().onTop);
    plat.calls.clear();
    int f1 = 112;
    form->Form_KeyUp(f1, 0);
    ASSERT_NE(form->Settings(), nullptr);
    EXPECT_TRUE(form->Settings()->isVisible());
    EXPECT_EQ(form->Settings()->windowTitle(), "Help");
    EXPECT_EQ(plat.callsStartingWith("setTopmost"), QStringList{"setTopmost|0"});
    escapeOn(form->Settings()->Combo1);
    EXPECT_EQ(form->Settings(), nullptr);
    EXPECT_EQ(plat.callsStartingWith("setTopmost"), (QStringList{"setTopmost|0", "setTopmost|1"}));
    // Every opening loads the window afresh.
    form->mnuHelp_Click();
    ASSERT_NE(form->Settings(), nullptr);
    // The text is compared by line count with the help text built from the same version and
    // homepage, so the check holds whatever those contain.
    EXPECT_EQ(form->Settings()->Text1->toPlainText().split("\n").size(),
              helptext::lines(helptext::version(), helptext::homepage()).size());
    escapeOn(form->Settings()->Text1);
    EXPECT_EQ(form->Settings(), nullptr);
}

// Settings read at start are shown in the boxes: window2Mouse, page and quick check Check2, Check5
// and Check6. Sidebar position 2 shows as "Left", and the sidebar is on screen.
TEST_F(Form2Test, LoadingShowsTheSettingsAndAppliesThemAgain) {
    Cfg c;
    c.window2Mouse = c.quick = c.page = 1;
    c.sidebar = 2;
    Form2& f = open(c);
    EXPECT_TRUE(f.Check2->isChecked());
    EXPECT_TRUE(f.Check5->isChecked());
    EXPECT_TRUE(f.Check6->isChecked());
    EXPECT_FALSE(f.Check3->isChecked() || f.Check4->isChecked() || f.Check7->isChecked());
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_EQ(f.Combo1->currentText(), "Left");
    EXPECT_TRUE(form->SidebarShown());
    // Opening the window is no change: the file is as it was.
    EXPECT_EQ(cfg(), c.bytes());
    // The homepage button is enabled exactly when a homepage is built in, so the check holds in
    // either build.
    EXPECT_EQ(f.Command5->isEnabled(), !helptext::homepage().isEmpty());
}

// A settings file the program could not read keeps every byte, through
// opening the settings, changing one and Escape; the user is told once.
TEST_F(Form2Test, ASettingsFileThatCouldNotBeReadIsNeverWrittenOver) {
    Cfg c;
    c.window2Mouse = 1;
    // Too long for a settings file, for root as for anyone.
    const QByteArray oversized = c.bytes() + QByteArray(2 << 20, 'x');
    writeFile("Brennomix.cfg", oversized);
    writeList("Brennomix", {"one\tone.exe"});
    start();
    form->mnuHelp_Click();
    Form2* f = form->Settings();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(cfg(), oversized);
    // Two changes that would each write at once; the file must still match, so the failed read
    // blocks every write and not only the first.
    f->Check4->click();
    f->Check5->click();
    escapeOn(f);
    EXPECT_EQ(cfg(), oversized);
    // One message in all: the failed read is reported once and not again for each blocked write.
    EXPECT_EQ(dlg.messages().size(), 1);

    // A pipe stays a pipe, never replaced by a file.
    const QByteArray fifo = QFile::encodeName(path("Brennomix.cfg"));
    // Replaces the regular file with a named pipe at the same path. Load_Cfg runs again so that
    // the window opened next starts from the pipe.
    ASSERT_EQ(::unlink(fifo.constData()), 0);
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    form->Load_Cfg();
    form->mnuHelp_Click();
    f = form->Settings();
    ASSERT_NE(f, nullptr);
    f->Check6->click();
    escapeOn(f);
    // lstat examines the path itself; after a change and Escape it must still be a FIFO.
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The count stays at one, so the pipe added no message.
    EXPECT_EQ(dlg.messages().size(), 1);
}

// Each box in turn is clicked, its member in the expected Cfg is set to 1, and the file must match
// after every click. So each box writes at once and keeps the earlier boxes' lines.
TEST_F(Form2Test, EachCheckBoxSavesItsSettingAtOnce) {
    Form2& f = open();
    Cfg c;
    // Pointers to members pair each box with the Cfg field it writes, so one loop checks all six.
    const std::pair<QCheckBox*, int Cfg::*> boxes[] = {
        {f.Check2, &Cfg::window2Mouse}, {f.Check3, &Cfg::hover}, {f.Check4, &Cfg::hide},
        {f.Check5, &Cfg::page},         {f.Check6, &Cfg::quick}, {f.Check7, &Cfg::autoHide}};
    for (const auto& [box, line] : boxes) {
        box->click();
        c.*line = 1;
        EXPECT_EQ(cfg(), c.bytes()) << box->objectName().toStdString();
    }
    // Checking hover select here also sets the stored hoverSelectSaved; unchecking later clears it
    // together with the value in effect.
    EXPECT_TRUE(form->Cfg().hoverSelectSaved);
    // Auto show/hide from here leaves the menu item and its timer alone.
    EXPECT_FALSE(form->Model().modes().autoShowHide);
    EXPECT_FALSE(control<QTimer>(*form, "Timer2")->isActive());
    f.Check3->click();
    c.hover = 0;
    EXPECT_EQ(cfg(), c.bytes());
    EXPECT_FALSE(form->Cfg().hoverSelect || form->Cfg().hoverSelectSaved);
}

// The file changed by hand while the program runs: a change here writes
// its own line and keeps the lines changed outside, even over several
// changes, while the same setting changed on both sides takes this one.
TEST_F(Form2Test, ALineChangedOutsideSurvivesAChangeHere) {
    // The file is rewritten behind the open window with other paths and with quick and page set.
    // Each change here must write only its own line over what is now on disk.
    Form2& f = open();
    Cfg c;
    c.paths = "/srv/tools;Desktop";
    c.quick = 1;
    c.page = 1;
    writeFile("Brennomix.cfg", c.bytes());
    // Hide was off on both sides, so only its line changes, and the outside paths, quick and page
    // survive.
    f.Check4->click();
    c.hide = 1;
    EXPECT_EQ(cfg(), c.bytes());
    // Check6 still shows quick as off, so the click turns it on, the value the outside edit
    // already had; the file stays the same.
    f.Check6->click();
    c.quick = 1;
    EXPECT_EQ(cfg(), c.bytes());
    f.Check5->click();  // shown unchecked: checked here as outside
    EXPECT_EQ(cfg(), c.bytes());
    // A second click turns page off here, and this side's value wins.
    f.Check5->click();
    c.page = 0;
    EXPECT_EQ(cfg(), c.bytes());
    // Gone meanwhile: written whole from the settings.
    QFile::remove(path("Brennomix.cfg"));
    f.Check2->click();
    // A fresh Cfg and not c: the outside paths and page went with the file, so the whole file is
    // the window's own settings, with window2Mouse, hide and quick on.
    Cfg now;
    now.window2Mouse = now.hide = now.quick = 1;
    EXPECT_EQ(cfg(), now.bytes());
}

// hoverSelect is the value in effect and hoverSelectSaved the stored one. The box shows the first,
// and opening the window leaves the stored value as it was read.
TEST_F(Form2Test, HoverSelectShowsWhatIsInEffect) {
    Cfg c;
    c.hover = 1;
    writeFile("Brennomix.cfg", c.bytes());
    writeList("Brennomix", {"one\tone.exe"});
    start();
    form->Cfg().hoverSelect = false;  // as a long list leaves it
    form->mnuHelp_Click();
    EXPECT_FALSE(form->Settings()->Check3->isChecked());
    EXPECT_TRUE(form->Cfg().hoverSelectSaved);
}

// Index 3 of the position list shows the sidebar and checks the menu item, and index 0 hides both;
// the chosen index is what the SideBar line stores.
TEST_F(Form2Test, PositionListShowsAndHidesTheSidebar) {
    Form2& f = open();
    Cfg c;
    EXPECT_EQ(cfg(), c.bytes());
    f.Combo1->setCurrentIndex(3);
    EXPECT_TRUE(form->SidebarShown());
    EXPECT_TRUE(control<QAction>(*form, "mnuSideBar")->isChecked());
    c.sidebar = 3;
    EXPECT_EQ(cfg(), c.bytes());
    f.Combo1->setCurrentIndex(0);
    EXPECT_FALSE(form->SidebarShown());
    EXPECT_FALSE(control<QAction>(*form, "mnuSideBar")->isChecked());
    c.sidebar = 0;
    EXPECT_EQ(cfg(), c.bytes());
    EXPECT_EQ(form->Cfg().sidebarPosition, 0);
}

// The prompt's last field carries the current letter K. The typed "a" becomes 'A' in the settings
// and the stored line, leads to a grab of code 65, and comes with exactly one release of the old
// key.
TEST_F(Form2Test, HotkeyLetterIsStoredAndGrabbedAtOnce) {
    Form2& f = open();
    ASSERT_TRUE(form->Model().modes().resident);
    plat.calls.clear();
    dlg.inputs = {"a"};
    f.Command1->click();
    EXPECT_TRUE(dlg.shown.first().startsWith(
        "input||The letter you choose will activate Brennomix when it is resident in the system "
        "tray.\r\nSelect a letter so you can call the program quickly\r\nCancel removes "
        "HotKey!|K"));
    EXPECT_EQ(dlg.messages(), QStringList{"New shortcut (Super+a) set."});
    EXPECT_EQ(form->Cfg().hotkeyCode, 'A');
    Cfg c;
    c.hotkey = "A";
    EXPECT_EQ(cfg(), c.bytes());
    // Still resident, with the new letter in place of the old one.
    EXPECT_TRUE(form->Model().modes().resident);
    EXPECT_EQ(plat.callsStartingWith("grabHotkey"), QStringList{"grabHotkey|65"});
    EXPECT_EQ(plat.callsStartingWith("releaseHotkey").size(), 1);
    form->hide();
    emit plat.hotkeyPressed('A');
    EXPECT_TRUE(form->isVisible());
}

// Two answers, each refused with its own message: two characters, and a single character that has
// no key. Neither changes the letter, the file or the grabs.
TEST_F(Form2Test, HotkeyInputRefusesMoreThanOneCharacterOrOneWithNoKey) {
    Form2& f = open();
    const QByteArray before = cfg();
    plat.calls.clear();
    dlg.inputs = {"ab", QString::fromUtf8("\xe2\x82\xac")};
    f.Command1->click();
    f.Command1->click();
    ASSERT_EQ(dlg.messages().size(), 2);
    EXPECT_EQ(dlg.messages()[0], "Only one letter or number please.");
    EXPECT_TRUE(
        dlg.messages()[1].startsWith(QString::fromUtf8("There is no key for \"\xe2\x82\xac\"")));
    EXPECT_EQ(form->Cfg().hotkeyCode, 'K');
    EXPECT_EQ(cfg(), before);
    EXPECT_TRUE(plat.callsStartingWith("grabHotkey").isEmpty());
}

// "Cancel removes HotKey!", says the prompt: Cancel and an empty answer
// both clear the letter, write it as nothing, and let the key go.
TEST_F(Form2Test, CancelOrAnEmptyAnswerClearsTheHotkeyAndReleasesIt) {
    Form2& f = open();
    plat.calls.clear();
    // std::nullopt scripts a cancelled input box.
    dlg.inputs = {std::nullopt};
    f.Command1->click();
    EXPECT_EQ(form->Cfg().hotkeyCode, 0);
    Cfg c;
    c.hotkey = "";
    EXPECT_EQ(cfg(), c.bytes());
    EXPECT_EQ(plat.callsStartingWith("releaseHotkey").size(), 1);
    EXPECT_TRUE(dlg.messages().isEmpty());
    // Read back, the empty value is no hotkey.
    form->Load_Cfg();
    EXPECT_EQ(form->Cfg().hotkeyCode, 0);

    // The second round sets j and then answers with an empty string. The record is cleared in
    // between, so only the empty answer's release is counted.
    dlg.inputs = {QString("j"), QString("")};
    f.Command1->click();
    plat.calls.clear();
    f.Command1->click();
    EXPECT_EQ(form->Cfg().hotkeyCode, 0);
    EXPECT_EQ(cfg(), c.bytes());
    EXPECT_EQ(plat.callsStartingWith("releaseHotkey").size(), 1);
}

// mnuTray_Click leaves the program not resident; choosing a hotkey makes it resident again and
// grabs code 55 for '7'.
TEST_F(Form2Test, HotkeyWhileNotResidentMakesTheProgramResident) {
    Form2& f = open();
    form->mnuTray_Click();
    ASSERT_FALSE(form->Model().modes().resident);
    dlg.inputs = {"7"};
    f.Command1->click();
    EXPECT_TRUE(form->Model().modes().resident);
    EXPECT_EQ(plat.callsStartingWith("grabHotkey").last(), "grabHotkey|55");
}

// Three picks: the same folder twice is appended twice, and the empty name of the third is a
// cancel that adds nothing. Adding a folder removes the saved index file and marks the index as
// not loaded.
TEST_F(Form2Test, SearchFoldersAreAppendedEvenTwiceAndMakeTheIndexStale) {
    Form2& f = open();
    writeFile("FsSearch.txt", "old\told\t/old/\r\n");
    // Loading the index and marking it loaded first makes the change to stale visible.
    form->LoadFsIndex();
    form->Search().setFsIndexLoaded(true);
    dlg.fileNames = {"/srv/share", "/srv/share", ""};
    f.Command3->click();
    f.Command3->click();
    f.Command3->click();  // cancelled
    EXPECT_EQ(form->Cfg().fsSearchPaths, "Desktop;My Documents;Start Menu;/srv/share;/srv/share");
    Cfg c;
    c.paths = "Desktop;My Documents;Start Menu;/srv/share;/srv/share";
    EXPECT_EQ(cfg(), c.bytes());
    EXPECT_EQ(dlg.messages(), (QStringList{"'/srv/share' added.", "'/srv/share' added."}));
    // The next file-system search walks the folders, the new one included.
    EXPECT_FALSE(QFile::exists(path("FsSearch.txt")));
    EXPECT_FALSE(form->Search().fsIndexLoaded());
}

// The empty setting (the default folders) keeps them when one is added; a
// folder with ";" in its name would split the setting and is refused.
TEST_F(Form2Test, AnAddedSearchFolderKeepsTheDefaultsAndOneWithASemicolonIsRefused) {
    // An empty paths line means the default folders. The first pick contains a semicolon and is
    // refused with one message, leaving the file unchanged. The second is appended after the three
    // defaults, now written out.
    Cfg c;
    c.paths = "";
    Form2& f = open(c);
    dlg.fileNames = {"/srv/a;b", "/srv/share"};
    f.Command3->click();
    EXPECT_EQ(cfg(), c.bytes());
    EXPECT_EQ(dlg.messages().size(), 1);
    f.Command3->click();
    EXPECT_EQ(form->Cfg().fsSearchPaths, "Desktop;My Documents;Start Menu;/srv/share");
}

// The edit is written before the button is pressed, as if the user saved while the message waited.
// Pressing OK then reloads it, and the window closes.
TEST_F(Form2Test, ManualEditOpensTheEditorThenReloadsAndCloses) {
    Form2& f = open();
    // The user's edit, saved while the message waits.
    Cfg edited;
    edited.quick = 1;
    edited.hotkey = "Z";
    writeFile("Brennomix.cfg", edited.bytes());
    f.Command4->click();
    // The window closes itself after the reload, so deferred deletes are flushed before Settings()
    // is checked.
    closed();
    const QStringList starts = plat.callsStartingWith("startCommandLine");
    ASSERT_EQ(starts.size(), 1);
    // The single started command line must split back into the editor and the settings path, so
    // the quoting of that path is checked too.
    const QString line = starts[0].section('|', 1, 1);
    EXPECT_EQ(commandline::split(line), (QStringList{"notepad", path("Brennomix.cfg")}));
    EXPECT_EQ(dlg.messages(), QStringList{"Press OK after you save and close the configuration, "
                                          "so it can be reloaded."});
    EXPECT_TRUE(form->Cfg().quickSearch);
    EXPECT_EQ(form->Cfg().hotkeyCode, 'Z');
    EXPECT_EQ(form->Settings(), nullptr);
}

TEST_F(Form2Test, StartAtLoginWritesAndRemovesOnlyItsEntry) {
    QDir().mkpath(plat.autostart);
    QFile other(plat.autostart + "/other.desktop");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Desktop Entry]\n");
    other.close();
    // A program path with a space must be quoted in the entry's Exec line.
    plat.program = "/opt/My Tools/brennomix";
    Form2& f = open();
    EXPECT_FALSE(f.Check1->isChecked());
    f.Check1->click();
    QFile entry(plat.autostart + "/Brennomix.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("\nExec=\"/opt/My Tools/brennomix\" /resident\n"));
    entry.close();
    // Shown checked when opened again; loading writes nothing.
    escapeOn(f.Check1);
    plat.calls.clear();
    form->mnuHelp_Click();
    EXPECT_TRUE(form->Settings()->Check1->isChecked());
    EXPECT_TRUE(plat.callsStartingWith("writeUserFile").isEmpty());
    form->Settings()->Check1->click();
    EXPECT_FALSE(QFile::exists(plat.autostart + "/Brennomix.desktop"));
    EXPECT_EQ(QDir(plat.autostart).entryList(QDir::Files), QStringList{"other.desktop"});
    // Unchecking with no entry does nothing.
    form->Settings()->Check1->click();
    // The click before created the entry again. Removing it by hand leaves the box checked with no
    // file, so the next click must neither remove anything nor show a message.
    plat.calls.clear();
    QFile::remove(plat.autostart + "/Brennomix.desktop");
    form->Settings()->Check1->click();
    EXPECT_TRUE(plat.callsStartingWith("removeUserFile").isEmpty());
    EXPECT_TRUE(dlg.messages().isEmpty());
}

// The settings window needs no main window: what it changes reaches the
// launcher only through the settings host.
class RecordingHost : public SettingsHost {
public:
    // The host's settings, which the window reads and changes directly.
    Config cfg;
    QString folder;
    // Names each side effect in call order; the host case compares the whole list.
    QStringList calls;
    Config& Cfg() override { return cfg; }
    const QString& AppPath() const override { return folder; }
    void Load_Cfg() override { calls << "Load_Cfg"; }
    void Write_Cfg() override { calls << "Write_Cfg"; }
    double TwipsPerPixelX() override { return 15; }
    double TwipsPerPixelY() override { return 15; }
    void SetResident(bool on) override { calls << (on ? "SetResident 1" : "SetResident 0"); }
    void GrabHotkey() override { calls << "GrabHotkey"; }
    void sidebarSet() override { calls << "sidebarSet"; }
    void HideSidebar() override { calls << "HideSidebar"; }
    void sCut() override { calls << "sCut"; }
    // A fixed program name for the entries the window writes.
    QString EntryProgram() override { return "brennomix"; }
    void FsIndexStale() override { calls << "FsIndexStale"; }
    void SettingsClosed() override { calls << "SettingsClosed"; }
};

// The window is built from the host, the fake platform and the fake dialogs alone, and Form_Load
// is called by hand.
TEST(Form2Host, SettingsReachTheLauncherThroughTheHostAlone) {
    FakePlatform plat;
    FakeDialogs dlg;
    RecordingHost host;
    host.cfg.sidebarPosition = 1;
    auto* f = new Form2(host, plat, dlg);
    f->Form_Load();
    // Filling the boxes in places the sidebar and writes nothing.
    EXPECT_EQ(f->Combo1->currentIndex(), 1);
    EXPECT_EQ(host.calls, QStringList{"sidebarSet"});
    host.calls.clear();

    // Moving from 1 to 0 hides the sidebar and writes, and moving to 3 places it and writes. The
    // hotkey then writes once more, makes the program resident and grabs.
    f->Combo1->setCurrentIndex(0);
    f->Combo1->setCurrentIndex(3);
    EXPECT_EQ(host.cfg.sidebarPosition, 3);
    dlg.inputs = {QString("j")};
    f->Command1_Click();
    EXPECT_EQ(host.cfg.hotkeyCode, 'J');
    // close() deletes later; flushing deferred deletes makes SettingsClosed the last recorded
    // call.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.calls,
              (QStringList{"HideSidebar", "Write_Cfg", "sidebarSet", "Write_Cfg", "Write_Cfg",
                           "SetResident 1", "GrabHotkey", "SettingsClosed"}));
}

// A screen reader names every control the keyboard reaches, and calls the
// window a dialog.
TEST_F(Form2Test, EveryControlTheKeyboardReachesHasAName) {
    Form2& f = open();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&f)->role(), QAccessible::Dialog);
    int reached = 0;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        // Only direct children with tab focus count: the controls the keyboard reaches within the
        // window.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->parentWidget() != &f) continue;
        ++reached;
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
            << w->objectName().toStdString();
    }
    // At least 14, so the loop cannot pass by finding no controls.
    EXPECT_GE(reached, 14);
}

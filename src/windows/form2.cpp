/*
 * Builds and runs the settings-and-help dialog. The constructor places every control in twips,
 * turns them into pixels with the main window's twips-per-pixel, and connects each box, the list
 * and the buttons to a handler. Form_Load copies the main window's Config into the controls. Each
 * handler writes its control back into main_.Cfg() and saves through WriteCfg, and the sidebar
 * list and hotkey button also call into the main window. Escape is caught by an event filter on
 * the form and on every control, and it closes the dialog. closeEvent tells the main window the
 * settings are closed, and it does this only once.
 */
#include "windows/form2.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <cmath>

#include "core/effects/dialogs.h"
#include "core/lists/config.h"
#include "core/run/commandline.h"
#include "core/search/fsindex.h"
#include "core/settings/helptext.h"
#include "core/settings/hotkeyanswer.h"
#include "core/settings/shortcutfiles.h"
#include "platform/platform.h"
#include "windows/settingshost.h"

Form2::Form2(SettingsHost& main, Platform& platform, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main),
      plat_(platform),
      dlg_(dialogs) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Help"));
    // Qt deletes this widget once it has closed, so nothing may use the object after close()
    // returns to the event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls keep their places in twips; a condensed face (where the
    // desktop has one) keeps their captions inside them.
    QFont f = font();
    f.setPointSize(8);
    f.setStretch(QFont::Condensed);
    setFont(f);

    const double tx = main_.TwipsPerPixelX(), ty = main_.TwipsPerPixelY();
    auto place = [&](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        // Each twip value is divided by twips per pixel and rounded: at 15 twips per pixel,
        // Text1's left of 120 becomes 8 px and its width of 7215 becomes 481 px.
        w->setGeometry(int(std::lround(left / tx)), int(std::lround(top / ty)),
                       int(std::lround(width / tx)), int(std::lround(height / ty)));
        // The filter is installed on every control so that an Escape released in whichever control
        // has focus reaches eventFilter.
        w->installEventFilter(this);
    };
    auto button = [&](const char* name, const char* caption, int left, int top, int width,
                      int height) {
        auto* b = new QPushButton(tr(caption), this);
        place(b, name, left, top, width, height);
        return b;
    };
    auto check = [&](const char* name, const char* caption, int left, int top, int width,
                     int height) {
        auto* c = new QCheckBox(tr(caption), this);
        place(c, name, left, top, width, height);
        return c;
    };

    // Created in tab order.
    Text1 = new QPlainTextEdit(this);
    place(Text1, "Text1", 120, 1680, 7215, 3960);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // f still holds the 8-point size; only the help text goes back to the normal width, while the
    // controls made after it take the form's condensed font.
    f.setStretch(QFont::Unstretched);
    Text1->setFont(f);
    Command1 = button("Command1", QT_TR_NOOP("Set &Hotkey"), 120, 120, 1095, 375);
    Command2 = button("Command2", QT_TR_NOOP("&Make menu shortcut"), 1320, 120, 2295, 375);
    Command3 = button("Command3", QT_TR_NOOP("Add &path to FS search"), 3720, 120, 1935, 375);
    Command4 = button("Command4", QT_TR_NOOP("Manual &edit of .cfg"), 5760, 120, 1575, 375);
    Check1 = check("Check1", QT_TR_NOOP("&Start at login"), 5640, 600, 1695, 195);
    Check2 = check("Check2", QT_TR_NOOP("&Window under mouse"), 120, 600, 1935, 195);
    Check3 = check("Check3", QT_TR_NOOP("H&over select"), 2040, 600, 1215, 195);
    Check4 = check("Check4", QT_TR_NOOP("Hi&de when called (if visible)"), 3360, 600, 2295, 195);
    Check5 = check("Check5", QT_TR_NOOP("&Use Page Up/Down as arrows"), 120, 840, 2655, 255);
    Combo1 = new QComboBox(this);
    place(Combo1, "Combo1", 6240, 840, 1095, 315);
    Combo1->addItems({tr("None"), tr("Top"), tr("Left"), tr("Right"), tr("Bottom")});
    // No item is chosen until Form_Load sets the saved position; Combo1_Click is not connected
    // yet, so this changes nothing else.
    Combo1->setCurrentIndex(-1);
    Label1 = new QLabel(tr("SideBar Position:"), this);
    place(Label1, "Label1", 4850, 900, 1335, 255);
    // The list is named by its label, the text box by what it holds.
    Label1->setBuddy(Combo1);
    Text1->setAccessibleName(tr("Help"));
    Check6 = check("Check6", QT_TR_NOOP("Quick Search"), 3360, 800, 1455, 255);
    Check7 = check("Check7", QT_TR_NOOP("Auto Show/Hide"), 3360, 1060, 1695, 195);
    Command5 = button("Command5", QT_TR_NOOP("Get latest verion"), 120, 1200, 1575, 375);
    // Enabled only when a homepage is known; Command5_Click checks it again before opening
    // anything.
    Command5->setEnabled(!helptext::homepage().isEmpty());

    QWidget* order[] = {Text1,  Command1, Command2, Command3, Command4, Check1, Check2,
                        Check3, Check4,   Check5,   Combo1,   Check6,   Check7, Command5};
    // Each neighbouring pair is chained, so 14 widgets take 13 calls, in the order of the array.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    // The form is fixed at 7425 by 5655 twips, which is 495 by 377 px at 15 twips per pixel.
    setFixedSize(int(std::lround(7425 / tx)), int(std::lround(5655 / ty)));
    // The filter also goes on the form itself, for a key released while no child holds focus.
    installEventFilter(this);

    connect(Check1, &QCheckBox::toggled, this, &Form2::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &Form2::Check2_Click);
    connect(Check3, &QCheckBox::toggled, this, &Form2::Check3_Click);
    connect(Check4, &QCheckBox::toggled, this, &Form2::Check4_Click);
    connect(Check5, &QCheckBox::toggled, this, &Form2::Check5_Click);
    connect(Check6, &QCheckBox::toggled, this, &Form2::Check6_Click);
    connect(Check7, &QCheckBox::toggled, this, &Form2::Check7_Click);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form2::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form2::Command5_Click);
}

// Setting a box or the list runs its rule as a user's change would; the
// autostart box acts only once the window is shown.
void Form2::Form_Load() {
    // Showing the settings is no change to them: nothing is written.
    loading_ = true;
    const Config& cfg = main_.Cfg();
    // Both boxes start out unchecked, so only a true setting needs a toggle here.
    if (cfg.quickSearch) Check6->setChecked(true);
    if (cfg.autoShowHide) Check7->setChecked(true);
    Text1->setPlainText(helptext::text(helptext::version(), helptext::homepage()));
    Check2->setChecked(cfg.window2Mouse);
    // Shows what is in effect: a long list switches hover selection off.
    Check3->setChecked(cfg.hoverSelect);
    Check4->setChecked(cfg.hideWhenRecalled);
    Check5->setChecked(cfg.pageKeysAsArrows);
    // sidebarPosition serves as the index of None, Top, Left, Right or Bottom. Setting it fires
    // Combo1_Click, which shows or hides the sidebar even while loading; only the save is skipped.
    Combo1->setCurrentIndex(cfg.sidebarPosition);
    // Check1_Click acts only while the dialog is visible, so when this runs before the dialog is
    // shown it only reflects whether the autostart file exists.
    if (plat_.fileExists(StartupShortcutPath())) Check1->setChecked(true);
    loading_ = false;
}

void Form2::WriteCfg() {
    if (!loading_) main_.Write_Cfg();
}

void Form2::Form_KeyUp(int& KeyCode, int) {
    // 27 is the code eventFilter passes for Escape.
    if (KeyCode == 27) close();
}

void Form2::Form_Unload() {
    main_.SettingsClosed();
}

void Form2::closeEvent(QCloseEvent* e) {
    // unloaded_ makes SettingsClosed run only once even if more than one close event arrives.
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    e->accept();
}

bool Form2::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Repeated releases from a held key are ignored. The event is consumed so the control with
        // focus never sees it.
        if (ke->key() == Qt::Key_Escape && !ke->isAutoRepeat()) {
            int code = 27;
            Form_KeyUp(code, 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

QString Form2::StartupShortcutPath() {
    return plat_.userFolder(Platform::UserFolder::Autostart) + u'/' +
           QString::fromLatin1(shortcutfiles::kFileName);
}

void Form2::Check1_Click() {
    // toggled also fires for setChecked calls made in code, which is why a hidden dialog is
    // ignored here.
    if (!isVisible()) return;
    if (value(Check1) == 1)
        CreateStartupShortcut();
    else
        RemoveStartupShortcut();
}

void Form2::Check2_Click() {
    main_.Cfg().window2Mouse = value(Check2) == 1;
    WriteCfg();
}

void Form2::Check3_Click() {
    main_.Cfg().hoverSelect = value(Check3) == 1;
    // Both values are set because the main window's overflow check switches hoverSelect off for a
    // long list and turns it back on from hoverSelectSaved once the list fits.
    main_.Cfg().hoverSelectSaved = value(Check3) == 1;
    WriteCfg();
}

void Form2::Check4_Click() {
    main_.Cfg().hideWhenRecalled = value(Check4) == 1;
    WriteCfg();
}

void Form2::Check5_Click() {
    main_.Cfg().pageKeysAsArrows = value(Check5) == 1;
    WriteCfg();
}

void Form2::Check6_Click() {
    main_.Cfg().quickSearch = value(Check6) == 1;
    WriteCfg();
}

// The menu item and the auto-hide timer stay as they are; the sidebar
// reads the setting at its next touch.
void Form2::Check7_Click() {
    main_.Cfg().autoShowHide = value(Check7) == 1;
    WriteCfg();
}

void Form2::Combo1_Click() {
    // An index of -1 (nothing chosen) is stored as 0, the same as None.
    main_.Cfg().sidebarPosition = Combo1->currentIndex() < 0 ? 0 : Combo1->currentIndex();
    // Hiding or placing takes effect at once, before the setting is written.
    if (main_.Cfg().sidebarPosition < 1) {
        main_.HideSidebar();
    } else {
        main_.sidebarSet();
    }
    WriteCfg();
}

void Form2::Command1_Click() {
    Config& cfg = main_.Cfg();
    const std::optional<QString> given = dlg_.input(
        tr("The letter you choose will activate Brennomix when it is resident in the "
           "system tray.\r\nSelect a letter so you can call the program "
           "quickly\r\nCancel removes HotKey!"),
        QString(), cfg.hotkeyCode ? QString(QChar(char16_t(cfg.hotkeyCode))) : QString());
    const hotkeyanswer::Answer answer = hotkeyanswer::read(given);
    // Any answer that is neither TooLong nor Remove carries the key in answer.code.
    if (answer.kind == hotkeyanswer::Answer::Kind::TooLong) {
        dlg_.message(tr("Only one letter or number please."));
        return;
    }
    if (answer.kind == hotkeyanswer::Answer::Kind::Remove) {
        cfg.hotkeyCode = 0;
        WriteCfg();
        // With a code of 0, GrabHotkey releases any hotkey it holds and then returns.
        main_.GrabHotkey();
        return;
    }
    const QString typed = *given;
    const int code = answer.code;
    // A character no key types could never be pressed.
    if (!plat_.hasKeyFor(code)) {
        dlg_.message(tr("There is no key for \"%1\" on this keyboard. Choose another "
                        "letter or number.")
                         .arg(typed));
        return;
    }
    // The message appears before the grab, so GrabHotkey may follow it with its own message that
    // the key is taken.
    dlg_.message(tr("New shortcut (%1) set.").arg(QStringLiteral("Super+") + typed));
    cfg.hotkeyCode = code;
    WriteCfg();
    // SetResident(true) makes a tray icon if there is none. GrabHotkey then swaps the old grab for
    // the new letter, and does nothing if that letter is already held.
    main_.SetResident(true);
    main_.GrabHotkey();
}

void Form2::Command2_Click() {
    main_.sCut();
}

void Form2::Command3_Click() {
    const QString chosen = dlg_.folderName(tr("Add path to FS search"), QDir::homePath());
    // Only the text before the first NUL character is used as the folder.
    const QString path = chosen.section(QChar(u'\0'), 0, 0);
    if (path.isEmpty()) return;
    // The rule is about the ";" separator that the settings file uses between folders.
    if (!fsindex::fitsSearchSetting(path)) {
        dlg_.message(tr("'%1' cannot be searched: the settings file separates "
                        "folders with \";\", so a folder whose name holds one "
                        "cannot be added.")
                         .arg(path));
        return;
    }
    main_.Cfg().fsSearchPaths = fsindex::withSearchFolder(main_.Cfg().fsSearchPaths, path);
    WriteCfg();
    // The main window is told the index no longer matches, after the new list of folders has been
    // saved.
    main_.FsIndexStale();
    dlg_.message(tr("'%1' added.").arg(path));
}

// The editor does not block: the message holds the reload until the user
// has saved.
void Form2::Command4_Click() {
    const QString path = main_.AppPath() + u'/' + QString::fromLatin1(configfile::kFileName);
    // The path is quoted so that a folder with spaces still reaches the editor as one argument.
    plat_.startCommandLine(QStringLiteral("notepad ") + commandline::quote(path), 1);
    dlg_.message(
        tr("Press OK after you save and close the configuration, so it can be "
           "reloaded."));
    // The configuration is read again only after the user has dismissed the message, and then the
    // dialog closes.
    main_.Load_Cfg();
    close();
}

void Form2::Command5_Click() {
    const QString home = helptext::homepage();
    if (!home.isEmpty()) plat_.shellExecute(home, QString(), QString());
}

void Form2::CreateStartupShortcut() {
    QString error;
    const QString text = shortcutfiles::autostartEntry(main_.EntryProgram());
    // On failure the message gives the reason, and the box is unchecked with its signals blocked
    // so Check1_Click does not run RemoveStartupShortcut.
    if (!plat_.writeUserFile(StartupShortcutPath(), text.toUtf8(), &error)) {
        dlg_.message(
            tr("Could not create the autostart entry %1\r\n%2").arg(StartupShortcutPath(), error));
        const QSignalBlocker block(Check1);
        Check1->setChecked(false);
    }
}

void Form2::RemoveStartupShortcut() {
    const QString path = StartupShortcutPath();
    // A file that is already missing counts as removed. On a failed delete the box is checked
    // again without firing its handler.
    if (plat_.fileExists(path) && !plat_.removeUserFile(path)) {
        dlg_.message(tr("Could not remove the autostart entry %1").arg(path));
        const QSignalBlocker block(Check1);
        Check1->setChecked(true);
    }
}

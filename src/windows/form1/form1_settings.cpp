#include "core/app/failures.h"
#include "core/effects/dialogs.h"
#include "core/settings/installentries.h"
#include "core/settings/keycombination.h"
#include "core/settings/shortcutfiles.h"
#include "platform/platform.h"
#include "windows/form1/form1.h"
#include "windows/form2.h"

InstallEntries Form1::installEntries() {
    return InstallEntries(plat_, plat_);
}

QString Form1::EntryProgram() {
    return installEntries().entryProgram();
}

// The menu entry that starts the launcher and keeps a keyboard shortcut;
// the running launcher grabs that shortcut itself and takes it as a recall.
void Form1::sCut() {
    const QString answer =
        dlg_.input(tr("You have chosen the /install option.\r\n"
                      "This will place a shortcut to Brennomix in the desktop's menu.\r\n"
                      "Select a keyboard shortcut so you can call the program quickly\r\n"
                      "examples:\r\n"
                      "CTRL+ALT+A, CTRL+A, CTRL+SHIFT+A, ALT+A."),
                   QString(), QStringLiteral("CTRL+ALT+A"))
            .value_or(QString());
    if (answer.isEmpty()) return;
    const QString keyText = answer.toUpper();
    const std::optional<KeyCombination> keys = keycombination::parse(keyText);
    if (!keys) {
        dlg_.message(tr("\"%1\" is not a keyboard shortcut. Use one or more of CTRL, "
                        "ALT and SHIFT with a key, for example CTRL+ALT+A.")
                         .arg(keyText));
        return;
    }
    // A shortcut another program holds would never reach the launcher; the
    // attempt let go of the one grabbed before, which is taken up again.
    if (!GrabInstallShortcut(keyText)) {
        GrabInstallShortcut();
        return;
    }
    QString error;
    InstallEntries entries = installEntries();
    if (!entries.writeMenuEntry(keyText, &error)) {
        dlg_.message(
            tr("Could not create the shortcut %1\r\n%2").arg(entries.menuEntryPath(), error));
        return;
    }
    dlg_.message(tr("Shortcut created"));
}

// Entries a copy since removed wrote would start nothing: they are written
// again for this one, and what could not be written is logged.
void Form1::RefreshOwnEntries() {
    for (const QString& failure : installEntries().refreshOwnEntries())
        qCWarning(lcFailures) << "could not write again" << failure;
}

bool Form1::GrabInstallShortcut(const QString& text) {
    const QString keyText =
        (text.isEmpty() ? shortcutfiles::keyTextOf(installEntries().menuEntryText()) : text)
            .toUpper();
    if (keyText.isEmpty() || keyText == grabbedShortcut_) return true;
    const std::optional<KeyCombination> keys = keycombination::parse(keyText);
    if (!keys) return false;
    switch (plat_.grabKeyCombination(*keys)) {
        case Platform::HotkeyResult::Grabbed:
            grabbedShortcut_ = keyText;
            connect(&plat_, &Platform::keyCombinationPressed, this, &Form1::InstallShortcutPressed,
                    Qt::UniqueConnection);
            return true;
        case Platform::HotkeyResult::Taken:
            grabbedShortcut_.clear();
            dlg_.message(tr("Shortcut (%1) already taken by another application").arg(keyText));
            return false;
        case Platform::HotkeyResult::Unavailable:
            break;
    }
    return true;
}

void Form1::InstallShortcutPressed() {
    HotkeyPressed(config_.hotkeyCode);
}

Form2* Form1::Settings() const {
    return form2_;
}

void Form1::ShowSettings() {
    if (!form2_) {
        // A window of its own, not the main window's child: it stays open
        // while the main window hides, and it goes with the main window.
        form2_ = new Form2(*this, plat_, dlg_);
        connect(this, &QObject::destroyed, form2_, [f = form2_.data()] { delete f; });
        form2_->Form_Load();
    }
    form2_->show();
    form2_->raise();
    plat_.activateWindow(form2_);
}

void Form1::SettingsClosed() {
    plat_.setTopmost(this, true);
}

/*
 * Loads and saves the settings file in the program folder, with cfgGuard_ recording the status of
 * every read and the last lines written. Load_Cfg applies the file only when it was read without
 * error, and then records the lines the current settings produce as its baseline. Write_Cfg reads
 * the file again and asks the guard whether it may write. When allowed, it writes the guard's
 * merge of the current settings with what is on disk, and on success that becomes the new
 * baseline.
 */
#include "core/effects/dialogs.h"
#include "core/lists/config.h"
#include "core/lists/textfile.h"
#include "windows/form1/form1.h"

namespace {
QString configPath(const QString& folder) {
    return folder + u'/' + QString::fromLatin1(configfile::kFileName);
}
}  // namespace

void Form1::Load_Cfg() {
    QStringList lines;
    const textfile::ReadStatus read =
        textfile::readLines(configPath(appPath_), lines, configfile::kMaxFileSize);
    cfgGuard_.afterRead(read);
    if (read == textfile::ReadStatus::Ok) {
        const configfile::Effects fx = configfile::apply(lines, config_);
        if (fx.showSidebar) sidebarSet();
        model_.modes().autoShowHide = fx.autoShowHide;
        drawRunModes();
        if (fx.autoShowHide) Timer2->start();
    }
    // Runs whether or not the file was read, so after a failed read it copies the value config_
    // already held.
    config_.hoverSelectSaved = config_.hoverSelect;
    cfgGuard_.remember(configfile::lines(config_, SidebarShown()));
}

void Form1::Write_Cfg() {
    // Read again first: the file may have been changed by hand meanwhile.
    QStringList onDisk;
    const textfile::ReadStatus read =
        textfile::readLines(configPath(appPath_), onDisk, configfile::kMaxFileSize);
    cfgGuard_.afterRead(read);
    bool tell = false;
    // mayWrite sets tell. The user is warned only when tell is set, so a refused write can stay
    // silent.
    if (!cfgGuard_.mayWrite(tell)) {
        if (tell)
            dlg_.message(tr("The settings file %1 could not be read, so it is not "
                            "written over: changed settings last until the program "
                            "ends.")
                             .arg(configPath(appPath_)));
        return;
    }
    const QStringList mine = configfile::lines(config_, SidebarShown());
    QString error;
    if (textfile::writeLines(configPath(appPath_), cfgGuard_.merged(mine, onDisk), &error)) {
        // The baseline moves only after a successful write. A failed write keeps the old one for
        // the next merge.
        cfgGuard_.remember(mine);
    } else {
        dlg_.message(
            tr("Could not save the settings file %1\r\n%2").arg(configPath(appPath_), error));
    }
}

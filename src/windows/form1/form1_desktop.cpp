#include <QLocale>
#include <QPointer>

#include "core/desktop/starttime.h"
#include "core/effects/dialogs.h"
#include "platform/platform.h"
#include "windows/form1/form1.h"
#include "windows/trayicon.h"

void Form1::UpdateDateAndStartTime() {
    PlaceDateLine();
    const starttime::Texts texts =
        starttime::texts(plat_.currentDateTime(), plat_.uptimeMs(), QLocale::system());
    Browse->setToolTip(texts.browseTip);
    mDate->setText(texts.dateLine);
    if (model_.modes().resident && t) {
        t->SetTooltip(texts.trayTip);
        t->Modify();
    }
}

void Form1::mnuHideIcons_Click() {
    // Where nothing can be hidden the user is told, rather than left to
    // wonder why the icons stay.
    if (!desktopIcons_.Toggle())
        dlg_.message(desktopIcons_.Hidden()
                         ? tr("The desktop icons could not be shown again.")
                         : tr("Brennomix cannot hide the icons of this desktop."));
}

void Form1::mnuMinimize_Click() {
    // The launcher leaves the screen by hiding, not with the other
    // windows: a minimised launcher would stay "shown", and the next
    // recall would have nothing to show.
    if (isVisible()) {
        hiddenFromTray_ = true;
        hide();
    }
    plat_.showDesktop();
}

void Form1::mnuHideMinimize_Click() {
    mnuHideIcons_Click();
    mnuMinimize_Click();
}

// A lock that did not happen is said: the user may be about to walk away.
void Form1::mnuLock_Click() {
    plat_.lockSession([form = QPointer<Form1>(this)](bool locked) {
        if (!locked && form) form->dlg_.message(Form1::tr("The session could not be locked."));
    });
}

void Form1::myHelp_MouseUp(int Button, int, float, float) {
    Timer2->stop();
    if (Button == 1) {
        plat_.setTopmost(this, false);
        ShowSettings();
    } else if (Button == 2) {
        CopyEntryPath();
    }
}

void Form1::mnuHelp_Click() {
    myHelp_MouseUp(1, 0, 0, 0);
}

void Form1::Label2_Click() {
    ShowPopupMenu();
}

void Form1::mDate_Click() {
    ShowPopupMenu();
}

void Form1::Label3_MouseUp(int Button, int, float, float) {
    if (Button == 1) {
        ToggleStayOpen();
        List1->setFocus();
    } else {
        mnuTray_Click();
    }
}

void Form1::Parent_MouseUp(int Button, int, float, float) {
    if (Button == 2) ShowDesktopMenu();
}

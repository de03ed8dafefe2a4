/*
 * Loads, draws and saves the launcher's lists, and switches the view into quick search. LoadList
 * hands the name to ListOpener, then DrawLoadedList resets the view and refits the window.
 * SaveList routes the editor's result through afterEdit before it gives the list focus.
 */
#include "core/app/listopener.h"
#include "core/effects/dialogs.h"
#include "core/lists/listfile.h"
#include "core/lists/textfile.h"
#include "platform/platform.h"
#include "windows/form1/form1.h"

QString Form1::LoadList(QString& name) {
    Search().List3().clear();
    // A refused open returns before the caption and view change, so the previous screen stays as
    // it was; every path returns an empty string.
    if (ListOpener(model_, dlg_, plat_).open(name) == ListOpener::Opened::Refused) return QString();
    setCaption(model_.caption());
    DrawLoadedList();
    if (isVisible() && config_.autoShowHide && Timer2->isActive()) {
        // Puts the pointer at the horizontal middle of the window, 60 pixels below its top edge.
        plat_.setCursorPos(
            QPoint(TwipsToPixels(Left() + Width() / 2, false), TwipsToPixels(Top(), true) + 60));
    }
    return QString();
}

void Form1::DrawLoadedList() {
    ResetListView();
    if (!EditableView())
        DisableEditCommands();
    else if (model_.shown().count() == 0)
        SetEmptyListCommands();
    FitWindowToList();
    UpdateDateAndStartTime();
}

bool Form1::SaveList() {
    ListEditor::Done done;
    const bool saved = editor().save(&done);
    afterEdit(done);
    if (saved && isVisible()) List1->setFocus();
    return saved;
}

bool Form1::FileExists(const QString& path) {
    return plat_.fileExists(path);
}

void Form1::StartQuickSearch() {
    // From here on the view shows results, not the list.
    model_.showResults(ViewKind::QuickSearch);
    DisableEditCommands();
    setListColor(listfile::rgb(255, 255, 208));
    Search().startQuickSearch(model_.list(), appPath_, model_.view().listStem());
    // With the quick-search setting off, the box filters the index instead.
    if (!config_.quickSearch) EnsureSearchIndex();
    showSearchBox(true);
    Text2->raise();
    Text2->setFocus();
    Text2->end(false);
}

/*
 * Resets the list view and moves between lists, asking about unsaved changes first. Back and
 * Parent stop Timer2 and load through LoadList only when AskSaveList returns true. CheckEntries
 * marks rows whose files are missing, and ToggleColumns shows or hides columns 2 onward.
 */
#include <QApplication>

#include "core/effects/dialogs.h"
#include "core/lists/listfile.h"
#include "core/run/entryrules.h"
#include "windows/form1/form1.h"

void Form1::ResetListView() {
    // In edit mode the list keeps the colour it already has.
    if (!model_.modes().editMode) setListColor(ListView::kSystemWindowColor);
    showDigits(true);
    showSearchBox(false);
    Text2->clear();
    EditList->setEnabled(true);
    Browse->setEnabled(true);
    for (QAction* a :
         {mnuBold, mnuColor, mnuRename, mnuDelete, mnuEdit, mnuOrder, mnuNew, mnuArgs, mnuBrowse})
        a->setEnabled(true);
    SetListDirty(false);
}

void Form1::ToggleColumns() {
    if (List1->HideColumnHeaders()) {
        List1->SetHideColumnHeaders(false);
        for (int c = 1; c <= ListModel::kColumns; ++c)
            List1->ListItems().SetColumnText(c, ListModel::ColumnName(c));
        // Column 1 keeps its width. Hiding sets the other columns to zero width rather than
        // removing them.
        for (int c = 2; c <= ListModel::kColumns; ++c) List1->SetColumnWidth(c, 1500);
    } else {
        List1->SetHideColumnHeaders(true);
        for (int c = 2; c <= ListModel::kColumns; ++c) List1->SetColumnWidth(c, 0);
    }
}

void Form1::mBack_Click() {
    Timer2->stop();
    if (!AskSaveList()) return;
    QString back = model_.back();
    LoadList(back);
}

void Form1::Parent_Click() {
    Timer2->stop();
    if (!AskSaveList()) return;
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    QString top = QString::fromLatin1(listfile::kTopStem);
    LoadList(top);
    List1->setFocus();
}

bool Form1::AskSaveList() {
    // Answering No clears the dirty mark and lets the caller go on, so the changes are dropped;
    // only a failed mSave_Click returns false.
    if (ListDirty() && dlg_.question(tr("List not saved. Save now?"))) {
        // In a view of search results there is no list to write.
        if (!EditableView()) {
            SetListDirty(false);
            return true;
        }
        return mSave_Click();
    }
    SetListDirty(false);
    return true;
}

void Form1::CheckEntries() {
    // Nothing is checked while a scan is running.
    if (Search().scanBusy()) return;
    mDate->setText(tr("CHECKING IF ENTRIES ARE VALID"));
    repaint();
    ShownRows& shown = model_.shown();
    for (int i = 1; i <= shown.count(); ++i) {
        shown.setCurrent(i, true);
        const QString file = shown.rows().field(i, 1);
        // Rows with an empty first field are skipped and never marked.
        if (file.isEmpty()) continue;
        if (FileExists(entryrules::fullPath(file, shown.rows().field(i, 2)))) continue;
        // The mark only shows; it reaches the file if the list is saved.
        model_.markTitle(i, QStringLiteral(" ! "));
    }
    mDate->setText(tr("IF ENTRY STARTS WITH ' ! ' THIS MEANS IT IS NOT VALID."));
}

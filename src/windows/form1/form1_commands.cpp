// One dispatch for every command, whichever way it came: a key, a menu
// item, a button or a relayed word. Commands that change the list are
// refused here outside a list read from its file.
#include "core/run/entryrules.h"
#include "platform/platform.h"
#include "windows/form1/form1.h"

// Returns at once when the model refuses the command, so each case below runs only for commands
// that model_.allows accepts. Several handlers (mnuOrder_Click, mDelete_Click, mNew_Click,
// mnuColor_Click, mnuEdit_Click) check allows again themselves, so they also refuse when a click
// calls them directly.
void Form1::Do(Command c) {
    if (!model_.allows(c)) return;
    // mode is never changed in this function, so Run always passes 0 and two further zeros to
    // RunSelection.
    int mode = 0;
    switch (c) {
        // Save and AskSave both go straight to SaveList, and its result is ignored here.
        case Command::Save:
        case Command::AskSave:
            SaveList();
            break;
        case Command::Drop:
            // A drop brings its files with it: List1_OLEDragDrop.
            break;
        case Command::Paste:
            mnuPaste_Click();
            break;
        case Command::NewSublist:
            mNew_Click();
            break;
        case Command::Rename:
            RenameEntry();
            break;
        case Command::SetColor:
            mnuColor_Click();
            break;
        case Command::Bold:
            mnuBold_Click();
            break;
        case Command::EditArguments:
            EditEntryArguments();
            break;
        case Command::Delete:
            mDelete_Click();
            break;
        // Cut runs mnuDelete_Click, which copies the entry path before deleting, so the copy is
        // made even when the delete is then refused.
        case Command::Cut:
            mnuDelete_Click();
            break;
        case Command::MoveUp:
            mUp_Click();
            break;
        case Command::MoveDown:
            mDown_Click();
            break;
        case Command::BrowseForEntry:
            mnuBrowse_Click();
            break;
        case Command::AddFromFile:
            Browse_Click();
            break;
        // A toggle: mnuOrder_Click enters edit mode when it is off and leaves it when it is on.
        case Command::EditMode:
            mnuOrder_Click();
            break;
        case Command::EditListFile:
            mnuEdit_Click();
            break;
        case Command::Run:
            RunSelection(mode, 0, 0);
            break;
        case Command::RunStayOpen:
            mRunThis_Click();
            break;
        case Command::OpenFolder:
            mnuParent_Click();
            break;
        case Command::Copy:
            CopyEntryPath();
            break;
        case Command::Editor:
            mnuEditor_Click();
            break;
        case Command::Pendix:
            mnuPendix_Click();
            break;
        case Command::Back:
            mBack_Click();
            break;
        case Command::Top:
            Parent_Click();
            break;
        case Command::QuickSearch:
            StartQuickSearch();
            break;
        case Command::FocusSearch:
            Text2->setFocus();
            break;
        case Command::FocusList:
            List1->setFocus();
            break;
        // A shown search box is closed first, and only when none is shown does this command ask to
        // close the window.
        case Command::CloseSearch:
            if (model_.searchBoxShown())
                mSearch(QStringLiteral("disable"));
            else
                CloseRequest();
            break;
        case Command::AllListsSearch:
            mSearch(QStringLiteral("all-lists"));
            break;
        case Command::FileSystemSearch:
            mSearch(QStringLiteral("searchFS"));
            break;
        // The finder is looked up with appPath_. When it is not found, the bare program name is
        // passed to shellExecute instead, and the search box's text is its argument.
        case Command::FileFinder: {
            const QString finder = plat_.findProgram(QStringLiteral("Norva.exe"), appPath_);
            plat_.shellExecute(finder.isEmpty() ? QStringLiteral("Norva.exe") : finder,
                               Text2->text(), QString());
            // Search is disabled after the start request, whatever its outcome.
            mSearch(QStringLiteral("disable"));
            break;
        }
        case Command::FileLocator: {
            // Nothing happens when the file locator is not installed.
            const QString locator = plat_.findProgram(QStringLiteral("locate32.exe"), appPath_);
            if (!locator.isEmpty())
                plat_.shellExecute(locator, Text2->text(), entryrules::folderOf(locator));
            break;
        }
        case Command::RefreshIndex:
            mnuRefresh_Click();
            break;
        case Command::RunBox:
            mnuMyRun_Click();
            break;
        case Command::RunDialog:
            ShowRunDialog();
            break;
        case Command::ContextMenu:
            ShowPopupMenu();
            break;
        case Command::StayOpen:
            ToggleStayOpen();
            break;
        case Command::Tray:
            mnuTray_Click();
            break;
        case Command::OnTop:
            mnuOnTop_Click();
            break;
        case Command::AutoShowHide:
            mnuAutoHide_Click();
            break;
        case Command::Columns:
            ToggleColumns();
            break;
        case Command::CheckEntries:
            CheckEntries();
            break;
        case Command::Help:
            // Acts as a left-button release on the help control: myHelp_MouseUp stops Timer2,
            // drops the topmost state and shows the settings.
            myHelp_MouseUp(1, 0, 0, 0);
            break;
        case Command::HideIcons:
            mnuHideIcons_Click();
            break;
        case Command::MinimizeAll:
            mnuMinimize_Click();
            break;
        case Command::ShowDesktop:
            mnuHideMinimize_Click();
            break;
        case Command::Lock:
            mnuLock_Click();
            break;
        case Command::Sidebar:
            mnuSideBar_Click();
            break;
        case Command::Hide:
            myShowWin();
            // The window is hidden only in resident mode and only when visible. Otherwise it stays
            // as myShowWin left it.
            if (model_.modes().resident && isVisible()) hide();
            break;
        case Command::Quit:
            mnuQuit_Click();
            break;
    }
}

// Editing lists in place: edit mode and its bar, the entry commands, adding
// entries from paths, drops and file pickers, entry colours, and opening
// lists and entries in a text editor.
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include "core/edit/editrules.h"
#include "core/effects/dialogs.h"
#include "core/lists/listfile.h"
#include "core/run/commandline.h"
#include "core/run/entryrules.h"
#include "platform/platform.h"
#include "windows/colordialog.h"
#include "windows/form1/form1.h"
#include "windows/listmodel.h"

namespace {

// The desktop's text editor, as the shell layer knows it.
const char* const kNotepad = "notepad";

// List background colours: kEditTint while edit mode is on, kAfterEditTint once it is left (see
// mnuOrder_Click).
constexpr std::uint32_t kEditTint = listfile::rgb(213, 193, 193);
constexpr std::uint32_t kAfterEditTint = listfile::rgb(191, 191, 191);

// Starts an editor's command words; a command line naming no program is
// reported here, a program that does not start by the platform.
void startEditor(Platform& plat, Dialogs& dlg, const QString& editor, const QString& file) {
    const QStringList words = editrules::editorCommand(editor, file);
    // An empty word list is the only failure reported here. Otherwise the words are joined back
    // into one command line and handed to startCommandLine.
    if (words.isEmpty()) {
        dlg.message(Form1::tr("The editor \"%1\" cannot be started: its command line names no "
                              "program or leaves a quote open.")
                        .arg(editor));
        return;
    }
    plat.startCommandLine(commandline::join(words), 1);
}

// Presses on the edit-mode buttons act at once and never become clicks;
// releases over Browse and drops on the list go to their handlers.
class EditEvents : public QObject {
public:
    // The form is the QObject parent, so the filter lives as long as the form. The three widget
    // pointers are told apart by identity in eventFilter.
    EditEvents(Form1& form, QWidget* editList, QWidget* endEdit, QWidget* browse)
        : QObject(&form), f_(form), editList_(editList), endEdit_(endEdit), browse_(browse) {}

protected:
    // Returning true consumes the event. Presses and releases on EditList and mEndEdit never reach
    // those buttons, so they never emit clicks.
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease: {
                // Left maps to 1, right to 2 and any other button to 4, the numbers the Form1
                // handlers test.
                const int b = button(static_cast<QMouseEvent*>(e)->button());
                const bool press = e->type() != QEvent::MouseButtonRelease;
                if (watched == editList_ || watched == endEdit_) {
                    auto* w = static_cast<QWidget*>(watched);
                    // A disabled button gets its events untouched.
                    if (!w->isEnabled()) return false;
                    // Only presses and double-clicks act. A release is swallowed with no action.
                    if (press)
                        watched == editList_ ? f_.EditList_MouseDown(b) : f_.mEndEdit_MouseDown(b);
                    return true;
                }
                // Browse is handled only on release while it is enabled. Its presses pass through
                // to the button.
                if (watched == browse_ && !press && browse_->isEnabled()) {
                    f_.Browse_MouseUp(b);
                    // Only the left button clicks; no release opens the menu.
                    return b != 1;
                }
                return false;
            }
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* d = static_cast<QDropEvent*>(e);
                // Accepted only while the model allows Drop and the data carries URLs or text.
                // Otherwise the drag is ignored. The event is consumed either way.
                if (f_.Model().allows(Command::Drop) &&
                    (d->mimeData()->hasUrls() || d->mimeData()->hasText()))
                    d->acceptProposedAction();
                else
                    d->ignore();
                return true;
            }
            case QEvent::Drop: {
                auto* d = static_cast<QDropEvent*>(e);
                const QMimeData* m = d->mimeData();
                // The URLs and text are copied by value into the lambda, which runs after this
                // handler has returned.
                const QList<QUrl> urls = m->hasUrls() ? m->urls() : QList<QUrl>();
                const QString text =
                    m->hasFormat(QStringLiteral("text/plain")) ? m->text() : QString();
                d->acceptProposedAction();
                // The program the drop came from waits until the drop is
                // done: the questions and messages of adding come after.
                QTimer::singleShot(0, &f_, [form = &f_, urls, text] {
                    // The copies are rebuilt into a fresh QMimeData. An empty part is left unset,
                    // so hasUrls or hasText report only what was dropped.
                    QMimeData data;
                    if (!urls.isEmpty()) data.setUrls(urls);
                    if (!text.isEmpty()) data.setText(text);
                    form->List1_OLEDragDrop(data);
                });
                return true;
            }
            default:
                return false;
        }
    }

private:
    static int button(Qt::MouseButton b) {
        return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4;
    }
    Form1& f_;
    QWidget* editList_;
    QWidget* endEdit_;
    QWidget* browse_;
};

}  // namespace

// Each flag sets one control, and both true and false are applied, so one call fully replaces the
// enabled state of all eleven controls.
void Form1::applyEditCommands(const editrules::EditCommands& c) {
    EditList->setEnabled(c.editList);
    Browse->setEnabled(c.browse);
    mnuBold->setEnabled(c.bold);
    mnuColor->setEnabled(c.color);
    mnuRename->setEnabled(c.rename);
    mnuDelete->setEnabled(c.del);
    mnuEdit->setEnabled(c.edit);
    mnuOrder->setEnabled(c.order);
    mnuNew->setEnabled(c.newList);
    mnuArgs->setEnabled(c.args);
    mnuBrowse->setEnabled(c.browseFor);
}

// A new ListEditor is built on every call over the same model, dialogs and platform, so each
// command works through its own temporary.
ListEditor Form1::editor() {
    return ListEditor(model_, dlg_, plat_, plat_);
}

// A merge triggers both GrowForNewEntry and CheckListOverflow. A reload redraws first, before
// either runs.
void Form1::afterEdit(const ListEditor::Done& done) {
    if (done.reloaded) DrawLoadedList();
    if (done.added || done.merged) GrowForNewEntry();
    if (done.removed || done.merged) CheckListOverflow();
}

void Form1::setupEditEvents() {
    // One filter object serves all four widgets. Drops arrive through List1's viewport, which is
    // why the viewport gets the filter rather than List1.
    auto* events = new EditEvents(*this, EditList, mEndEdit, Browse);
    for (QWidget* w : {static_cast<QWidget*>(EditList), static_cast<QWidget*>(mEndEdit),
                       static_cast<QWidget*>(Browse), List1->viewport()})
        w->installEventFilter(events);
    // Both List1 and its viewport must accept drops, or the filter on the viewport would see no
    // drag events.
    List1->setAcceptDrops(true);
    List1->viewport()->setAcceptDrops(true);
}

// ================= edit mode and availability ===============================

bool Form1::EditMode() const {
    return model_.modes().editMode;
}

void Form1::DisableEditCommands() {
    applyEditCommands(editrules::commandsFor(editrules::EditView::SearchResults));
}

void Form1::SetEmptyListCommands() {
    DisableEditCommands();
    applyEditCommands(editrules::commandsFor(editrules::EditView::EmptyList));
}

void Form1::mnuOrder_Click() {
    const bool entering = !EditMode();
    // Edit mode is entered only on a list read from its file; it can
    // always be left.
    if (entering && !model_.allows(Command::EditMode)) return;
    model_.modes().setEditMode(entering, config_.hoverSelect);
    drawRunModes();
    if (entering) {
        placeTwips(Frame1, 35, -70, Width() - 200, 450);
        Frame1->show();
        Frame1->raise();
        setListColor(kEditTint);
    } else {
        Frame1->hide();
        setListColor(kAfterEditTint);
    }
    // Back, Parent and Find are disabled for the whole of edit mode and enabled again on leaving
    // it.
    for (QPushButton* b : {mBack, Parent, Find}) b->setEnabled(!entering);
}

void Form1::mEndEdit_Click() {
    mnuOrder_Click();
    List1->setFocus();
}

void Form1::EditList_Click() {
    Timer2->stop();
    mnuOrder_Click();
}

// The left button toggles edit mode and the right one opens the list file in the text editor.
// Focus returns to the list for any button.
void Form1::EditList_MouseDown(int Button) {
    if (Button == 1) mnuOrder_Click();
    if (Button == 2) mnuEdit_Click();
    List1->setFocus();
}

void Form1::mEndEdit_MouseDown(int Button) {
    EditList_MouseDown(Button);
}

bool Form1::mSave_Click() {
    return SaveList();
}

// ================= entry commands ===========================================

void Form1::CopyEntryPath() {
    Timer2->stop();
    editor().copy();
}

void Form1::mnuCopy_Click() {
    CopyEntryPath();
}

void Form1::mnuPaste_Click() {
    afterEdit(editor().paste());
}

// The copy runs before mDelete_Click, so it happens even when the delete is refused or finds an
// empty list.
void Form1::mnuDelete_Click() {
    CopyEntryPath();
    mDelete_Click();
}

void Form1::mDelete_Click() {
    // No editor is built when Delete is refused or the shown list has no rows.
    if (!model_.allows(Command::Delete) || model_.shown().count() == 0) return;
    afterEdit(editor().remove());
    // Removed or not, the rows may fit now.
    CheckListOverflow();
    List1->setFocus();
}

void Form1::mUp_Click() {
    editor().move(-1);
    List1->setFocus();
}

void Form1::mDown_Click() {
    editor().move(+1);
    List1->setFocus();
}

void Form1::mNew_Click() {
    if (!model_.allows(Command::NewSublist)) return;
    afterEdit(editor().newSublist());
    List1->setFocus();
}

void Form1::mnuNew_Click() {
    mNew_Click();
}

void Form1::RenameEntry() {
    afterEdit(editor().rename());
    if (isVisible()) List1->setFocus();
}

void Form1::mnuRename_Click() {
    RenameEntry();
}

void Form1::EditEntryArguments() {
    editor().editArguments();
}

void Form1::mnuArgs_Click() {
    EditEntryArguments();
}

void Form1::mnuBold_Click() {
    editor().toggleBold();
}

// ================= colours ==================================================

void Form1::mnuColor_Click() {
    // Returns without opening the dialog when SetColor is refused or the current row is below 1.
    if (!model_.allows(Command::SetColor) || model_.shown().current() < 1) return;
    Timer2->stop();
    // The starting channels come from colorToChoose, which is passed the palette's text colour as
    // a value.
    const ListEditor::Channels shown =
        editor().colorToChoose(valueFromColor(palette().color(QPalette::Text)));
    edit_.mR = shown.r;
    edit_.mG = shown.g;
    edit_.mB = shown.b;
    // The dialog is scoped so that it is destroyed before applyColor runs. After a cancel the
    // channels still hold the starting values, and applyColor gets the cancelled flag with them.
    bool cancelled = false;
    {
        Dialog dialog(edit_.mR, edit_.mG, edit_.mB, TwipsPerPixelX(), TwipsPerPixelY(), dlg_, this);
        dialog.exec();
        cancelled = dialog.Cancelled();
        if (!cancelled) {
            edit_.mR = dialog.Red();
            edit_.mG = dialog.Green();
            edit_.mB = dialog.Blue();
        }
    }
    afterEdit(editor().applyColor({edit_.mR, edit_.mG, edit_.mB}, cancelled));
    if (isVisible()) List1->setFocus();
}

// ================= adding entries from files ================================

bool Form1::AddPathEntry(const QString& P) {
    // Returns whether an entry was added. afterEdit runs in every case.
    const ListEditor::Done done = editor().addPath(P);
    afterEdit(done);
    return done.added;
}

void Form1::Browse_Click() {
    Timer2->stop();
    afterEdit(editor().addFromFile());
    if (isVisible()) List1->setFocus();
}

// A right release toggles the status display. A left release still reaches Browse as a click,
// because the filter returns false for button 1.
void Form1::Browse_MouseUp(int Button) {
    if (Button == 2) {
        model_.setStatusShown(!model_.statusShown());
        drawRunModes();
    }
    List1->setFocus();
}

void Form1::List1_OLEDragDrop(const QMimeData& data) {
    // Only the parts the data actually carries are passed, and droppedPath turns them into the
    // path given to editor().drop.
    afterEdit(editor().drop(editrules::droppedPath(data.hasUrls() ? data.urls() : QList<QUrl>(),
                                                   data.hasText() ? data.text() : QString())));
    if (isVisible()) List1->setFocus();
}

void Form1::mnuBrowse_Click() {
    afterEdit(editor().browseFor());
    if (isVisible()) List1->setFocus();
}

// ================= external editing =========================================

void Form1::mnuEdit_Click() {
    // Refused unless the model allows EditListFile. The list file opens in the text editor named
    // by kNotepad.
    if (!model_.allows(Command::EditListFile)) return;
    // The file as last written; unsaved changes in the view are not in it.
    startEditor(plat_, dlg_, QString::fromLatin1(kNotepad),
                listfile::pathFor(appPath_, model_.list().stem()));
}

void Form1::mnuEditor_Click() {
    const std::optional<ListEntry> row = model_.shown().currentEntry();
    // Nothing starts when there is no current entry.
    if (!row) return;
    const entryrules::EntryFields entry =
        entryrules::fieldsOf(row->fields[0], row->fields[1], row->fields[2]);
    // A blank or whitespace-only editor setting falls back to notepad.exe. A set one is used
    // untrimmed.
    const QString editor =
        config_.editor.trimmed().isEmpty() ? QStringLiteral("notepad.exe") : config_.editor;
    // editorFile picks the file to open from the entry's filename and path fields.
    startEditor(plat_, dlg_, editor, editrules::editorFile(entry.filename, entry.path));
}

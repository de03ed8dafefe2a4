#include "core/edit/listeditor.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include "core/edit/editrules.h"
#include "core/effects/desktop.h"
#include "core/effects/dialogs.h"
#include "core/effects/shell.h"
#include "core/lists/filename.h"
#include "core/lists/listfile.h"
#include "core/run/entryrules.h"

namespace {

const char* const kCouldNotAdd = QT_TRANSLATE_NOOP("ListEditor", "Error. Couldn't add item.");
const char* const kShortcutQuestion = QT_TRANSLATE_NOOP(
    "ListEditor",
    "Shortcut detected! You can resolve it to its original file or just use the shortcut.\r\n"
    "If you move or delete the shortcut later, Brennomix will not be able to find it.\r\n"
    "Resolve Shortcut?");

// Text typed into a field of an entry: a tab or line end would split the
// line of the list file.
QString fieldText(QString s) {
    s.replace(u'\t', u' ');
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

QString notAListName(const QString& name) {
    QString shown = name;
    shown.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return QCoreApplication::translate(
               "ListEditor",
               "\"%1\" cannot be the name of a list.\r\nA list name may not contain \"/\" or a "
               "NUL character, and needs a name before its extension.")
        .arg(shown);
}

}  // namespace

int ListEditor::editableRow(Command c) const {
    return model_.allows(c) ? model_.shown().current() : 0;
}

bool ListEditor::keepMineOverOutsideChange(const QString& file) {
    return dlg_.question(
        QCoreApplication::translate(
            "ListEditor",
            "The list file \"%1\" was removed or can no longer be read since Brennomix "
            "read it.\r\n\r\nYes: write the list as it is here in its place.\r\nNo: "
            "show the file as it is now and drop the changes made here.")
            .arg(file));
}

namespace {
// An entry as the question shows it: its title and the fields it has.
QString described(const ListEntry& e) {
    QStringList parts{e.title};
    for (const QString& f : e.fields)
        if (!f.isEmpty()) parts << f;
    return QStringLiteral("\"%1\"").arg(parts.join(QStringLiteral("  |  ")));
}
}  // namespace

bool ListEditor::keepBothVersions(const listmerge::Conflict& conflict) {
    using Kind = listmerge::Conflict::Kind;
    const QString& file = model_.list().path();
    switch (conflict.kind) {
        case Kind::BothChanged:
            return dlg_.question(
                QCoreApplication::translate(
                    "ListEditor",
                    "An entry was changed here and by another program in the list file "
                    "\"%1\".\r\n\r\nHere: %2\r\nThe other program: %3\r\n\r\nYes: keep "
                    "both, the one changed here first.\r\nNo: keep only the one changed here.")
                    .arg(file, described(conflict.here), described(conflict.there)));
        case Kind::RemovedHere:
            return dlg_.question(
                QCoreApplication::translate(
                    "ListEditor",
                    "An entry removed here was changed by another program in the list file "
                    "\"%1\".\r\n\r\nThe other program: %2\r\n\r\nYes: keep it as the "
                    "other program changed it.\r\nNo: remove it.")
                    .arg(file, described(conflict.there)));
        case Kind::RemovedThere:
            break;
    }
    return dlg_.question(
        QCoreApplication::translate(
            "ListEditor",
            "An entry changed here was removed by another program from the list file "
            "\"%1\".\r\n\r\nHere: %2\r\n\r\nYes: keep it as changed here.\r\nNo: "
            "remove it.")
            .arg(file, described(conflict.here)));
}

LauncherModel::Questions ListEditor::questions() {
    return {[this](const QString& file) { return keepMineOverOutsideChange(file); },
            [this](const listmerge::Conflict& c) { return keepBothVersions(c); }};
}

bool ListEditor::reportUnreadable(const QString& what) {
    const ListDocument& list = model_.list();
    if (model_.view().kind != ViewKind::Nothing || list.loaded() || list.error().isEmpty())
        return false;
    dlg_.message(QCoreApplication::translate("ListEditor",
                                             "%1 \"%2\": the list file could not be read (%3).")
                     .arg(what, list.path(), list.error()));
    return true;
}

bool ListEditor::save(Done* done) {
    // Search results, a refused name or an unreadable file are not a list:
    // writing them would replace a list's file with something else.
    switch (model_.save(questions())) {
        case LauncherModel::Save::Refused:
            reportUnreadable(QCoreApplication::translate("ListEditor", "Could not save file"));
            return false;
        case LauncherModel::Save::Failed:
            dlg_.message(QCoreApplication::translate("ListEditor", "Could not save file \"%1\": %2")
                             .arg(model_.list().path(), model_.list().error()));
            return false;
        case LauncherModel::Save::Reloaded:
            if (done) done->reloaded = true;
            return true;
        case LauncherModel::Save::Merged:
            if (done) done->merged = true;
            return true;
        case LauncherModel::Save::Written:
            return true;
    }
    return false;
}

void ListEditor::copy() {
    const ShownRows& shown = model_.shown();
    if (shown.current() < 1) {
        dlg_.message(QCoreApplication::translate("ListEditor", "Item selected is not valid."));
        return;
    }
    // Only an entry the user picked: a list just shown has none yet.
    if (!shown.marked()) return;
    const std::optional<QString> path = entryrules::copyablePath(
        shown.rows().field(shown.current(), 1), shown.rows().field(shown.current(), 2));
    // Bare program names, addresses and sublists have no path to copy.
    if (!path) return;
    desktop_.setClipboardText(*path);
    model_.setCopiedPath(*path);
}

ListEditor::Done ListEditor::remove() {
    Done done;
    if (!model_.allows(Command::Delete) || model_.shown().count() == 0) return done;
    if (const int cur = model_.shown().selected()) {
        model_.removeEntry(cur);
        done.removed = true;
    }
    return done;
}

// Rows exchange all their fields and their look, and the moved entry stays
// the picked one, so that the next command moves it further.
void ListEditor::move(int step) {
    if (!model_.allows(step < 0 ? Command::MoveUp : Command::MoveDown)) return;
    const ShownRows& shown = model_.shown();
    if (shown.count() == 0) return;
    const int cur = shown.current();
    const int target = editrules::moveTarget(cur, shown.count(), shown.marked(), step);
    if (target > 0) model_.moveEntry(cur, target);
}

ListEditor::Done ListEditor::newSublist() {
    Done done;
    if (!model_.allows(Command::NewSublist)) return done;
    const QString name =
        fieldText(dlg_.input(QCoreApplication::translate("ListEditor", "name for new sublist?"))
                      .value_or(QString()));
    if (name.isEmpty()) return done;
    // Refused before anything is added: the entry could never open a list.
    if (!editrules::isValidSublistName(name)) {
        dlg_.message(notAListName(name));
        return done;
    }
    ListEntry e;
    e.title = name;
    e.color = listfile::kSublistColor;
    e.bold = true;
    model_.addEntry(e);
    done.added = true;
    save(&done);
    const QString file = listfile::pathFor(model_.programFolder(), editrules::sublistStem(name));
    if (!shell_.fileExists(file) && !filename::exists(file)) {
        // An empty file: the list of that name, with no entries yet.
        const int fd = ::open(filename::encode(file).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            dlg_.message(
                QCoreApplication::translate("ListEditor", "Could not create the list file \"%1\".")
                    .arg(file));
        else
            ::close(fd);
    }
    return done;
}

ListEditor::Done ListEditor::rename() {
    Done done;
    int cur = editableRow(Command::Rename);
    if (cur < 1) return done;
    const ListEntry entry = model_.list().entry(cur);
    const QString answer = fieldText(
        dlg_.input(QString(), QCoreApplication::translate("ListEditor", "Rename"), entry.title)
            .value_or(QString()));
    if (answer.isEmpty()) return done;
    // A sublist's list file takes the new name beside it.
    if (entry.fields[0].isEmpty() && !editrules::isValidSublistName(answer)) {
        dlg_.message(notAListName(answer));
        return done;
    }
    const QString folder = model_.programFolder();
    const QString oldFile = listfile::pathFor(folder, editrules::sublistStem(entry.title));
    const QString newStem = editrules::sublistStem(answer);
    const QString newFile = listfile::pathFor(folder, newStem);
    // The rename saves the list: a change of its file by another program
    // is settled first, and taking that change drops the rename with it.
    switch (model_.settleOutsideChange(true, questions(), &cur)) {
        case LauncherModel::Outside::Reloaded:
            done.reloaded = true;
            return done;
        case LauncherModel::Outside::Merged:
            done.merged = true;
            // The other program removed the entry: there is nothing to rename.
            if (cur < 1) return done;
            break;
        case LauncherModel::Outside::None:
        case LauncherModel::Outside::Kept:
        case LauncherModel::Outside::Open:
            break;
    }
    switch (model_.renameEntry(cur, answer)) {
        case ListDocument::Rename::Done:
            break;
        case ListDocument::Rename::NameTaken:
            dlg_.message(
                QCoreApplication::translate("ListEditor",
                                            "There is a list \"%1\" already. The entry keeps its "
                                            "name, and both lists stay as they are.")
                    .arg(listfile::displayName(newStem)));
            break;
        case ListDocument::Rename::SaveFailed:
            dlg_.message(QCoreApplication::translate("ListEditor", "Could not save file \"%1\": %2")
                             .arg(model_.list().path(), model_.list().error()));
            break;
        case ListDocument::Rename::FileNotMoved:
        case ListDocument::Rename::RollbackFailed:
            dlg_.message(QCoreApplication::translate(
                             "ListEditor", "Could not rename the list file \"%1\" to \"%2\".")
                             .arg(oldFile, newFile));
            break;
    }
    return done;
}

void ListEditor::editArguments() {
    const int cur = editableRow(Command::EditArguments);
    if (cur < 1) return;
    const QString answer =
        fieldText(dlg_.input(QCoreApplication::translate("ListEditor", "input arguments"),
                             QString(), model_.list().entry(cur).fields[2])
                      .value_or(QString()));
    if (answer.isEmpty() &&
        !dlg_.question(QCoreApplication::translate("ListEditor", "Clear arguments?")))
        return;
    model_.setEntryField(cur, 3, answer);
}

void ListEditor::toggleBold() {
    const int cur = editableRow(Command::Bold);
    if (cur < 1) return;
    const ListEntry e = model_.list().entry(cur);
    // The Bold field turns, and the row shows what the file will: a sublist
    // is bold without the field, so turning only its look off would come
    // back at the next save, and the field would need a second press.
    const bool on = !listfile::isBoldField(e.fields[4]);
    model_.setEntryLook(cur, e.color, on || e.fields[0].isEmpty());
    model_.setEntryField(cur, 5, on ? QStringLiteral("Bold") : QString());
}

bool ListEditor::boldChecked() const {
    const ShownRows& shown = model_.shown();
    return shown.current() >= 1 && listfile::isBoldField(shown.rows().field(shown.current(), 5));
}

ListEditor::Channels ListEditor::colorToChoose(std::uint32_t textColor) const {
    // The row's own colour, not the lighter or darker shade it may be drawn in.
    const int cur = editableRow(Command::SetColor);
    const std::uint32_t own = cur >= 1 ? model_.list().entry(cur).color : textColor;
    const std::uint32_t value = own != listfile::kDefaultTextColor ? own : textColor;
    Channels c;
    editrules::ColorCodeToRGB(std::int32_t(value & 0xFFFFFF), c.r, c.g, c.b);
    return c;
}

ListEditor::Done ListEditor::applyColor(Channels chosen, bool cancelled) {
    Done done;
    const int cur = editableRow(Command::SetColor);
    if (cur < 1) return done;
    // However the dialog closed, the row keeps the colour chosen or shown,
    // and the list is saved; Cancel only takes the colour's own change mark.
    const bool dirty = !cancelled;
    model_.setEntryLook(cur, editrules::colorValue(chosen.r, chosen.g, chosen.b),
                        model_.list().entry(cur).bold);
    model_.setEntryField(cur, 4, editrules::colorField(chosen.r, chosen.g, chosen.b));
    model_.setDirty(dirty);
    // Off the selection highlight, the new colour shows.
    model_.shown().setMarked(false);
    save(&done);
    return done;
}

ListEditor::Done ListEditor::addPath(const QString& path) {
    Done done;
    if (!model_.allows(Command::AddFromFile)) return done;
    QString p = path;
    QString arguments;
    if (editrules::isShortcutPath(p) &&
        dlg_.question(QCoreApplication::translate("ListEditor", kShortcutQuestion))) {
        Shell::Shortcut shortcut;
        if (!shell_.readShortcut(p, shortcut)) {
            dlg_.message(QCoreApplication::translate("ListEditor", kCouldNotAdd));
            return done;
        }
        QString target = shortcut.target.trimmed();
        // A shortcut to nothing with a path stays the shortcut itself.
        if (!target.isEmpty()) {
            // Programs on PATH get their whole path, and with it a title.
            if (!target.contains(u'/')) {
                const QString found = shell_.findProgram(target, model_.programFolder());
                if (!found.isEmpty()) target = found;
            }
            p = target;
            arguments = fieldText(shortcut.arguments.trimmed());
        }
    }
    // A name with a tab or a line break would split the list's line.
    if (const QString refused = editrules::unstorablePathText(p); !refused.isEmpty()) {
        dlg_.message(refused);
        return done;
    }
    const std::optional<editrules::PathEntry> e = editrules::entryFromPath(p, shell_.fileExists(p));
    if (!e) {
        dlg_.message(QCoreApplication::translate("ListEditor", kCouldNotAdd));
        return done;
    }
    ListEntry entry;
    entry.title = e->title;
    entry.fields = {e->filename, e->path, arguments, QString(), QString()};
    model_.addEntry(entry);
    done.added = true;
    return done;
}

// The list is saved even when nothing could be added.
ListEditor::Done ListEditor::addAndSave(const QString& path) {
    Done done = addPath(path);
    save(&done);
    return done;
}

ListEditor::Done ListEditor::paste() {
    // The clipboard is never read: only a path copied here is pasted.
    if (!model_.allows(Command::Paste) || model_.copiedPath().isEmpty()) return {};
    return addAndSave(model_.copiedPath());
}

ListEditor::Done ListEditor::drop(const QString& path) {
    // A drop with nothing to add leaves the list as it was.
    if (!model_.allows(Command::Drop) || path.isEmpty()) return {};
    return addAndSave(path);
}

ListEditor::Done ListEditor::addFromFile() {
    if (!model_.allows(Command::AddFromFile)) return {};
    const QString file =
        dlg_.openFileName(QCoreApplication::translate("ListEditor", "Open"), QString());
    if (file.isEmpty()) return {};
    return addAndSave(file);
}

ListEditor::Done ListEditor::browseFor() {
    Done done;
    if (reportUnreadable(QCoreApplication::translate("ListEditor", "Could not add an entry to")))
        return done;
    const int cur = editableRow(Command::BrowseForEntry);
    if (cur < 1) return done;
    const ListDocument& list = model_.list();
    const QString file = dlg_.openFileName(
        QCoreApplication::translate("ListEditor", "Look for: %1").arg(list.entry(cur).fields[0]),
        list.entry(cur).fields[1]);
    if (file.isEmpty()) return done;
    const int n = list.count();
    if (!addPath(file).added || list.count() != n + 1) return done;
    const ListEntry found = list.entry(n + 1);
    model_.setEntryField(cur, 1, found.fields[0]);
    model_.setEntryField(cur, 2, found.fields[1]);
    model_.setEntryTitle(cur, found.title);
    model_.removeEntry(n + 1);
    save(&done);
    return done;
}

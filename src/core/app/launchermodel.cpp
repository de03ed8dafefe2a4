/*
 * Keeps the launcher's shown view: a list document read from a stem, the results of a search, and
 * the rows on screen, all held in step. show loads or reopens a list and clears the results, while
 * showResults and setResults move the screen to rows that belong to no list. The entry methods
 * change the document, then tell the shown rows which 1-based range changed. save and
 * settleOutsideChange reconcile the document with a file changed on disk, and deliverWords queues
 * relayed words until start-up and runs them one at a time.
 */
#include "core/app/launchermodel.h"

#include "core/lists/listfile.h"

bool LauncherModel::showList(const QString& stem) {
    return show(stem, false);
}

bool LauncherModel::reshowList(const QString& stem) {
    return show(stem, true);
}

bool LauncherModel::show(const QString& stem, bool held) {
    if (!listfile::isSafeStem(stem)) {
        // A refused name names no list: the way back stays where it was,
        // and the rows on screen are nobody's to save.
        list_.clear();
        view_.kind = ViewKind::Nothing;
        // The snapshot lets markTitle go on working on the rows left on screen, now through
        // results_ rather than the cleared document.
        results_ = EditedRows(shown_.snapshot());
        return false;
    }
    const bool read = held ? list_.reopen(folder_, stem) : list_.load(folder_, stem);
    // A stem that could not be read still becomes the view's stem, with kind Nothing, and the
    // screen shows whatever rows the document then holds.
    view_ = ShownView{read ? ViewKind::List : ViewKind::Nothing, stem};
    results_ = EditedRows();
    shown_.show(list_.rows());
    return read;
}

void LauncherModel::showResults(ViewKind kind) {
    // Searching again from results keeps the list they were reached from.
    view_.kind = kind;
    // The rows stay on screen until the search finds its own; they are no
    // list's rows any more.
    results_ = EditedRows(shown_.snapshot());
}

void LauncherModel::setResults(std::shared_ptr<const ListRows> rows) {
    results_ = EditedRows(std::move(rows));
    shown_.show(std::make_shared<EditedRows>(results_));
}

void LauncherModel::listChanged(int first, int last) {
    // An empty range is ignored; for an empty list, listChanged(1, count()) is listChanged(1, 0)
    // and does nothing.
    if (first > last) return;
    shown_.changed(list_.rows(), first, last);
}

int LauncherModel::addEntry(const ListEntry& e) {
    // list_.add chooses the position; the shown rows are told of one row inserted there.
    const int i = list_.add(e);
    shown_.inserted(list_.rows(), i, i);
    return i;
}

void LauncherModel::removeEntry(int i) {
    // Rows are 1-based: 0, negatives and anything above count() are ignored.
    if (i < 1 || i > list_.count()) return;
    list_.remove(i);
    shown_.removed(list_.rows(), i, i);
}

void LauncherModel::moveEntry(int i, int j) {
    if (i < 1 || j < 1 || i > list_.count() || j > list_.count() || i == j) return;
    list_.swap(i, j);
    // The repaint covers both swapped rows and everything between; the current row then follows
    // the moved entry to j, marked.
    listChanged(std::min(i, j), std::max(i, j));
    shown_.setCurrent(j, true);
}

void LauncherModel::setEntryTitle(int i, const QString& title) {
    if (i < 1 || i > list_.count()) return;
    list_.setTitle(i, title);
    listChanged(i, i);
}

void LauncherModel::setEntryField(int i, int k, const QString& text) {
    if (i < 1 || i > list_.count()) return;
    list_.setField(i, k, text);
    listChanged(i, i);
}

void LauncherModel::setEntryLook(int i, std::uint32_t color, bool bold) {
    if (i < 1 || i > list_.count()) return;
    list_.setLook(i, color, bold);
    listChanged(i, i);
}

void LauncherModel::markTitle(int i, const QString& mark) {
    // The bound is the shown rows, not the list, because in a results view the rows belong to
    // results_. There the mark changes only the results copy, which is shown again and never
    // saved; "* " on "Notes" shows "* Notes".
    if (i < 1 || i > shown_.count()) return;
    if (view_.editable()) {
        list_.markTitle(i, mark);
        listChanged(i, i);
        return;
    }
    ListEntry& e = results_.change(i);
    e.title = mark + e.title;
    shown_.changed(std::make_shared<EditedRows>(results_), i, i);
}

ListDocument::Rename LauncherModel::renameEntry(int i, const QString& title) {
    const ListDocument::Rename r = list_.rename(i, title);
    // The whole list is repainted, not only row i.
    listChanged(1, list_.count());
    return r;
}

LauncherModel::Save LauncherModel::save(const Questions& ask) {
    // A disk change is settled before writing. A reload drops the write, a change left open fails
    // it, and a merge is written and reported as Merged.
    if (!allows(Command::Save)) return Save::Refused;
    bool merged = false;
    switch (settleOutsideChange(false, ask)) {
        case Outside::Reloaded:
            return Save::Reloaded;
        case Outside::Open:
            return Save::Failed;
        case Outside::Merged:
            merged = true;
            break;
        case Outside::None:
        case Outside::Kept:
            break;
    }
    if (!list_.save()) return Save::Failed;
    // The entries are read back as written; the rows show them so.
    listChanged(1, list_.count());
    return merged ? Save::Merged : Save::Written;
}

LauncherModel::Outside LauncherModel::settleOutsideChange(bool changing, const Questions& ask,
                                                          int* row) {
    // Only an editable view whose file changed on disk needs settling.
    if (!view_.editable() || !list_.changedOnDisk()) return Outside::None;
    // With no edits here and no change about to be made, the disk version is simply loaded.
    if (!changing && !list_.changedHere()) {
        showList(view_.stem);
        return Outside::Reloaded;
    }
    std::vector<int> rowOf;
    switch (list_.mergeDiskState(ask.keep, &rowOf)) {
        case ListDocument::Merge::Merged: {
            auto follow = [&rowOf](int r) {
                // rowOf maps a row before the merge to its row after it, with 0 for gone or out of
                // range; with rowOf = {0, 2, 0}, row 1 maps to 2 and row 2 to 0.
                return r >= 1 && r < int(rowOf.size()) ? rowOf[size_t(r)] : 0;
            };
            // Current and marked are read before show replaces the rows, so the selection follows
            // its entry into the merged list.
            const int current = follow(shown_.current());
            const bool marked = shown_.marked();
            shown_.show(list_.rows(), current);
            if (current && marked) shown_.setCurrent(current, true);
            // The caller's row, when one is given, is mapped the same way, so it still names the
            // same entry.
            if (row) *row = follow(*row);
            return Outside::Merged;
        }
        case ListDocument::Merge::Unsettled:
            return Outside::Open;
        case ListDocument::Merge::Unreadable:
            break;
    }
    // Gone, or no longer readable: there is nothing to merge with.
    if (!ask.keepMine) return Outside::Open;
    if (ask.keepMine(list_.path())) {
        list_.acceptDiskState();
        return Outside::Kept;
    }
    showList(view_.stem);
    return Outside::Reloaded;
}

bool LauncherModel::refreshOnRecall() {
    // Only the quick check is used, and a list with unsaved edits here is never reloaded on
    // recall.
    if (!view_.editable() || list_.changedHere() ||
        !list_.changedOnDisk(ListDocument::Check::Quick))
        return false;
    showList(view_.stem);
    return true;
}

QString LauncherModel::openSublist(const QString& title) {
    // The list being left becomes the way back, and a sublist is the stem "m" plus its title:
    // "tools" gives "mtools".
    parentList_ = view_.listStem();
    return QStringLiteral("m") + title;
}

QString LauncherModel::back() {
    // back swaps the two: it returns the remembered list and remembers the one being left, so two
    // backs in a row return to the start.
    const QString target = parentList_;
    parentList_ = view_.listStem();
    return target;
}

void LauncherModel::deliverWords(const QStringList& words, bool startedUp,
                                 const std::function<void(const QString&)>& act,
                                 const std::function<bool()>& ended) {
    // Words are queued even before start-up or during delivery. A word that arrives inside act is
    // therefore run later by the outer loop, in order.
    pendingWords_ += words;
    if (delivering_ || !startedUp) return;
    delivering_ = true;
    while (!pendingWords_.isEmpty() && !ended()) act(pendingWords_.takeFirst());
    delivering_ = false;
    // Once the program is ending, the words still queued are dropped rather than kept for a later
    // call.
    if (ended()) pendingWords_.clear();
}

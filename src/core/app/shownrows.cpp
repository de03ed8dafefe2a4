/*
 * Keeps the shown snapshot and the current row in step. Each change first swaps in the new
 * snapshot through take, which puts an empty NoRows in place of a null one and caches its count,
 * then emits the matching signal, then moves the current row through place, which emits
 * currentChanged only when the row or its mark really changed.
 */
#include "core/app/shownrows.h"

namespace {

// No rows at all.
class NoRows final : public ListRows {
public:
    int count() const override { return 0; }
    ListEntry entry(int) const override { return {}; }
};

}  // namespace

ShownRows::ShownRows() : rows_(std::make_shared<NoRows>()) {}

std::optional<ListEntry> ShownRows::currentEntry() const {
    if (current_ < 1) return std::nullopt;
    return rows_->entry(current_);
}

void ShownRows::take(std::shared_ptr<const ListRows> rows) {
    rows_ = rows ? std::move(rows) : std::make_shared<NoRows>();
    count_ = rows_->count();
}

void ShownRows::place(int row, bool marked) {
    // With no rows, the only position is row 0 without a mark.
    if (count_ == 0) {
        row = 0;
        marked = false;
    }
    if (row == current_ && marked == marked_) return;
    current_ = row;
    marked_ = marked;
    emit currentChanged();
}

void ShownRows::show(std::shared_ptr<const ListRows> rows, int current) {
    take(std::move(rows));
    // Zeroing the current row first makes place emit currentChanged even when the new current row
    // equals the old one.
    current_ = 0;
    marked_ = false;
    emit reset();
    place(current >= 1 && current <= count_ ? current : 1, false);
}

void ShownRows::inserted(std::shared_ptr<const ListRows> rows, int first, int last) {
    take(std::move(rows));
    emit rowsInserted(first, last);
    // A current row at or after the insertion shifts down: current 5 with rows 3..4 inserted
    // becomes 7, keeping its mark.
    if (current_ >= first)
        place(current_ + (last - first + 1), marked_);
    else if (current_ == 0)
        place(1, false);
}

void ShownRows::changed(std::shared_ptr<const ListRows> rows, int first, int last) {
    take(std::move(rows));
    emit rowsChanged(first, last);
}

void ShownRows::removed(std::shared_ptr<const ListRows> rows, int first, int last) {
    take(std::move(rows));
    emit rowsRemoved(first, last);
    const int n = last - first + 1;
    // A current row after the removed range shifts up: current 8 with rows 3..5 removed becomes 5.
    // Inside the range: 10 rows, 8..10 removed, count 7 gives min(8, 7) = row 7.
    if (current_ > last)
        place(current_ - n, marked_);
    else if (current_ >= first)
        // The row that takes the removed one's place becomes current, as
        // a list view moves its focus; it is not picked, so no mark.
        place(std::min(first, count_), false);
}

void ShownRows::setCurrent(int row, bool marked) {
    if (row < 1 || row > count_) return;
    place(row, marked);
}

void ShownRows::setMarked(bool on) {
    if (current_ >= 1) place(current_, on);
}

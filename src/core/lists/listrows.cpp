/*
 * Implements the row models a list view reads, each numbering its rows from 1. FileRows indexes
 * the non-empty lines of a shared line buffer. EditedRows lays edits over a base ListRows without
 * copying it: order_ holds a base row as a positive value, or a held entry's index negated, and
 * heldOrigin_ holds the base row each held entry came from. own() duplicates the shared vectors
 * before a change, so an earlier copy keeps showing the list as it was. ResultRows shows search
 * results through callbacks keyed by source line index.
 */
#include "core/lists/listrows.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/lists/textfile.h"
#include "core/search/searchlines.h"

ListEntry ListEntry::fromLine(const QString& line) {
    const listfile::ParsedLine p = listfile::parseLine(line);
    ListEntry e;
    e.title = p.fields[0];
    // Fields the line lacks stay empty; split always yields at least one element, so fields[0]
    // exists even for an empty line.
    for (qsizetype k = 1; k < p.fields.size(); ++k) e.fields[size_t(k - 1)] = p.fields[k];
    e.color = p.color;
    e.bold = p.bold;
    return e;
}

QString ListEntry::line() const {
    return listfile::formatLine(title, fields);
}

// ---- FileRows ----

FileRows::FileRows(std::shared_ptr<const SearchLines> lines) : lines_(std::move(lines)) {
    if (!lines_) return;
    const int n = lines_->size();
    int firstEmpty = -1;
    for (int k = 0; k < n && firstEmpty < 0; ++k)
        if (lines_->bytes(k).isEmpty()) firstEmpty = k;
    // With no empty line, no index is built and the row count is the line count.
    if (firstEmpty < 0) {
        count_ = n;
        return;
    }
    lineOf_.reserve(size_t(n));
    // Empty lines are not rows: the lines "a", "", "b" give lineOf_ {0, 2} and two rows.
    for (int k = 0; k < n; ++k)
        if (!lines_->bytes(k).isEmpty()) lineOf_.push_back(k);
    lineOf_.shrink_to_fit();
    count_ = int(lineOf_.size());
}

QByteArrayView FileRows::bytes(int i) const {
    return lines_->bytes(lineOf(i));
}

ListEntry FileRows::entry(int i) const {
    return ListEntry::fromLine(lines_->line(lineOf(i)));
}

QString FileRows::title(int i) const {
    // The whole line decides how it is decoded.
    const QString line = lines_->line(lineOf(i));
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? line : line.first(tab);
}

// ---- EditedRows ----

int EditedRows::count() const {
    // Until the first edit there is no order_, and the rows are the base's own; with no base there
    // are none.
    if (order_) return int(order_->size());
    return base_ ? base_->count() : 0;
}

int EditedRows::baseRow(int i) const {
    if (!order_) return i;
    const std::int32_t v = (*order_)[size_t(i - 1)];
    return v > 0 ? v : 0;
}

int EditedRows::originRow(int i) const {
    if (!order_) return i;
    const std::int32_t v = (*order_)[size_t(i - 1)];
    // A held row's origin is the base row it was copied from, or 0 for an entry added here.
    return v > 0 ? v : (*heldOrigin_)[size_t(-v)];
}

const ListEntry& EditedRows::held(int i) const {
    return (*held_)[size_t(-(*order_)[size_t(i - 1)])];
}

ListEntry EditedRows::entry(int i) const {
    const int b = baseRow(i);
    return b ? base_->entry(b) : held(i);
}

QString EditedRows::title(int i) const {
    const int b = baseRow(i);
    return b ? base_->title(b) : held(i).title;
}

QString EditedRows::field(int i, int k) const {
    const int b = baseRow(i);
    return b ? base_->field(b, k) : held(i).fields[size_t(k - 1)];
}

std::uint32_t EditedRows::color(int i) const {
    const int b = baseRow(i);
    return b ? base_->color(b) : held(i).color;
}

bool EditedRows::bold(int i) const {
    const int b = baseRow(i);
    return b ? base_->bold(b) : held(i).bold;
}

void EditedRows::own() {
    if (!order_) {
        order_ = std::make_shared<std::vector<std::int32_t>>(size_t(count()));
        std::iota(order_->begin(), order_->end(), 1);
    } else if (order_.use_count() > 1) {
        order_ = std::make_shared<std::vector<std::int32_t>>(*order_);
    }
    if (!held_) {
        held_ = std::make_shared<std::vector<ListEntry>>();
        heldOrigin_ = std::make_shared<std::vector<int>>();
    } else if (held_.use_count() > 1) {
        held_ = std::make_shared<std::vector<ListEntry>>(*held_);
        heldOrigin_ = std::make_shared<std::vector<int>>(*heldOrigin_);
    }
}

int EditedRows::add(ListEntry e) {
    own();
    held_->push_back(std::move(e));
    heldOrigin_->push_back(0);
    // Held entry k is stored as -k, so the first held entry is stored as 0. The returned count is
    // the new row's number.
    order_->push_back(-std::int32_t(held_->size() - 1));
    return count();
}

EditedRows EditedRows::arranged(std::shared_ptr<const ListRows> base, std::vector<Slot> placed) {
    EditedRows rows(std::move(base));
    rows.own();
    // own() filled the order with the identity; it is emptied so that only the given slots become
    // rows.
    rows.order_->clear();
    rows.order_->reserve(placed.size());
    for (Slot& s : placed) {
        if (s.base > 0) {
            rows.order_->push_back(s.base);
            continue;
        }
        rows.held_->push_back(std::move(s.entry));
        rows.heldOrigin_->push_back(s.origin);
        rows.order_->push_back(-std::int32_t(rows.held_->size() - 1));
    }
    return rows;
}

void EditedRows::remove(int i) {
    own();
    // Only the row's place is removed; a held entry it pointed to stays in held_, so the indices
    // of the other held entries remain valid.
    order_->erase(order_->begin() + (i - 1));
}

void EditedRows::swap(int i, int j) {
    own();
    std::swap((*order_)[size_t(i - 1)], (*order_)[size_t(j - 1)]);
}

ListEntry& EditedRows::change(int i) {
    own();
    std::int32_t& v = (*order_)[size_t(i - 1)];
    // A base row changed for the first time is copied into held_ with its row as origin, and later
    // changes edit that copy. The returned reference lasts only until the next edit, which may
    // grow or duplicate held_.
    if (v > 0) {
        held_->push_back(base_->entry(v));
        heldOrigin_->push_back(v);
        v = -std::int32_t(held_->size() - 1);
    }
    return (*held_)[size_t(-v)];
}

// ---- ResultRows ----

ResultRows::ResultRows(int sourceCount, LineAt lineAt, TitleOf titleOf, ColorOf colorOf)
    : sourceCount_(sourceCount),
      lineAt_(std::move(lineAt)),
      titleOf_(std::move(titleOf)),
      colorOf_(std::move(colorOf)) {}

void ResultRows::assign(std::vector<int> found) {
    found_ = std::move(found);
}

std::optional<QString> ResultRows::line(int i) const {
    const int index = found_[size_t(i - 1)];
    // found_ holds source line indexes for rows counted from 1; an index outside the source, or a
    // missing line callback, gives no line.
    if (index < 0 || index >= sourceCount_ || !lineAt_) return std::nullopt;
    return lineAt_(index);
}

ListEntry ResultRows::entry(int i) const {
    ListEntry e;
    const std::optional<QString> l = line(i);
    if (l) {
        if (titleOf_) e.title = titleOf_(*l);
        // The whole line stands as field 1, the only field a result row has.
        e.fields[0] = *l;
        if (colorOf_) e.color = colorOf_(*l);
    }
    return e;
}

QString ResultRows::title(int i) const {
    const std::optional<QString> l = line(i);
    return l && titleOf_ ? titleOf_(*l) : QString();
}

QString ResultRows::field(int i, int k) const {
    if (k != 1) return {};
    return line(i).value_or(QString());
}

std::uint32_t ResultRows::color(int i) const {
    const std::optional<QString> l = line(i);
    return l && colorOf_ ? colorOf_(*l) : listfile::kDefaultTextColor;
}

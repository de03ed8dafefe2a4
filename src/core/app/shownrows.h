#pragma once

#include <QObject>

#include <memory>
#include <optional>

#include "core/lists/listrows.h"

// What the main list shows: its rows and its current row. The rows are a
// snapshot that stays as it is while the list behind it changes; each
// change hands over the next snapshot and says which rows it touched, so a
// view replaces only what changed. Rows count from 1.
//
// The current row is the one Enter runs and the arrows move from. A list
// with rows always has one; it carries its selected mark once the user
// picked it (a click, an arrow, a digit), and a list just shown has it on
// its first row without the mark.
class ShownRows : public QObject {
    Q_OBJECT

public:
    ShownRows();

    const ListRows& rows() const { return *rows_; }
    const std::shared_ptr<const ListRows>& snapshot() const { return rows_; }
    int count() const { return count_; }
    // 0 only while no row is shown.
    int current() const { return current_; }
    bool marked() const { return marked_; }
    // The current row's entry; nothing while no row is shown.
    std::optional<ListEntry> currentEntry() const;
    // The current row is marked: the entry a command on "the selected
    // entry" acts on; 0 when there is none.
    int selected() const { return marked_ ? current_ : 0; }

    // Every row replaced; `current` (the first when out of range) becomes
    // the current row, without its mark.
    void show(std::shared_ptr<const ListRows> rows, int current = 1);
    // Rows first..last of `rows` are new, changed in place, or (removed)
    // gone from the rows shown before.
    void inserted(std::shared_ptr<const ListRows> rows, int first, int last);
    void changed(std::shared_ptr<const ListRows> rows, int first, int last);
    void removed(std::shared_ptr<const ListRows> rows, int first, int last);

    // Makes `row` current, with or without its mark; a row the list does
    // not have changes nothing.
    void setCurrent(int row, bool marked);
    void setMarked(bool on);

signals:
    // Each is sent after the change, with the new rows in place.
    void reset();
    void rowsInserted(int first, int last);
    void rowsChanged(int first, int last);
    void rowsRemoved(int first, int last);
    void currentChanged();

private:
    void take(std::shared_ptr<const ListRows> rows);
    void place(int row, bool marked);

    std::shared_ptr<const ListRows> rows_;
    int count_ = 0;
    int current_ = 0;
    bool marked_ = false;
};

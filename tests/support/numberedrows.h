#pragma once

#include "core/lists/listrows.h"

// "Entry 1" to "Entry n", decoded as they are read, like a list file's rows;
// a million of them cost nothing until a view reads some.
class NumberedRows final : public ListRows {
public:
    explicit NumberedRows(int n) : n_(n) {}
    int count() const override { return n_; }
    ListEntry entry(int i) const override {
        ListEntry e;
        e.title = QStringLiteral("Entry %1").arg(i);
        return e;
    }

private:
    int n_;
};

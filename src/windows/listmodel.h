#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include <array>
#include <cstdint>
#include <memory>

#include "core/lists/listrows.h"

class ShownRows;

// The rows of the main list as a Qt model: each row has a text (the
// Title), five sub-items, a text colour and a bold flag. It only reads: the
// rows belong to the launcher's model, which says what changed, and the
// view asks only for the rows it paints, so a million rows cost one reset.
class ListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;

    explicit ListModel(QObject* parent = nullptr);

    // Shows the rows of `shown` from now on and follows their changes.
    void Follow(const ShownRows& shown);

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Count() const { return count_; }

    // ---- columns (1-based) ----
    // What column c holds ("Name", "Filename", ...): the caption the column
    // view shows, and what a screen reader says of the column in either view.
    static QString ColumnName(int c);
    QString ColumnText(int c) const { return headers_[size_t(c - 1)]; }
    void SetColumnText(int c, const QString& text);

    // Colours are colour values (red + 256 green + 65536 blue) or the default code.
    void SetDefaultTextColor(const QColor& c) { defaultText_ = c; }
    // The background the rows are drawn on: a colour that would not read on
    // it is drawn lighter or darker, while the row keeps its own colour.
    void SetBackground(const QColor& c);
    void SetFont(const QFont& f);

private:
    void take(const std::shared_ptr<const ListRows>& rows);

    const ShownRows* following_ = nullptr;
    std::shared_ptr<const ListRows> rows_;
    int count_ = 0;
    std::array<QString, kColumns> headers_;
    QColor defaultText_;
    std::uint32_t background_ = 0xFFFFFFu;
    QFont font_, boldFont_;
};

QColor colorFromValue(std::uint32_t value);
std::uint32_t valueFromColor(const QColor& color);

#include "windows/listmodel.h"

#include <QColor>

#include "core/app/shownrows.h"
#include "core/lists/contrast.h"

QColor colorFromValue(std::uint32_t v) {
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::uint32_t valueFromColor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return std::uint32_t(rgb.red()) | (std::uint32_t(rgb.green()) << 8) |
           (std::uint32_t(rgb.blue()) << 16);
}

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListModel::take(const std::shared_ptr<const ListRows>& rows) {
    rows_ = rows;
    count_ = rows_ ? rows_->count() : 0;
}

void ListModel::Follow(const ShownRows& shown) {
    if (following_) disconnect(following_, nullptr, this, nullptr);
    following_ = &shown;
    beginResetModel();
    take(shown.snapshot());
    endResetModel();
    // Each notice comes after the change: the rows held here are the ones
    // before it until the view has been told.
    const ShownRows* s = &shown;
    connect(s, &ShownRows::reset, this, [this, s] {
        beginResetModel();
        take(s->snapshot());
        endResetModel();
    });
    connect(s, &ShownRows::rowsInserted, this, [this, s](int first, int last) {
        beginInsertRows(QModelIndex(), first - 1, last - 1);
        take(s->snapshot());
        endInsertRows();
    });
    connect(s, &ShownRows::rowsRemoved, this, [this, s](int first, int last) {
        beginRemoveRows(QModelIndex(), first - 1, last - 1);
        take(s->snapshot());
        endRemoveRows();
    });
    connect(s, &ShownRows::rowsChanged, this, [this, s](int first, int last) {
        take(s->snapshot());
        emit dataChanged(index(first - 1, 0), index(last - 1, kColumns - 1));
    });
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    // Asked once per row when the view lays out a million rows.
    if (parent.isValid() || row < 0 || row >= count_ || column < 0 || column >= kColumns) return {};
    return createIndex(row, column);
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count_ || index.column() >= kColumns) return {};
    const int i = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return listfile::shownText(index.column() == 0 ? rows_->title(i)
                                                           : rows_->field(i, index.column()));
        case Qt::ForegroundRole: {
            std::uint32_t c = rows_->color(i);
            if (c == listfile::kDefaultTextColor) {
                if (!defaultText_.isValid()) return {};
                c = valueFromColor(defaultText_);
            }
            return colorFromValue(contrast::readable(c, background_));
        }
        case Qt::FontRole:
            return rows_->bold(i) ? boldFont_ : font_;
        default:
            return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return headers_[size_t(section)];
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ListModel::SetColumnText(int c, const QString& text) {
    if (c < 1 || c > kColumns) return;
    headers_[size_t(c - 1)] = text;
    emit headerDataChanged(Qt::Horizontal, c - 1, c - 1);
}

void ListModel::SetFont(const QFont& f) {
    font_ = f;
    boldFont_ = f;
    boldFont_.setBold(true);
}

void ListModel::SetBackground(const QColor& c) {
    const std::uint32_t v = valueFromColor(c);
    if (v == background_) return;
    // The view drawing on that background repaints with it; telling it of
    // every row's change would cost as many rows as the list has.
    background_ = v;
}

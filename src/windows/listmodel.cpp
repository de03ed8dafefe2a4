#include "windows/listmodel.h"

#include <QColor>

#include "core/app/shownrows.h"
#include "core/lists/contrast.h"
#include "core/run/entryrules.h"

namespace {
const char* const kColumnNames[ListModel::kColumns] = {
    QT_TRANSLATE_NOOP("ListModel", "Name"),       QT_TRANSLATE_NOOP("ListModel", "Filename"),
    QT_TRANSLATE_NOOP("ListModel", "Path"),       QT_TRANSLATE_NOOP("ListModel", "Arguments"),
    QT_TRANSLATE_NOOP("ListModel", "RGB colors"), QT_TRANSLATE_NOOP("ListModel", "Bold")};
}  // namespace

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
        // A screen reader cannot see the digit beside a row or the colour
        // that marks a sublist: a row says its number and what it is.
        case Qt::AccessibleTextRole: {
            const QString text = listfile::shownText(
                index.column() == 0 ? rows_->title(i) : rows_->field(i, index.column()));
            if (index.column() != 0) return text;
            return entryrules::isSublistRow(rows_->field(i, 1))
                       ? tr("%1. %2, sublist").arg(QString::number(i), text)
                       : tr("%1. %2").arg(QString::number(i), text);
        }
        case Qt::AccessibleDescriptionRole:
            if (index.column() != 0) return {};
            return entryrules::isSublistRow(rows_->field(i, 1))
                       ? tr("Opens the list in place of this one")
                       : tr("Runs %1").arg(listfile::shownText(rows_->field(i, 1)));
        default:
            return {};
    }
}

QString ListModel::ColumnName(int c) {
    return c >= 1 && c <= kColumns ? tr(kColumnNames[c - 1]) : QString();
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const {
    // A row's header, never shown, tells a screen reader the row's number.
    if (o == Qt::Vertical)
        return role == Qt::AccessibleTextRole ? QVariant(QString::number(section + 1)) : QVariant();
    if (section < 0 || section >= kColumns) return {};
    if (role == Qt::DisplayRole) return headers_[size_t(section)];
    // Named also while the captions are hidden and empty.
    if (role == Qt::AccessibleTextRole) return ColumnName(section + 1);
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

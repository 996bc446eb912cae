/*
 * Serves a list box's rows to Qt's views as a flat table. Each row is a top-level item, and the
 * cells past a row's own texts read as empty. Each column's header and alignment are kept apart
 * from the rows. Changes go through QAbstractTableModel's begin/end calls and signals so that
 * attached views follow. Rows out of range and negative columns raise OutOfBoundsException.
 */
#include "platform/ListBoxModel.h"

#include "platform/Errors.h"

int ListBoxModel::rowCount(const QModelIndex& parent) const {
    // A valid parent asks for the children of a cell, and a table's cells have none.
    return parent.isValid() ? 0 : rows();
}

int ListBoxModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    // Rows past the end give an empty variant rather than reading outside rows_.
    if (!index.isValid() || index.row() >= rows()) {
        return {};
    }
    const Row& r = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // A row may hold fewer texts than there are columns, and the missing cells show as empty;
        // the display and edit roles share the same text.
        return index.column() < r.cells.size() ? r.cells[index.column()] : QString();
    }
    if (role == Qt::TextAlignmentRole) {
        // Every alignment is centred vertically; Default and any value not listed fall to the
        // left.
        switch (alignment(index.column())) {
            case DesktopListBox::Alignments::Right:
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            case DesktopListBox::Alignments::Center:
                return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
            default:
                return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return header(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ListBoxModel::setColumns(int count) {
    // A negative count becomes zero, and the whole model is reset because the change touches every
    // index.
    count = std::max(count, 0);
    beginResetModel();
    columnCount_ = count;
    endResetModel();
}

QString ListBoxModel::header(int column) const {
    return column >= 0 && column < headers_.size() ? headers_[column] : QString();
}

void ListBoxModel::setHeader(int column, const QString& text) {
    if (column < 0) {
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    }
    // Setting header 3 when only one header exists first fills headers 1 and 2 with empty texts.
    while (headers_.size() <= column) {
        headers_.append(QString());
    }
    headers_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

DesktopListBox::Alignments ListBoxModel::alignment(int column) const {
    // Columns that were never given an alignment report Default.
    if (column < 0 || column >= static_cast<int>(alignments_.size())) {
        return DesktopListBox::Alignments::Default;
    }
    return alignments_[static_cast<std::size_t>(column)];
}

void ListBoxModel::setAlignment(int column, DesktopListBox::Alignments value) {
    if (column < 0) {
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    }
    // resize fills the new columns with Default; no signal is sent here, so views see the new
    // alignment the next time they ask.
    if (static_cast<int>(alignments_.size()) <= column) {
        alignments_.resize(static_cast<std::size_t>(column) + 1,
                           DesktopListBox::Alignments::Default);
    }
    alignments_[static_cast<std::size_t>(column)] = value;
}

void ListBoxModel::appendRow(const QStringList& cells) {
    const int at = rows();
    beginInsertRows({}, at, at);
    // A new row has no tag and empty type and state lists.
    rows_.push_back(Row{cells, {}, {}, {}});
    endInsertRows();
}

void ListBoxModel::removeRowAt(int index) {
    if (index < 0 || index >= rows()) {
        throw OutOfBoundsException(QStringLiteral("No row %1").arg(index));
    }
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
}

void ListBoxModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

ListBoxModel::Row& ListBoxModel::row(int index) {
    if (index < 0 || index >= rows()) {
        throw OutOfBoundsException(QStringLiteral("No row %1").arg(index));
    }
    return rows_[static_cast<std::size_t>(index)];
}

const ListBoxModel::Row& ListBoxModel::row(int index) const {
    // The const form shares the bounds check of the other; the const_cast only picks the overload
    // and changes nothing.
    return const_cast<ListBoxModel*>(this)->row(index);
}

void ListBoxModel::cellChanged(int row, int column) {
    // A change in a column at or past the column count is not shown by any view, so no signal is
    // sent.
    if (column < columnCount_) {
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }
}

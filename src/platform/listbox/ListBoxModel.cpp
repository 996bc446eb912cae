// The list box's rows and columns: see ListBoxModel.h.

#include "platform/listbox/ListBoxModel.h"

#include <algorithm>

#include "platform/base/Errors.h"

namespace {

// Only negative columns are refused; columns past columnCount_ may still store values.
void checkColumn(int column) {
    if (column < 0) {
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    }
}

// Grows the vector with `fill` until `column` exists and returns that slot for writing.
template <class T>
T& grownTo(std::vector<T>& items, int column, T fill) {
    const auto at = static_cast<std::size_t>(column);
    if (items.size() <= at) {
        items.resize(at + 1, fill);
    }
    return items[at];
}

// Decimal is drawn right-aligned; every other value except Right and Center is drawn left-aligned.
Qt::Alignment qtAlignment(DesktopListBox::Alignments alignment) {
    switch (alignment) {
        case DesktopListBox::Alignments::Right:
        case DesktopListBox::Alignments::Decimal:
            return Qt::AlignRight | Qt::AlignVCenter;
        case DesktopListBox::Alignments::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

// A flat table: any valid parent has no children.
int ListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows();
}

int ListBoxModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

bool ListBoxModel::isCheckBox(const QModelIndex& index) const {
    return type(index.row(), index.column()) == DesktopListBox::CellTypes::CheckBox;
}

// A row past the end, as from a stale index, gives an empty value; text() supplies an empty text
// for a column the row has no cell for.
QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(qtAlignment(alignment(index.column())));
        case Qt::CheckStateRole:
            if (!isCheckBox(index)) {
                return {};
            }
            switch (checkState(index.row(), index.column())) {
                case DesktopListBox::CheckBoxStates::Checked:
                    return Qt::Checked;
                case DesktopListBox::CheckBoxStates::Indeterminate:
                    return Qt::PartiallyChecked;
                case DesktopListBox::CheckBoxStates::Unchecked:
                    return Qt::Unchecked;
            }
            return {};
        default:
            return {};
    }
}

// Any check value other than Unchecked stores Checked, so PartiallyChecked from the view becomes
// Checked. userChanged is called after every accepted write, even when setText found the text
// unchanged.
bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rows()) {
        return false;
    }
    const int r = index.row();
    const int c = index.column();
    if (role == Qt::EditRole) {
        setText(r, c, value.toString());
    } else if (role == Qt::CheckStateRole && isCheckBox(index)) {
        // The user's click toggles between checked and unchecked.
        const bool checked = value.toInt() != Qt::Unchecked;
        setCheckState(r, c,
                      checked ? DesktopListBox::CheckBoxStates::Checked
                              : DesktopListBox::CheckBoxStates::Unchecked);
    } else {
        return false;
    }
    if (userChanged) {
        userChanged(r, c);
    }
    return true;
}

// Checkbox cells toggle but never open a text editor; every other cell is editable.
Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rows()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isCheckBox(index)) {
        f |= Qt::ItemIsUserCheckable;
    } else {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

// The vertical header carries no data.
QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return header(section);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(qtAlignment(alignment(section)));
    }
    return {};
}

// A negative count clamps to 0. Removing columns leaves headers_ and alignments_ as they are, so
// their values come back when the count grows again.
void ListBoxModel::setColumns(int count) {
    count = std::max(count, 0);
    if (count > columnCount_) {
        beginInsertColumns({}, columnCount_, count - 1);
        columnCount_ = count;
        endInsertColumns();
    } else if (count < columnCount_) {
        beginRemoveColumns({}, count, columnCount_ - 1);
        columnCount_ = count;
        endRemoveColumns();
    }
}

// A column without a stored header gives an empty text.
QString ListBoxModel::header(int column) const {
    return column >= 0 && column < headers_.size() ? headers_[column] : QString();
}

// A header may be stored for a column not yet shown; only shown columns signal the view.
void ListBoxModel::setHeader(int column, const QString& text) {
    checkColumn(column);
    while (headers_.size() <= column) {
        headers_.append(QString());
    }
    headers_[column] = text;
    if (column < columnCount_) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
}

DesktopListBox::Alignments ListBoxModel::alignment(int column) const {
    if (column < 0 || column >= static_cast<int>(alignments_.size())) {
        return DesktopListBox::Alignments::Default;
    }
    return alignments_[static_cast<std::size_t>(column)];
}

void ListBoxModel::setAlignment(int column, DesktopListBox::Alignments value) {
    checkColumn(column);
    grownTo(alignments_, column, DesktopListBox::Alignments::Default) = value;
    // Signals only the alignment role for the whole column, and is skipped without rows, since
    // index(rows() - 1, column) would then have no row.
    if (column < columnCount_ && !rows_.empty()) {
        emit dataChanged(index(0, column), index(rows() - 1, column), {Qt::TextAlignmentRole});
    }
    if (column < columnCount_) {
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
}

// Types and check states start empty, which reads as Default and Unchecked for every cell.
void ListBoxModel::appendRow(const QStringList& cells) {
    const int at = rows();
    beginInsertRows({}, at, at);
    rows_.push_back(Row{cells, {}, {}, {}});
    endInsertRows();
}

void ListBoxModel::removeRowAt(int index) {
    // Throws before beginRemoveRows, so a bad index never leaves the model inside a removal.
    row(index);  // checks the index
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
}

// Only the rows go; the column count, headers and alignments stay.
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
    return const_cast<ListBoxModel*>(this)->row(index);
}

// Cells in columns that are not shown are stored without a repaint signal.
void ListBoxModel::cellChanged(int row, int column) {
    if (column < columnCount_) {
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }
}

QString ListBoxModel::text(int r, int column) const {
    const Row& cells = row(r);
    checkColumn(column);
    // A cell the row never stored reads as empty.
    return column < cells.cells.size() ? cells.cells[column] : QString();
}

// Compares storage, not content: true only when both strings share the same buffer and size, so an
// equal text built separately gives false. A missing cell holds only the empty text.
bool ListBoxModel::holds(int r, int column, const QString& text) const {
    const Row& cells = row(r);
    checkColumn(column);
    if (column >= cells.cells.size()) {
        return text.isEmpty();
    }
    const QString& stored = cells.cells[column];
    return stored.constData() == text.constData() && stored.size() == text.size();
}

bool ListBoxModel::setText(int r, int column, const QString& text) {
    Row& cells = row(r);
    checkColumn(column);
    // A missing cell counts as empty, so writing "" there neither grows the row nor signals.
    if (column < cells.cells.size() ? cells.cells[column] == text : text.isEmpty()) {
        return false;  // nothing to repaint
    }
    // Pads with empty cells up to the column: a row with 2 cells written at column 4 grows to 5
    // cells.
    while (cells.cells.size() <= column) {
        cells.cells.append(QString());
    }
    cells.cells[column] = text;
    cellChanged(r, column);
    return true;
}

DesktopListBox::CellTypes ListBoxModel::type(int r, int column) const {
    const Row& cells = row(r);
    checkColumn(column);
    const auto c = static_cast<std::size_t>(column);
    // Cell types default to Default where none was set.
    return c < cells.types.size() ? cells.types[c] : DesktopListBox::CellTypes::Default;
}

void ListBoxModel::setType(int r, int column, DesktopListBox::CellTypes type) {
    Row& cells = row(r);
    checkColumn(column);
    grownTo(cells.types, column, DesktopListBox::CellTypes::Default) = type;
    cellChanged(r, column);
}

DesktopListBox::CheckBoxStates ListBoxModel::checkState(int r, int column) const {
    const Row& cells = row(r);
    checkColumn(column);
    const auto c = static_cast<std::size_t>(column);
    // Check states default to Unchecked where none was set.
    return c < cells.states.size() ? cells.states[c] : DesktopListBox::CheckBoxStates::Unchecked;
}

void ListBoxModel::setCheckState(int r, int column, DesktopListBox::CheckBoxStates state) {
    Row& cells = row(r);
    checkColumn(column);
    grownTo(cells.states, column, DesktopListBox::CheckBoxStates::Unchecked) = state;
    cellChanged(r, column);
}

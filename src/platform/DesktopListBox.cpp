/*
 * Wraps a QTableView around a ListBoxModel that this control owns and that holds every row. Column
 * settings, cell texts, cell kinds, checkbox states and tags are read from and written to the
 * model. Each cell setter reports its cell through cellChanged. Selection, editing and hit tests
 * go through the view. Column widths are only kept as a string here.
 */
#include "platform/DesktopListBox.h"

#include <QHeaderView>

#include "platform/Errors.h"
#include "platform/ListBoxModel.h"

// The model is created before setModel, and model_ owns it, not the view.
DesktopListBox::DesktopListBox(QWidget* parent)
    : QTableView(parent), model_(std::make_unique<ListBoxModel>()) {
    setModel(model_.get());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    setSortingEnabled(false);
}

DesktopListBox::~DesktopListBox() {
    // model_ is destroyed before the QTableView base, so the view is detached first and never
    // points at a freed model.
    setModel(nullptr);
}

int DesktopListBox::ColumnCount() const {
    return model_->columns();
}
void DesktopListBox::SetColumnCount(int count) {
    model_->setColumns(count);
}
QString DesktopListBox::HeaderAt(int column) const {
    return model_->header(column);
}
void DesktopListBox::SetHeaderAt(int column, const QString& text) {
    model_->setHeader(column, text);
}
DesktopListBox::Alignments DesktopListBox::ColumnAlignmentAt(int column) const {
    return model_->alignment(column);
}
void DesktopListBox::SetColumnAlignmentAt(int column, Alignments alignment) {
    model_->setAlignment(column, alignment);
}
QString DesktopListBox::ColumnWidths() const {
    return columnWidths_;
}
void DesktopListBox::SetColumnWidths(const QString& widths) {
    // The string is only stored; nothing here applies it to the columns.
    columnWidths_ = widths;
}
int DesktopListBox::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}
void DesktopListBox::SetDefaultRowHeight(int height) {
    // Zero or negative heights are ignored and keep the current size.
    if (height > 0) {
        verticalHeader()->setDefaultSectionSize(height);
    }
}
bool DesktopListBox::HasHeader() const {
    return !horizontalHeader()->isHidden();
}
void DesktopListBox::SetHasHeader(bool on) {
    horizontalHeader()->setVisible(on);
}
int DesktopListBox::HeaderHeight() const {
    return HasHeader() ? horizontalHeader()->height() : 0;
}

int DesktopListBox::RowCount() const {
    return model_->rows();
}
void DesktopListBox::AddRow(const QStringList& cells) {
    model_->appendRow(cells);
    // Only AddRow updates this index, so it stays -1 until the first row is added. After
    // RemoveRowAt or RemoveAllRows it can point past the last row.
    lastAdded_ = model_->rows() - 1;
}
int DesktopListBox::LastAddedRowIndex() const {
    return lastAdded_;
}
void DesktopListBox::RemoveRowAt(int row) {
    model_->removeRowAt(row);
}
void DesktopListBox::RemoveAllRows() {
    model_->clear();
}

QString DesktopListBox::CellTextAt(int row, int column) const {
    // The row is fetched before the column check, so a bad row is handled by the model. A column
    // beyond the row's stored cells reads as an empty string.
    const auto& r = model_->row(row);
    if (column < 0) {
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    }
    return column < r.cells.size() ? r.cells[column] : QString();
}

void DesktopListBox::SetCellTextAt(int row, int column, const QString& text) {
    auto& r = model_->row(row);
    if (column < 0) {
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    }
    // Pads the row with empty cells up to the column. For example, 2 cells and column 4 append 3
    // empty cells, then set cell 4.
    while (r.cells.size() <= column) {
        r.cells.append(QString());
    }
    r.cells[column] = text;
    model_->cellChanged(row, column);
}

DesktopListBox::CellTypes DesktopListBox::CellTypeAt(int row, int column) const {
    const auto& r = model_->row(row);
    const auto c = static_cast<std::size_t>(column);
    // A negative or unstored column reads as Default; the setter throws for a negative column
    // instead.
    return column >= 0 && c < r.types.size() ? r.types[c] : CellTypes::Default;
}

void DesktopListBox::SetCellTypeAt(int row, int column, CellTypes type) {
    auto& r = model_->row(row);
    if (column < 0) {
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    }
    if (r.types.size() <= static_cast<std::size_t>(column)) {
        // New entries between the old size and the column are filled with Default.
        r.types.resize(static_cast<std::size_t>(column) + 1, CellTypes::Default);
    }
    r.types[static_cast<std::size_t>(column)] = type;
    model_->cellChanged(row, column);
}

DesktopListBox::CheckBoxStates DesktopListBox::CellCheckBoxStateAt(int row, int column) const {
    const auto& r = model_->row(row);
    const auto c = static_cast<std::size_t>(column);
    // A negative or unstored column reads as Unchecked.
    return column >= 0 && c < r.states.size() ? r.states[c] : CheckBoxStates::Unchecked;
}

void DesktopListBox::SetCellCheckBoxStateAt(int row, int column, CheckBoxStates state) {
    auto& r = model_->row(row);
    if (column < 0) {
        throw OutOfBoundsException(QStringLiteral("No column %1").arg(column));
    }
    if (r.states.size() <= static_cast<std::size_t>(column)) {
        r.states.resize(static_cast<std::size_t>(column) + 1, CheckBoxStates::Unchecked);
    }
    r.states[static_cast<std::size_t>(column)] = state;
    model_->cellChanged(row, column);
}

QVariant DesktopListBox::RowTagAt(int row) const {
    return model_->row(row).tag;
}
void DesktopListBox::SetRowTagAt(int row, const QVariant& tag) {
    // Unlike the cell setters, this does not call cellChanged.
    model_->row(row).tag = tag;
}

int DesktopListBox::SelectedRowIndex() const {
    const QModelIndex current = selectionModel()->currentIndex();
    // Returns -1 unless there is a selection and a valid current index. The row reported is the
    // current index's row.
    return selectionModel()->hasSelection() && current.isValid() ? current.row() : -1;
}

void DesktopListBox::SetSelectedRowIndex(int row) {
    // An out-of-range row, -1 included, clears the selection instead of throwing.
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}

void DesktopListBox::EditCellAt(int row, int column) {
    edit(model_->index(row, column));
}

DesktopTextControl* DesktopListBox::ActiveTextControl() const {
    // This control always returns nullptr here.
    return nullptr;
}

int DesktopListBox::RowFromXY(int x, int y) const {
    // Maps control coordinates into the viewport. A point over the header band gets a negative y
    // and yields -1.
    const QPoint p = viewport()->mapFrom(this, QPoint(x, y));
    return p.y() < 0 ? -1 : rowAt(p.y());
}

int DesktopListBox::ColumnFromXY(int x, int y) const {
    const QPoint p = viewport()->mapFrom(this, QPoint(x, y));
    // The x is not checked against the header, so a point over the header still gets the column
    // below it.
    return columnAt(p.x());
}

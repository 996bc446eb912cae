// The list box's set-up, columns, rows, selection and hit tests: see DesktopListBox.h.

#include "platform/listbox/DesktopListBox.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

#include "platform/base/Errors.h"
#include "platform/listbox/ListBoxCellEditor.h"
#include "platform/listbox/ListBoxColumnWidths.h"
#include "platform/listbox/ListBoxDelegate.h"
#include "platform/listbox/ListBoxModel.h"

// The list owns its model through model_ and gives the view a plain pointer; the delegate is
// parented to the list, so Qt deletes it with the list.
DesktopListBox::DesktopListBox(QWidget* parent)
    : QTableView(parent), model_(std::make_unique<ListBoxModel>()) {
    // Edits the user makes in the model come back through userChanged; the destructor clears it so
    // the model cannot call into a list being destroyed.
    model_->userChanged = [this](int row, int column) { userChangedCell(row, column); };
    setModel(model_.get());
    delegate_ = new ListBoxDelegate(*this);
    setItemDelegate(delegate_);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);

    // Rows all have the default height: nothing is measured per row, so adding many
    // rows costs no layout work.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);

    // Column widths come from ColumnWidths only; the header is a label band.
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setSortIndicatorShown(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // Zero lets a column keep a computed width of 0, as "*" columns get when fixed entries already
    // fill the width.
    header->setMinimumSectionSize(0);
    header->viewport()->setMouseTracking(true);
    // Presses and moves on the header band reach eventFilter; with clickable sections off, the
    // header itself neither sorts nor selects.
    header->viewport()->installEventFilter(this);

    // Changes caused while rows are removed or cleared are not reported here; RemoveRowAt and
    // RemoveAllRows call noteSelection once the rows are consistent.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!changingRows_) {
            noteSelection();
        }
    });
    // Widths depend on the column count: "*,*" over 200 pixels gives 100 and 100, and a third
    // column added later takes one more share, giving 67, 66, 67.
    connect(model_.get(), &QAbstractItemModel::columnsInserted, this,
            [this] { applyColumnWidths(); });
    connect(model_.get(), &QAbstractItemModel::columnsRemoved, this,
            [this] { applyColumnWidths(); });
}

// The view is detached while model_ still lives, because model_ is destroyed before the QTableView
// base; the selection signals are dropped first so changes from setModel never reach
// noteSelection.
DesktopListBox::~DesktopListBox() {
    // Taking the rows away is no news for the program any more.
    disconnect(selectionModel(), nullptr, this, nullptr);
    model_->userChanged = nullptr;
    setModel(nullptr);
}

// ---- Columns ----------------------------------------------------------------------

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
    columnWidths_ = widths;
    applyColumnWidths();
}

// Batches nest through widthsBatches_; widths wait until every live batch has ended.
DesktopListBox::ColumnWidthsBatch::ColumnWidthsBatch(DesktopListBox& list) : list_(list) {
    ++list_.widthsBatches_;
}

DesktopListBox::ColumnWidthsBatch::~ColumnWidthsBatch() {
    // Only the end of the outermost batch applies, and only if an apply was deferred: three
    // SetColumnWidths calls inside it cost one layout, and none cost nothing.
    if (--list_.widthsBatches_ == 0 && list_.widthsPending_) {
        list_.widthsPending_ = false;
        list_.applyColumnWidths();
    }
}

void DesktopListBox::applyColumnWidths() {
    if (widthsBatches_ > 0) {
        // Only the flag is kept, so the text set last before the batch ends is what gets applied.
        widthsPending_ = true;
        return;
    }
    // Percentages and shares are of the viewport width, inside the frame and beside any vertical
    // scroll bar; the vector has one entry per column.
    const std::vector<int> widths =
        ListBoxColumnWidths(columnWidths_, ColumnCount(), viewport()->width());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int column = static_cast<int>(i);
        if (columnWidth(column) != widths[i]) {
            setColumnWidth(column, widths[i]);
        }
    }
}

int DesktopListBox::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void DesktopListBox::SetDefaultRowHeight(int height) {
    if (height > 0) {
        verticalHeader()->setDefaultSectionSize(height);
    } else {
        verticalHeader()->resetDefaultSectionSize();
    }
}

bool DesktopListBox::HasHeader() const {
    return !horizontalHeader()->isHidden();
}
void DesktopListBox::SetHasHeader(bool on) {
    horizontalHeader()->setVisible(on);
}

int DesktopListBox::HeaderHeight() const {
    if (!HasHeader()) {
        return 0;
    }
    // The height that the view gives the header band above the rows.
    const QHeaderView* header = horizontalHeader();
    // frameWidth is 0 with NoFrame, so without a border the band is just the header's height.
    return frameWidth() + std::max(header->minimumHeight(), header->sizeHint().height());
}

bool DesktopListBox::HasBorder() const {
    return frameShape() != QFrame::NoFrame;
}

void DesktopListBox::SetHasBorder(bool on) {
    setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
}

// ---- Rows -------------------------------------------------------------------------

int DesktopListBox::RowCount() const {
    return model_->rows();
}

void DesktopListBox::AddRow(const QStringList& cells) {
    const QScopedValueRollback<bool> busy(changingRows_, true);
    model_->appendRow(cells);
    lastAdded_ = model_->rows() - 1;
}

int DesktopListBox::LastAddedRowIndex() const {
    return lastAdded_;
}

void DesktopListBox::RemoveRowAt(int row) {
    model_->row(row);  // checks the index
    {
        const QScopedValueRollback<bool> busy(changingRows_, true);
        // The view would select a neighbour of a removed current or selected row; here
        // the selection goes with its row.
        if (currentIndex().row() == row) {
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        if (SelectedRowIndex() == row) {
            selectionModel()->clearSelection();
        }
        model_->removeRowAt(row);
    }
    // Keeps the index in range: with 5 rows and lastAdded_ 4, removing any row makes it 3;
    // removing the only row makes it -1.
    if (lastAdded_ >= RowCount()) {
        lastAdded_ = RowCount() - 1;
    }
    noteSelection();
}

void DesktopListBox::RemoveAllRows() {
    {
        const QScopedValueRollback<bool> busy(changingRows_, true);
        model_->clear();
    }
    lastAdded_ = -1;
    noteSelection();
}

QString DesktopListBox::CellTextAt(int row, int column) const {
    return model_->text(row, column);
}

QString DesktopListBox::LiveCellTextAt(int row, int column) const {
    const QString stored = model_->text(row, column);
    // editing_ is a persistent index, so it follows its cell when rows shift; only that cell, and
    // only while an editor lives, shows the live text.
    if (const ListBoxCellEditor* editor = liveEditor();
        editor != nullptr && editing_.row() == row && editing_.column() == column) {
        return editor->Text();
    }
    return stored;
}

bool DesktopListBox::CellTextIsStill(int row, int column, const QString& text) const {
    return model_->holds(row, column, text);
}

void DesktopListBox::SetCellTextAt(int row, int column, const QString& text) {
    // Only a changed text is repainted. An open editor of this cell takes the text (the
    // view hands it over), also when the stored text stays.
    if (!model_->setText(row, column, text) && liveEditor() != nullptr && editing_.row() == row &&
        editing_.column() == column) {
        model_->cellChanged(row, column);
    }
}

DesktopListBox::CellTypes DesktopListBox::CellTypeAt(int row, int column) const {
    return model_->type(row, column);
}
void DesktopListBox::SetCellTypeAt(int row, int column, CellTypes type) {
    model_->setType(row, column, type);
}
DesktopListBox::CheckBoxStates DesktopListBox::CellCheckBoxStateAt(int row, int column) const {
    return model_->checkState(row, column);
}
void DesktopListBox::SetCellCheckBoxStateAt(int row, int column, CheckBoxStates state) {
    model_->setCheckState(row, column, state);
}

QVariant DesktopListBox::RowTagAt(int row) const {
    return model_->row(row).tag;
}
void DesktopListBox::SetRowTagAt(int row, const QVariant& tag) {
    model_->row(row).tag = tag;
    // A tag changes no cell data, so the row is reported changed across all its columns to repaint
    // it; without columns there is no last index to name.
    if (row < RowCount() && ColumnCount() > 0) {
        emit model_->dataChanged(model_->index(row, 0), model_->index(row, ColumnCount() - 1));
    }
}

// ---- Selection --------------------------------------------------------------------

int DesktopListBox::SelectedRowIndex() const {
    // Asked for every cell that is painted: the selected row is nearly always the current
    // one, which is looked up without building a list.
    const QItemSelectionModel* selection = selectionModel();
    const QModelIndex current = currentIndex();
    if (current.isValid() && selection->isSelected(current)) {
        return current.row();
    }
    if (!selection->hasSelection()) {
        return -1;
    }
    // Reached only when the current index is not selected; single row selection leaves at most one
    // row, so the first index names it.
    const QModelIndexList selected = selection->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void DesktopListBox::SetSelectedRowIndex(int row) {
    // -1 is the one out-of-range row accepted and clears the selection; any other row outside 0 to
    // RowCount() - 1 throws.
    if (row == -1) {
        clearSelection();
    } else if (row < 0 || row >= RowCount()) {
        throw OutOfBoundsException(QStringLiteral("No row %1").arg(row));
    } else {
        selectRow(row);
    }
    noteSelection();
}

// ---- Hit tests --------------------------------------------------------------------

int DesktopListBox::RowFromXY(int x, int y) const {
    // Viewport coordinates leave out the frame and header band; points there or on a scroll bar
    // give -1, and rowAt gives -1 below the last row.
    const QPoint p = viewport()->mapFrom(this, QPoint(x, y));
    if (!viewport()->rect().contains(p)) {
        return -1;
    }
    return rowAt(p.y());
}

int DesktopListBox::ColumnFromXY(int x, int y) const {
    const QPoint p = viewport()->mapFrom(this, QPoint(x, y));
    // x is checked against the viewport but y against the whole control, so a point over the
    // header band still yields its column; columnAt gives -1 right of the last column.
    if (p.x() < 0 || p.x() >= viewport()->width() || y < 0 || y >= height()) {
        return -1;
    }
    return columnAt(p.x());
}

// The editing side of DesktopListBox: opening and ending cell edits, the key filter
// and the user's changes (class in DesktopListBox.h).

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <utility>

#include "platform/base/Errors.h"
#include "platform/base/EventGuard.h"
#include "platform/listbox/DesktopListBox.h"
#include "platform/listbox/ListBoxCellEditor.h"
#include "platform/listbox/ListBoxKeys.h"
#include "platform/listbox/ListBoxModel.h"

void DesktopListBox::EditCellAt(int row, int column) {
    model_->text(row, column);  // checks the row and the column
    if (column >= ColumnCount()) {
        throw OutOfBoundsException(QStringLiteral("Column %1 is not shown").arg(column));
    }
    const QModelIndex index = model_->index(row, column);
    if (pressing_) {
        pendingEdit_ = index;
        return;
    }
    if (liveEditor() != nullptr && editing_ == index) {
        return;
    }
    endOpenEdit();
    scrollTo(index);
    edit(index);
}

DesktopTextControl* DesktopListBox::ActiveTextControl() const {
    return liveEditor();
}

ListBoxCellEditor* DesktopListBox::liveEditor() const {
    if (editor_.isNull() || !editing_.isValid() || indexWidget(editing_) != editor_.data()) {
        return nullptr;
    }
    return editor_.data();
}

void DesktopListBox::editorOpened(ListBoxCellEditor* editor, const QModelIndex& index) {
    editor_ = editor;
    editing_ = index;
    editor->insertCheck = [this](QChar ch) { return editorTakes(ch); };
}

void DesktopListBox::endOpenEdit() {
    if (ListBoxCellEditor* editor = liveEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DesktopListBox::endEditAtOnce() {
    ListBoxCellEditor* editor = liveEditor();
    if (editor == nullptr) {
        return;
    }
    changedAtOnce_.reset();
    {
        const QScopedValueRollback<bool> direct(endingAtOnce_, true);
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // The view is done with the edit, so the handler may change the rows freely.
    if (const std::optional<Cell> cell = std::exchange(changedAtOnce_, std::nullopt);
        cell && CellAction) {
        Guarded("CellAction", [&] { CellAction(cell->row, cell->column); });
    }
}

void DesktopListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == editor_.data()) {
        editor_.clear();
        editing_ = QPersistentModelIndex();
    }
    QTableView::closeEditor(editor, hint);
}

std::optional<QString> DesktopListBox::judgedKey(const QString& key) {
    const int row = editing_.row();
    const int column = editing_.column();
    QString typed = key;
    if (CellKeyStandIn && key.size() == 1) {
        // Only one character stands in for one; a handler that fails leaves the key itself.
        const QString standIn = Guarded(
            "CellKeyStandIn", [&] { return CellKeyStandIn(row, column, key); }, key);
        if (standIn.size() == 1) {
            typed = standIn;
        }
    }
    // A filter that fails refuses: nothing unchecked goes into the cell.
    if (CellKeyDown && Guarded(
                           "CellKeyDown", [&] { return CellKeyDown(row, column, typed); }, true)) {
        return std::nullopt;
    }
    return typed;
}

// True when the key needs nothing more: refused, or typed here as its stand-in.
bool DesktopListBox::editorKeyHandled(QKeyEvent& event) {
    const QString key = ListBoxKeyText(event);
    ListBoxCellEditor* editor = liveEditor();
    if (key.isEmpty() || editor == nullptr) {
        return false;
    }
    const std::optional<QString> typed = judgedKey(key);
    if (!typed) {
        return true;
    }
    if (*typed == key) {
        return false;
    }
    editor->typeInstead(event, *typed);
    return true;
}

std::optional<QChar> DesktopListBox::editorTakes(QChar ch) {
    if (liveEditor() == nullptr) {
        return ch;
    }
    const std::optional<QString> typed = judgedKey(QString(ch));
    if (!typed) {
        return std::nullopt;
    }
    return typed->at(0);
}

void DesktopListBox::userChangedCell(int row, int column) {
    if (endingAtOnce_) {
        changedAtOnce_ = Cell{row, column};
        return;
    }
    // Raised once the event that ended the edit is over, so the handler may change the
    // rows freely.
    QMetaObject::invokeMethod(
        this,
        [this, row, column] {
            if (CellAction) {
                Guarded("CellAction", [&] { CellAction(row, column); });
            }
        },
        Qt::QueuedConnection);
}

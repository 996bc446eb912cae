/*
 * Paints and edits the cells of a DesktopListBox and gives the list's hooks the first say. For
 * each cell, PaintCellBackground draws first. PaintCellText is then offered a Graphics along with
 * the point where the text would go. Only when that hook declines does the standard item painting
 * run, in the list's font and without the selection, focus or hover look. Cell texts are cut to
 * what fits the cell, and editing goes through a ListBoxCellEditor whose key presses the list may
 * refuse.
 */
#include "platform/ListBoxDelegate.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/DesktopListBox.h"
#include "platform/EventGuard.h"
#include "platform/ListBoxCellEditor.h"
#include "platform/PainterGraphics.h"
#include "platform/VisibleText.h"

namespace {

// Runs a paint event of the list with a Graphics for one cell.
template <class F>
bool paintInCell(QPainter& painter, const QRect& cell, const QFont& font, const char* where,
                 F&& hook) {
    // The painter's state is saved so that the translation and clip set for this cell do not reach
    // the next one; the hook's coordinates start at the cell's top-left corner.
    painter.save();
    painter.translate(cell.topLeft());
    painter.setClipRect(QRect(0, 0, cell.width(), cell.height()), Qt::IntersectClip);
    PainterGraphics g(painter, cell.width(), cell.height(), font);
    const bool handled = Guarded(
        where, [&] { return hook(g); }, false);
    painter.restore();
    return handled;
}

}  // namespace

ListBoxDelegate::ListBoxDelegate(DesktopListBox& list) : QStyledItemDelegate(&list), list_(list) {}

void ListBoxDelegate::paintBackground(QPainter& painter, const QRect& cell, int row,
                                      int column) const {
    // The background hook's answer is not used: whatever it draws, the text and default painting
    // still follow over it.
    if (list_.PaintCellBackground) {
        paintInCell(painter, cell, list_.font(), "PaintCellBackground",
                    [&](Graphics& g) { return list_.PaintCellBackground(g, row, column); });
    }
}

bool ListBoxDelegate::paintText(QPainter& painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    if (!list_.PaintCellText) {
        return false;
    }
    // Where the list would put the text: its usual margin, baseline centred in height (for
    // a text too long for the cell, where the end that the cell shows would start).
    const QRect& cell = option.rect;
    const QFontMetrics fm(list_.font());
    int x = 4;
    // For right-aligned cells x is where the shown tail starts: in a 100-pixel cell with a tail 60
    // pixels wide, x = 100 - 60 - 4 = 36.
    if (option.displayAlignment & Qt::AlignRight) {
        const QString shown =
            VisibleTail(index.data().toString(), cell.width(),
                        [&fm](const QString& piece) { return fm.horizontalAdvance(piece); });
        x = cell.width() - fm.horizontalAdvance(shown) - 4;
    }
    // The baseline centres the text's height: a 20-pixel cell with ascent 12 and descent 3 gives y
    // = (20 + 12 - 3) / 2 = 14.
    const int y = (cell.height() + fm.ascent() - fm.descent()) / 2;
    return paintInCell(painter, cell, list_.font(), "PaintCellText", [&](Graphics& g) {
        return list_.PaintCellText(g, index.row(), index.column(), x, y);
    });
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    paintBackground(*painter, option.rect, index.row(), index.column());
    // initStyleOption runs on a copy so that paintText sees the alignment that the model reports
    // for this column.
    QStyleOptionViewItem plain(option);
    initStyleOption(&plain, index);
    if (paintText(*painter, plain, index)) {
        return;
    }
    // The fallback starts again from the caller's option, since the base paint runs
    // initStyleOption itself.
    plain = option;
    // Selected, focused and hovered cells are drawn as plain ones, so the style adds no highlight
    // to them.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    plain.font = list_.font();
    QStyledItemDelegate::paint(painter, plain, index);
}

void ListBoxDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A text wider than the cell is shortened by VisibleHead to what fits option->rect, measured
    // in the option's own font.
    const QFontMetricsF fm(option->font);
    option->text = VisibleHead(option->text, option->rect.width(),
                               [&fm](const QString& piece) { return fm.horizontalAdvance(piece); });
}

QWidget* ListBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    auto* editor = new ListBoxCellEditor(parent);
    editor->setFont(list_.font());
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    // The editor lines its text up the way the cell shows it.
    editor->setAlignment(o.displayAlignment);
    // The list learns of each new editor before the view gets it.
    list_.editorOpened(editor, index);
    return editor;
}

void ListBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* cell = static_cast<ListBoxCellEditor*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // A new editor starts with the cell's text selected; an open one takes a text that
    // the program writes and keeps its caret otherwise.
    if (!cell->filled() || cell->text() != text) {
        cell->setTextUnchecked(text, true);
    }
}

void ListBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    // The editor covers exactly the cell's rectangle.
    editor->setGeometry(option.rect);
}

bool ListBoxDelegate::eventFilter(QObject* object, QEvent* event) {
    // A key press that the list refuses is consumed here and reaches neither the editor nor the
    // delegate's own handling of Tab, Enter and Escape.
    if (event->type() == QEvent::KeyPress &&
        list_.editorKeyRefused(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// Painting cells and making editors: see ListBoxDelegate.h.

#include "platform/listbox/ListBoxDelegate.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/base/EventGuard.h"
#include "platform/controls/EditEnding.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/drawing/TextCache.h"
#include "platform/drawing/VisibleText.h"
#include "platform/listbox/DesktopListBox.h"
#include "platform/listbox/ListBoxCellEditor.h"

ListBoxDelegate::ListBoxDelegate(DesktopListBox& list) : QStyledItemDelegate(&list), list_(list) {}

const QFont& ListBoxDelegate::cellFont(const QPainter& painter) const {
    // The list's font at the painter's resolution, bold and italic spelled out: a cell's
    // Graphics then measures and draws in it without making a font of its own each time.
    const QPaintDevice* device = painter.device();
    const int dpi = device != nullptr ? device->logicalDpiY() : 0;
    const QFont font = list_.font();
    if (!(font == fontOf_) || dpi != fontDpi_ || !fontReady_) {
        fontOf_ = font;
        fontDpi_ = dpi;
        cellFont_ = device != nullptr ? QFont(font, device) : font;
        cellFont_.setBold(false);
        cellFont_.setItalic(false);
        fontReady_ = true;
    }
    return cellFont_;
}

bool ListBoxDelegate::paintHooks(QPainter& painter, const QRect& cell, const QModelIndex& index,
                                 int row, int column) const {
    if (!list_.PaintCellBackground && !list_.PaintCellText) {
        return false;
    }
    const QFont& font = cellFont(painter);

    // Both hooks draw with the cell's top left corner as origin, clipped to the cell.
    painter.save();
    painter.translate(cell.topLeft());
    painter.setClipRect(QRect(0, 0, cell.width(), cell.height()), Qt::IntersectClip);
    const QTransform origin = painter.transform();
    if (list_.PaintCellBackground) {
        PainterGraphics g(painter, cell.width(), cell.height(), font);
        Guarded(
            "PaintCellBackground", [&] { return list_.PaintCellBackground(g, row, column); },
            false);
    }
    bool handled = false;
    if (list_.PaintCellText && index.isValid()) {
        painter.setTransform(origin);
        PainterGraphics g(painter, cell.width(), cell.height(), font);
        // Where the list would put the text: its usual margin, baseline centred in height
        // (for a text too long for the cell, where the end that the cell shows would
        // start). The context keeps the widths it measured from paint to paint.
        const QFontMetrics fm(font);
        int x = 4;
        const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        if (alignment & Qt::AlignRight) {
            const QString shown =
                VisibleTail(index.data().toString(), cell.width(),
                            [&g](const QString& chunk) { return g.TextWidth(chunk); });
            x = cell.width() - qRound(g.TextWidth(shown)) - 4;
        }
        const int y = (cell.height() + fm.ascent() - fm.descent()) / 2;
        handled = Guarded(
            "PaintCellText", [&] { return list_.PaintCellText(g, row, column, x, y); }, false);
    }
    painter.restore();
    return handled;
}

void ListBoxDelegate::paintBackground(QPainter& painter, const QRect& cell, int row,
                                      int column) const {
    if (list_.PaintCellBackground) {
        paintHooks(painter, cell, QModelIndex(), row, column);
    }
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    if (paintHooks(*painter, option.rect, index, index.row(), index.column())) {
        return;
    }
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    plain.font = list_.font();
    paintPlain(*painter, plain, index);
}

void ListBoxDelegate::paintPlain(QPainter& painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The style lays the text out and shapes it on every paint; a cell painted the same
    // way again and again is kept as a picture instead (see GroupCache).
    const QVariant check = index.data(Qt::CheckStateRole);
    GraphicsKey key;
    key << QStringLiteral("plain cell") << index.data().toString()
        << static_cast<double>(check.isValid() ? check.toInt() : -1)
        << static_cast<double>(index.data(Qt::TextAlignmentRole).toInt())
        << static_cast<double>(index.flags().toInt()) << static_cast<double>(option.state.toInt())
        << static_cast<double>(option.direction) << static_cast<double>(option.textElideMode)
        << static_cast<double>(option.viewItemPosition)
        << static_cast<double>(reinterpret_cast<quintptr>(list_.style()))
        << static_cast<double>(option.palette.cacheKey() >> 32)
        << static_cast<double>(option.palette.cacheKey() & 0xffffffff)
        << TextCache::instance().fontKey(option.font);
    const QRect cell = option.rect;
    painter.save();
    painter.translate(cell.topLeft());
    {
        PainterGraphics g(painter, cell.width(), cell.height(), option.font);
        g.DrawGroup(key, QRectF(0, 0, cell.width(), cell.height()), [&](Graphics& c) {
            QStyleOptionViewItem placed(option);
            placed.rect = QRect(0, 0, cell.width(), cell.height());
            QStyledItemDelegate::paint(&static_cast<PainterGraphics&>(c).painter(), placed, index);
        });
    }
    painter.restore();
}

void ListBoxDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QFontMetricsF fm(option->font);
    option->text = VisibleHead(option->text, option->rect.width(),
                               [&fm](const QString& chunk) { return fm.horizontalAdvance(chunk); });
}

QWidget* ListBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    auto* editor = new ListBoxCellEditor(parent);
    editor->setFont(list_.font());
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    editor->setAlignment(o.displayAlignment);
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
    editor->setGeometry(option.rect);
}

bool ListBoxDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == EndEditEventType()) {
        list_.endEditAtOnce();
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        list_.editorKeyHandled(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

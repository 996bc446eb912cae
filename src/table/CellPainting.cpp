// The force table's look: striped rows, the selection tint, input boxes and name boxes
// in the force's colour; the selection mirror for the diagrams; cell tooltips.

#include <optional>

#include "app/Vektrano.h"
#include "platform/base/Errors.h"
#include "platform/base/Services.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/VisibleText.h"
#include "platform/listbox/DesktopListBox.h"
#include "table/CellKeyFilter.h"

namespace {

constexpr Color kStripe = Color::RGB(234, 242, 248);
constexpr Color kStripeLine = Color::RGB(245, 248, 255);
constexpr Color kSelectionTint = Color::RGB(0, 90, 180, 60);
constexpr Color kInputBox = Color::RGB(255, 255, 204);
constexpr Color kNameBoxEven = Color::RGB(245, 248, 255);

bool holdsColor(const QVariant& tag) {
    return tag.isValid() && tag.metaType() == QMetaType::fromType<Color>();
}

double baseline(const Graphics& g) {
    return 0.5 * g.Height() + 0.5 * g.TextHeight() - 2;
}

// Of a text too long for its cell, the part that the cell shows: its start when it is
// drawn from the left, its end when it is right-aligned. A shorter text comes whole.
QString shownHead(const Graphics& g, const QString& text) {
    return VisibleHead(text, g.Width(),
                       [&g](const QString& chunk) { return g.StringWidth(chunk); });
}
QString shownTail(const Graphics& g, const QString& text) {
    return VisibleTail(text, g.Width(),
                       [&g](const QString& chunk) { return g.StringWidth(chunk); });
}

}  // namespace

bool Vektrano::ListBox1_PaintCellBackground(DesktopListBox& list, Graphics& g, int row,
                                            int column) {
    const double w = g.Width();
    const double h = g.Height();
    const bool odd = row % 2 == 1;
    const bool selected = row == list.SelectedRowIndex();

    // What the cell shows besides its stripe: an input box, or the name's box.
    bool inputBox = false;
    std::optional<QRectF> nameBox;
    Color box = odd ? Color::White() : kNameBoxEven;
    if (IsInputColumn(column)) {
        try {
            inputBox = row < list.RowCount() && column < list.ColumnCount();
        } catch (const OutOfBoundsException&) {
            // The row went away while it was painted: it keeps what it has.
        }
    } else if (column == 0) {
        try {
            if (row < list.RowCount()) {
                const QVariant tag = list.RowTagAt(row);
                if (holdsColor(tag)) {
                    box = tag.value<Color>();
                }
            }
        } catch (const OutOfBoundsException&) {
            // Painted like a row without a colour.
        }
        try {
            if (row < list.RowCount() && list.ColumnCount() > 0) {
                const QString name = shownHead(g, list.CellTextAt(row, 0));
                nameBox = QRectF(5, 5, g.TextWidth(name) + 8, g.TextHeight() + 8);
            }
        } catch (const OutOfBoundsException&) {
            // As above: the row went away.
        }
    }

    // Cells of the same look are drawn alike: the backend may keep their pixels.
    GraphicsKey key;
    key << QStringLiteral("cell background") << w << h << static_cast<double>(odd)
        << static_cast<double>(selected) << static_cast<double>(inputBox) << box
        << static_cast<double>(nameBox.has_value());
    if (nameBox) {
        key << nameBox->width() << nameBox->height();
    }
    g.DrawGroup(key, QRectF(0, 0, w, h), [&](Graphics& c) {
        c.DrawingColor = odd ? Color::White() : kStripe;
        c.FillRectangle(0, 0, w, h);
        if (!odd) {
            c.DrawingColor = DarkerColor(kStripeLine, 0.2);
            c.DrawLine(0, 0, w, 0);
            c.DrawLine(0, h - 1, w, h - 1);
        }
        if (selected) {
            c.DrawingColor = kSelectionTint;
            c.FillRectangle(0, 0, w, h);
        }
        if (inputBox) {
            c.DrawingColor = kInputBox;
            c.FillRoundRectangle(2, 2, w - 4, h - 4, 10, 10);
            c.DrawingColor = DarkerColor(kInputBox, 0.4);
            c.DrawRoundRectangle(2, 2, w - 4, h - 4, 10, 10);
        }
        if (nameBox) {
            c.DrawingColor = box;
            c.FillRoundRectangle(nameBox->x(), nameBox->y(), nameBox->width(), nameBox->height(),
                                 10, 10);
            c.DrawingColor = DarkerColor(box, 0.5);
            c.DrawRoundRectangle(nameBox->x(), nameBox->y(), nameBox->width(), nameBox->height(),
                                 10, 10);
        }
    });
    return true;
}

bool Vektrano::ListBox1_PaintCellText(DesktopListBox& list, Graphics& g, int row, int column, int,
                                      int) {
    if (IsInputColumn(column)) {
        g.DrawingColor = Color::Black();
        const QString text = shownTail(g, list.CellTextAt(row, column));
        g.DrawText(text, g.Width() - g.StringWidth(text) - 5, baseline(g));
        return true;
    }
    if (column == 0) {
        g.DrawingColor = DarkerColor(list.RowTagAt(row).value<Color>(), 0.5);
        g.DrawText(shownHead(g, list.CellTextAt(row, 0)), 5, baseline(g));
        return true;
    }
    return false;
}

void Vektrano::ListBox1_SelectionChanged(DesktopListBox& list) {
    const int selected = list.SelectedRowIndex();
    if (selected < 0) {
        Zeile = -1;
        ZeileMaus = false;
        Canvas1()->Refresh(false);
    } else if (selected != Zeile) {
        Zeile = selected;
        ZeileMaus = true;
        Canvas1()->Refresh(false);
    }
}

void Vektrano::ListBox1_MouseMove(DesktopListBox& list, int x, int y) {
    try {
        const int row = list.RowFromXY(x, y);
        const int column = list.ColumnFromXY(x, y);
        list.SetTooltip(QString());
        if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= tooltips.size()) {
            return;
        }
        const Dictionary& cells = tooltips[static_cast<std::size_t>(row)];
        if (const auto found = cells.find(column); found != cells.end()) {
            list.SetTooltip(found->second);
        }
    } catch (const RuntimeException& error) {
        System::DebugLog(QStringLiteral("Fehler im MouseMove-Event: ") + error.Message());
    }
}

// The measured widths of cell texts: see TextWidths.h.
#include "table/TextWidths.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/drawing/Graphics.h"
#include "platform/drawing/VisibleText.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

// Both how far a text is measured and the most a measured width can be: a text that would draw
// 40000 pixels wide counts as 32000, so measured() returns at most 32010.
constexpr double kWidestTable = 32000;
// Longer texts are not kept by text: hashing and comparing them would cost as much as
// they are long.
constexpr qsizetype kLongText = 256;
// Once byText holds more entries than this, the next construction with an unchanged font empties
// it; byCell is kept, since its slots are bounded by rows times columns.
constexpr qsizetype kMaxEntries = 200000;

// The slot of one cell, at index row * columns + column, holding the text and width found at the
// last fit.
struct Cell {
    QString text;
    // measured() always adds 10, so a real width is never 0 and 0 can mark an empty slot.
    std::int64_t width = 0;  // 0: not measured yet
};

QHash<QString, std::int64_t>& byText() {
    static QHash<QString, std::int64_t> widths;
    return widths;
}

std::vector<Cell>& byCell() {
    static std::vector<Cell> cells;
    return cells;
}

}  // namespace

// The static key remembers the font of the last construction; a different key empties both caches,
// because every kept width belongs to that font.
TextWidths::TextWidths(const Graphics& g, int rows, int columns) : g_(g), columns_(columns) {
    static QString font;
    const QString current = g.CurrentFont().key();
    if (current != font) {
        byText().clear();
        byCell().clear();
        font = current;
    } else if (byText().size() > kMaxEntries) {
        byText().clear();
    }
    // resize keeps earlier slots at their indexes even when the column count has changed; a slot's
    // width is only reused after its text is compared with the cell's current text, and a width
    // depends on the text alone. Negative counts give no slots.
    byCell().resize(static_cast<std::size_t>(std::max(rows, 0)) *
                    static_cast<std::size_t>(std::max(columns, 0)));
}

std::int64_t TextWidths::of(const QString& text) {
    // Long texts skip the map and are measured on every call.
    if (text.size() > kLongText) {
        return measured(text);
    }
    QHash<QString, std::int64_t>& widths = byText();
    const auto known = widths.constFind(text);
    if (known != widths.cend()) {
        return *known;
    }
    const std::int64_t width = measured(text);
    widths.insert(text, width);
    return width;
}

// row must lie in 0 to rows - 1 and column in 0 to columns - 1 of the construction, since the
// index is used as it stands.
std::int64_t TextWidths::ofCell(const DesktopListBox& list, int row, int column) {
    Cell& cell = byCell()[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(column)];
    if (cell.width > 0 && list.CellTextIsStill(row, column, cell.text)) {
        return cell.width;
    }
    QString text = list.CellTextAt(row, column);
    // When CellTextIsStill said no but the text read compares equal, the stored width is kept
    // without measuring.
    if (cell.width == 0 || cell.text != text) {
        cell.width = of(text);
    }
    // The text is stored for the next fit's CellTextIsStill check.
    cell.text = std::move(text);
    return cell.width;
}

std::int64_t TextWidths::measured(const QString& text) const {
    // VisibleHead cuts the text to the part that fits in kWidestTable, so a very long text is not
    // measured in full; the result is capped again, then truncated: 57.8 pixels gives 67.
    const QString shown = VisibleHead(
        text, kWidestTable, [this](const QString& chunk) { return g_.StringWidth(chunk); });
    const double width = std::min(g_.StringWidth(shown), kWidestTable);
    return static_cast<std::int64_t>(std::trunc(width)) + 10;
}

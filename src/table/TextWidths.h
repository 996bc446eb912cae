// TextWidths: cell text widths for the column fitting, kept from one fit to the next.
#pragma once

#include <QString>
#include <cstdint>

class DesktopListBox;
class Graphics;

// Measures texts for the column fitting that follows every recalculation, in the font of
// the Graphics given. Most texts come back unchanged from one fit to the next, while
// measuring is the costly part: each cell keeps its text and width from the last fit, so
// an unchanged cell (most often the very same shared text) costs a comparison; other
// widths are kept by text. Everything is forgotten when the font changes, and the widths
// by text also when they grow many.
//
// A text is measured only as far as a table can show it: no table is wider than its
// window can be (32000 pixels), and a text wider than that counts as that wide.
class TextWidths {
  public:
    TextWidths(const Graphics& g, int rows, int columns);

    // The whole part of the text's width, plus 10.
    std::int64_t of(const QString& text);
    // The same for the text of a cell of the list, as CellTextAt gives it.
    std::int64_t ofCell(const DesktopListBox& list, int row, int column);

  private:
    std::int64_t measured(const QString& text) const;

    const Graphics& g_;
    int columns_;
};

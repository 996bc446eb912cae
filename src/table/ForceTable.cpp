#include <QHash>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/Vektrano.h"
#include "platform/DesktopCanvas.h"
#include "platform/DesktopListBox.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/VisibleText.h"
#include "table/RowColours.h"

namespace {

const QStringList& columnHeaders() {
    static const QStringList headers{QStringLiteral("Name"),
                                     QStringLiteral("Kraft [kN]"),
                                     QStringLiteral("Winkel [°]"),
                                     QStringLiteral("Referenzwinkel verwenden"),
                                     QStringLiteral("Referenzwinkel [°]"),
                                     QStringLiteral("cos α"),
                                     QStringLiteral("sin α"),
                                     QStringLiteral("Fx [kN]"),
                                     QStringLiteral("Fy [kN]"),
                                     QStringLiteral("Position X"),
                                     QStringLiteral("Position Y")};
    return headers;
}

// No table is wider than its window can be; a text wider than that can never be shown
// whole and counts as that wide.
constexpr double kWidestTable = 32000;
// Texts longer than this are measured only as far as a table can show them, and their
// widths are not kept by text (that would cost as much as the text is long).
constexpr qsizetype kLongText = 256;

// Measures texts in the default font of a fresh picture, for the column fitting that
// follows every recalculation. Most texts come back unchanged from one fit to the next,
// while measuring is the costly part: each cell keeps its text and width from the last
// fit, so an unchanged cell (most often the very same shared text) costs a comparison;
// other widths are kept by text. Everything is forgotten when the font changes, and the
// widths by text also when they grow many.
class TextWidths {
  public:
    TextWidths(const Graphics& g, int rows, int columns) : g_(g), columns_(columns) {
        static QString font;
        const QString current = g.CurrentFont().key();
        if (current != font) {
            byText().clear();
            byCell().clear();
            font = current;
        } else if (byText().size() > kMaxEntries) {
            byText().clear();
        }
        byCell().resize(static_cast<std::size_t>(std::max(rows, 0)) *
                        static_cast<std::size_t>(std::max(columns, 0)));
    }

    // The whole part of the text's width, plus 10.
    std::int64_t of(const QString& text) {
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

    // The same for the text of a cell of the list.
    std::int64_t ofCell(const DesktopListBox& list, int row, int column) {
        Cell& cell = byCell()[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                              static_cast<std::size_t>(column)];
        if (cell.width > 0 && list.CellTextIsStill(row, column, cell.text)) {
            return cell.width;
        }
        QString text = list.CellTextAt(row, column);
        if (cell.width == 0 || cell.text != text) {
            cell.width = of(text);
        }
        cell.text = std::move(text);
        return cell.width;
    }

  private:
    struct Cell {
        QString text;
        std::int64_t width = 0;  // 0: not measured yet
    };
    static constexpr qsizetype kMaxEntries = 200000;

    std::int64_t measured(const QString& text) const {
        const QString shown = VisibleHead(
            text, kWidestTable, [this](const QString& chunk) { return g_.StringWidth(chunk); });
        const double width = std::min(g_.StringWidth(shown), kWidestTable);
        return static_cast<std::int64_t>(std::trunc(width)) + 10;
    }

    static QHash<QString, std::int64_t>& byText() {
        static QHash<QString, std::int64_t> widths;
        return widths;
    }
    static std::vector<Cell>& byCell() {
        static std::vector<Cell> cells;
        return cells;
    }

    const Graphics& g_;
    int columns_;
};

}  // namespace

void Vektrano::ListBox1_Opening(DesktopListBox& list) {
    const QStringList& headers = columnHeaders();
    list.SetColumnCount(static_cast<int>(headers.size()));
    list.SetDefaultRowHeight(30);
    for (int column = 0; column < headers.size(); ++column) {
        list.SetHeaderAt(column, headers[column]);
    }
    for (int column = 1; column < headers.size(); ++column) {
        list.SetColumnAlignmentAt(column, DesktopListBox::Alignments::Right);
    }
    ImportiereZufaelligeCSV(list);
}

void Vektrano::ErstelleKraftEinwirkend() {
    DesktopListBox* list = ListBox1();
    const int count = list->RowCount();
    // The colours of added forces, compared only with each other.
    static std::vector<Color> vorherigeFarben;

    const QString name = QStringLiteral("F") + Str(count + 1);
    const Random random;
    const std::int64_t force = random.InRange(10, 50);
    const std::int64_t angle = random.InRange(0, 360);

    const Color colour = GeneriereEinzigartigeFarbe(vorherigeFarben);
    vorherigeFarben.push_back(colour);

    list->AddRow({name, Str(force), Str(angle), QString()});
    const int row = list->LastAddedRowIndex();
    list->SetRowTagAt(row, QVariant::fromValue(colour));
    list->SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
    list->SetCellCheckBoxStateAt(row, 3, DesktopListBox::CheckBoxStates::Unchecked);
    list->EditCellAt(row, 1);
}

Color Vektrano::GeneriereEinzigartigeFarbe(std::vector<Color>& history) {
    return PickDistinctRowColour(history);
}

void Vektrano::LöscheListbox() {
    ListBox1()->RemoveAllRows();
    OffsetX = 0;
    OffsetY = 0;
    LastMouseX = 0;
    LastMouseY = 0;
    BerechneWerte();
    Canvas1()->Refresh();
}

void Vektrano::LöscheZeile() {
    DesktopListBox* list = ListBox1();
    const int selected = list->SelectedRowIndex();
    if (selected >= 0 && selected < list->RowCount()) {
        list->RemoveRowAt(selected);
    }
    BerechneWerte();
    Canvas1()->Refresh();
}

void Vektrano::PasseSpaltenbreitenAn(DesktopListBox& list) {
    const int columns = list.ColumnCount();
    const int rows = list.RowCount();
    Picture picture(1, 1);
    TextWidths measure(picture.graphics(), rows, columns);

    std::vector<std::int64_t> widths(static_cast<std::size_t>(std::max(columns, 0)));
    std::int64_t total = 0;
    for (int column = 0; column < columns; ++column) {
        std::int64_t width = measure.of(list.HeaderAt(column));
        for (int row = 0; row < rows; ++row) {
            width = std::max(width, measure.ofCell(list, row, column));
        }
        widths[static_cast<std::size_t>(column)] = width;
        total += width;
    }

    QStringList shares;
    shares.reserve(columns);
    for (const std::int64_t width : widths) {
        const double share = static_cast<double>(width) / static_cast<double>(total) * 100;
        shares.append(Format(share, QStringLiteral("0.##")) + QStringLiteral("%"));
    }
    list.SetColumnWidths(shares.join(QStringLiteral(",")));
}

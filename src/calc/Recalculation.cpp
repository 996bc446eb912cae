// BerechneWerte: the main window runs the calculation over its table and takes the results
// into its cells, tooltips and solution text (class in Vektrano.h).
#include <algorithm>
#include <utility>
#include <vector>

#include "app/LogWindow.h"
#include "app/Vektrano.h"
#include "calc/ForceCalculation.h"
#include "platform/controls/DesktopTextArea.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

constexpr int kCheckBoxCell = 3;
constexpr int kReferenceAngleCell = 4;
constexpr int kMomentCell = 11;  // beyond the shown columns

std::vector<ForceRowInput> readForceRows(const DesktopListBox& list) {
    std::vector<ForceRowInput> rows;
    const int count = list.RowCount();
    rows.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        rows.push_back(ForceRowInput{
            list.CellTextAt(i, 0), list.CellTextAt(i, 1), list.CellTextAt(i, 2),
            list.CellCheckBoxStateAt(i, kCheckBoxCell) == DesktopListBox::CheckBoxStates::Checked,
            list.CellTextAt(i, 9), list.CellTextAt(i, 10)});
    }
    return rows;
}

void writeComputedCells(DesktopListBox& list, const std::vector<ForceRowCells>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int row = static_cast<int>(i);
        const ForceRowCells& c = cells[i];
        list.SetCellTextAt(row, kReferenceAngleCell, c.referenceAngle);
        list.SetCellTextAt(row, 5, c.cosAlpha);
        list.SetCellTextAt(row, 6, c.sinAlpha);
        list.SetCellTextAt(row, 7, c.fx);
        list.SetCellTextAt(row, 8, c.fy);
        list.SetCellTextAt(row, kMomentCell, c.moment);
    }
}

}  // namespace

// Recomputes every row, the sums, the resultant, the tooltips and the solution text from
// the table's input cells. Repainting is left to the caller.
void Vektrano::BerechneWerte() {
    DesktopListBox& list = *ListBox1();
    // Rows that have not changed since the last pass are not computed again: a move-mode
    // tick or an edit changes one row of the table.
    static ForcePassMemo memo;
    ForcePass pass = RunForcePass(readForceRows(list), Dezimalstellen, PI, memo);

    writeComputedCells(list, pass.cells);
    tooltips = std::move(pass.tooltips);
    Log = std::move(pass.log);
    const ResultantValues& r = pass.results;
    ResultierendeKraft = r.resultant;
    ResultierenderWinkel = r.angle;
    SummeFx = r.sumFx;
    SummeFy = r.sumFy;
    SummeMoment = r.sumMoment;
    AbstandR = r.leverArm;

    // The equal shares and the fitted widths reach the table as one change: widths that
    // come out as before cost no layout and no repaint.
    const DesktopListBox::ColumnWidthsBatch oneChange(list);
    list.SetColumnWidths(QStringLiteral("*,*,*,*,*,*,*,*,*,*,*,*"));
    if (Logbool) {
        Global::LogWindow().TextArea1()->SetText(Log);
    }
    PasseSpaltenbreitenAn(list);
}

// The move mode: while it is on, every tick of Timer1 turns the angle of one force, a
// randomly chosen one per phase, by an amount that eases in and out over the phase.

#include <QAbstractItemModel>
#include <QWidget>

#include "app/Vektrano.h"
#include "platform/base/Errors.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "table/MoveModeMath.h"
#include "toolbar/Toolbar1.h"

namespace {

constexpr int kAngleCell = 2;

// Whether the user has the cell open in the cell editor.
bool isOpenInEditor(const DesktopListBox& list, int row, int column) {
    const auto* editor = dynamic_cast<const QWidget*>(list.ActiveTextControl());
    if (editor == nullptr) {
        return false;
    }
    return list.indexWidget(list.model()->index(row, column)) == editor;
}

}  // namespace

void Vektrano::Timer1_Action(Timer& timer) {
    if (!Bewegen) {
        timer.SetMode(Timer::Off);
        Toolbar1* toolbar = Toolbar11();
        if (!toolbar->ToolItemBewegen) {
            throw NilObjectException(QStringLiteral("The toolbar has no move button"));
        }
        toolbar->ToolItemBewegen->SetCaption(QStringLiteral("Bewegen"));
        return;
    }

    // The counter adds the nominal period, not the time that really passed.
    SekundenZähler += timer.Period();
    DesktopListBox& list = *ListBox1();
    if (SekundenZähler >= TimerIntervall) {
        SekundenZähler = 0;
        if (list.RowCount() == 0) {
            return;
        }
        const Random random;
        aktuelleZeile = random.InRange(0, list.RowCount() - 1);
        aktuelleOperationAddiere = random.InRange(0, 1) == 1;
        basisMenge = static_cast<double>(random.InRange(1, 10)) / 10;
        TimerIntervall = random.InRange(2000, 6000);
    }

    const double f = static_cast<double>(SekundenZähler) / static_cast<double>(TimerIntervall);
    aktuelleMenge = MoveEasing(f, PI) * basisMenge;

    if (aktuelleZeile < 0 || aktuelleZeile >= list.RowCount()) {
        return;
    }
    // The user's typing wins: while the angle is being edited the tick leaves it alone
    // and the next tick tries again.
    if (isOpenInEditor(list, static_cast<int>(aktuelleZeile), kAngleCell)) {
        return;
    }
    ErhoeheSpalte2UmEins(list, aktuelleZeile, aktuelleOperationAddiere, aktuelleMenge);
}

// Turns the angle of the row by the amount, wrapped into 0 to 360, then recalculates
// and repaints.
void Vektrano::ErhoeheSpalte2UmEins(DesktopListBox& list, std::int64_t row, bool add,
                                    double amount) {
    if (row < 0 || row >= list.RowCount()) {
        MessageBox(QStringLiteral("no row"));
        return;
    }
    const int r = static_cast<int>(row);
    // The cell shows the angle rounded to four decimals. While it holds the text written
    // last, the turn goes on from the full value, so that the rounding never adds up
    // over the ticks; a text the user or a task file put there is read as it stands.
    const bool unchanged =
        lastTurn_.row == r && list.CellTextIsStill(r, kAngleCell, lastTurn_.text);
    const double angle = unchanged ? lastTurn_.value : Val(list.CellTextAt(r, kAngleCell));
    const std::optional<double> turned = TurnAngle(angle, amount, add);
    if (!turned) {
        return;
    }
    list.SetCellTextAt(r, kAngleCell, TurnedAngleText(*turned));
    lastTurn_ = TurnedAngle{r, list.CellTextAt(r, kAngleCell), *turned};
    BerechneWerte();
    Canvas1()->Refresh(false);
}

void Vektrano::WaehleZufaelligeZeileUndStarteTimer(DesktopListBox& list, Timer& timer) {
    if (list.RowCount() == 0) {
        MessageBox(QStringLiteral("Die ListBox enthält keine Zeilen."));
        return;
    }
    const Random random;
    list.SetSelectedRowIndex(static_cast<int>(random.InRange(0, list.RowCount() - 1)));
    timer.SetRunMode(Timer::Multiple);
    timer.SetEnabled(true);
}

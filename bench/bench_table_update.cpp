// Benchmark of the table's update after one angle changes, as in a move-mode tick.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/Vektrano.h"
#include "platform/base/Color.h"
#include "platform/base/Services.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

// The shown main window with a table of ordinary forces, computed and painted once.
Vektrano& shownWindowWithForces(int rows) {
    delete Global::VektranoIfOpen();
    Vektrano& window = Global::Vektrano();
    DesktopListBox& list = *window.ListBox1();
    for (int i = 0; i < rows; ++i) {
        list.AddRow({QStringLiteral("F%1").arg(i + 1), QString::number(10 + (i * 7) % 41),
                     QString::number((i * 37) % 360), QString()});
        list.SetRowTagAt(i, QVariant::fromValue(Color::RGB(200 + i % 55, 230, 240 - i % 40)));
        list.SetCellTypeAt(i, 3, DesktopListBox::CellTypes::CheckBox);
        list.SetCellCheckBoxStateAt(i, 3,
                                    i % 5 == 0 ? DesktopListBox::CheckBoxStates::Checked
                                               : DesktopListBox::CheckBoxStates::Unchecked);
        list.SetCellTextAt(i, 9, QString::number(i % 7 - 3));
        list.SetCellTextAt(i, 10, QString::number(i % 4));
    }
    window.BerechneWerte();
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    return window;
}

// The table's share of one move-mode tick on the shown window: one angle turned by a
// fraction of a degree, the recalculation (which ends with the column fitting) and the
// table's repaint that follows in the event loop. The canvas is not repainted here.
void BM_TableUpdateAfterOneAngle(benchmark::State& state) {
    ScopedServices restore;
    Services().debugLog = [](const QString&) {};
    Services().applicationFolder = [] { return QStringLiteral("/nonexistent/vektrano-bench"); };
    const int rows = static_cast<int>(state.range(0));
    Vektrano& window = shownWindowWithForces(rows);
    DesktopListBox& list = *window.ListBox1();
    const int row = 3;
    double angle = 45;
    for (auto _ : state) {
        angle = angle >= 359 ? 0 : angle + 0.3;
        list.SetCellTextAt(row, 2, QString::number(angle, 'g', 15));
        window.BerechneWerte();
        QCoreApplication::processEvents();
    }
    delete Global::VektranoIfOpen();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_TableUpdateAfterOneAngle)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

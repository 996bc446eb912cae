// Benchmarks of the calculation: the core pass alone, and BerechneWerte on the real table.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Vektrano.h"
#include "calc/ForceCalculation.h"
#include "platform/base/Services.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

// A table of ordinary forces: varied magnitudes, angles and points, a few checked rows.
std::vector<ForceRowInput> forceTable(int rows) {
    std::vector<ForceRowInput> table;
    table.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        table.push_back(ForceRowInput{QStringLiteral("F%1").arg(i + 1),
                                      QString::number(10 + (i * 7) % 41),
                                      QString::number((i * 37) % 360 + 0.5), i % 5 == 0,
                                      QString::number(i % 7 - 3), QString::number(i % 4)});
    }
    return table;
}

// One pass of the calculation core; the rate is rows per second.
void BM_ForcePassCore(benchmark::State& state) {
    const std::vector<ForceRowInput> table = forceTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ForcePass pass = RunForcePass(table, 4, 3.14159265);
        benchmark::DoNotOptimize(pass.log.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ForcePassCore)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// The main window with the table filled, as an import leaves it.
Vektrano& windowWithForces(int rows) {
    delete Global::VektranoIfOpen();
    Vektrano& window = Global::Vektrano();
    DesktopListBox& list = *window.ListBox1();
    list.RemoveAllRows();
    for (const ForceRowInput& row : forceTable(rows)) {
        list.AddRow(
            {row.name, row.force, row.angle, "", "", "", "", "", "", row.positionX, row.positionY});
        const int at = list.RowCount() - 1;
        list.SetCellTypeAt(at, 3, DesktopListBox::CellTypes::CheckBox);
        list.SetCellCheckBoxStateAt(at, 3,
                                    row.useReferenceAngle
                                        ? DesktopListBox::CheckBoxStates::Checked
                                        : DesktopListBox::CheckBoxStates::Unchecked);
    }
    return window;
}

// The whole window method on the real table: reading, the core, the cell writes, the
// properties and the column fitting. The table stays as it is, as between two ticks of
// the move mode that find nothing to turn.
void BM_BerechneWerte(benchmark::State& state) {
    ScopedServices restore;
    Services().debugLog = [](const QString&) {};
    Services().applicationFolder = [] { return QStringLiteral("/nonexistent/vektrano-bench"); };
    Vektrano& window = windowWithForces(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.BerechneWerte();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    delete Global::VektranoIfOpen();
}
BENCHMARK(BM_BerechneWerte)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The same with every computed text new in each round: the decimals switch between 4
// and 3, as when the decimal-places menu is used.
void BM_BerechneWerteEveryRowNew(benchmark::State& state) {
    ScopedServices restore;
    Services().debugLog = [](const QString&) {};
    Services().applicationFolder = [] { return QStringLiteral("/nonexistent/vektrano-bench"); };
    Vektrano& window = windowWithForces(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.Dezimalstellen = window.Dezimalstellen == 4 ? 3 : 4;
        window.BerechneWerte();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    delete Global::VektranoIfOpen();
}
BENCHMARK(BM_BerechneWerteEveryRowNew)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

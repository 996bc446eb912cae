// Benchmarks of filling the list box: adding rows to a shown table, and importing rows.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/base/Color.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

void showTable(DesktopListBox& list) {
    list.SetColumnCount(11);
    list.SetDefaultRowHeight(30);
    list.SetColumnWidths(QStringLiteral("*,*,*,*,*,*,*,*,*,*,*,*"));
    list.resize(1010, 288);
    list.show();
    QApplication::processEvents();
}

// Adding rows to a shown force table, 11 columns, until the view has caught up.
void BM_ListBoxAddRow(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const QStringList cells = {"F1",      "37",       "215",      "",    "35", "-0.8192",
                               "-0.5736", "-30.3083", "-21.2222", "1.5", "-2", "-48.0"};
    for (auto _ : state) {
        state.PauseTiming();
        DesktopListBox list;
        showTable(list);
        state.ResumeTiming();

        for (int i = 0; i < rows; ++i) {
            list.AddRow(cells);
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ListBoxAddRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A task import row by row: the row, its colour tag, its checkbox and positions.
void BM_ListBoxImportRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        DesktopListBox list;
        showTable(list);
        state.ResumeTiming();

        for (int i = 0; i < rows; ++i) {
            list.AddRow({QStringLiteral("F%1").arg(i + 1), QStringLiteral("37"),
                         QStringLiteral("215"), QString()});
            const int row = list.LastAddedRowIndex();
            list.SetRowTagAt(row, QVariant::fromValue(Color::RGB(220, 230, 240)));
            list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
            list.SetCellCheckBoxStateAt(row, 3, DesktopListBox::CheckBoxStates::Checked);
            list.SetCellTextAt(row, 9, QStringLiteral("1.5"));
            list.SetCellTextAt(row, 10, QStringLiteral("-2"));
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.RowCount());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ListBoxImportRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

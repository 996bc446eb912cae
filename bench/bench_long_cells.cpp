// Benchmarks of a table with cells of millions of digits: painting, column fitting and
// recalculation.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/Vektrano.h"
#include "platform/base/Color.h"
#include "platform/base/Services.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

// A number of a million or of five million digits, as a task file may bring it; a new
// one every round (its first digits count the rounds), so that nothing measured before
// can be reused.
QString longNumber(int megabytes, int round) {
    QString text(megabytes * 1000000, u'7');
    const QString count = QString::number(round);
    text.replace(0, count.size(), count);
    return text;
}

// The shown main window with 20 forces, one force of 1 MB and one position of 5 MB.
Vektrano& windowWithLongCells() {
    delete Global::VektranoIfOpen();
    Vektrano& window = Global::Vektrano();
    DesktopListBox& list = *window.ListBox1();
    for (int i = 0; i < 20; ++i) {
        list.AddRow({QStringLiteral("F%1").arg(i + 1), QString::number(10 + i),
                     QString::number((i * 37) % 360), QString()});
        list.SetRowTagAt(i, QVariant::fromValue(Color::RGB(220, 230, 240)));
        list.SetCellTypeAt(i, 3, DesktopListBox::CellTypes::CheckBox);
    }
    list.SetCellTextAt(1, 1, longNumber(1, 0));
    list.SetCellTextAt(2, 9, longNumber(5, 0));
    window.BerechneWerte();
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    return window;
}

struct Quiet {
    Quiet() {
        Services().debugLog = [](const QString&) {};
        Services().applicationFolder = [] { return QStringLiteral("/nonexistent/vektrano-bench"); };
    }
    ScopedServices restore;
};

// One full paint of the shown table.
void BM_PaintTableWithLongCells(benchmark::State& state) {
    Quiet quiet;
    Vektrano& window = windowWithLongCells();
    QWidget* viewport = window.ListBox1()->viewport();
    for (auto _ : state) {
        viewport->repaint();
    }
    delete Global::VektranoIfOpen();
}
BENCHMARK(BM_PaintTableWithLongCells)->Unit(benchmark::kMillisecond);

// Times `step` on the window after each time both long cells got new texts.
template <class Step>
void afterNewLongCells(benchmark::State& state, Step&& step) {
    Quiet quiet;
    Vektrano& window = windowWithLongCells();
    DesktopListBox& list = *window.ListBox1();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        list.SetCellTextAt(1, 1, longNumber(1, round));
        list.SetCellTextAt(2, 9, longNumber(5, round));
        state.ResumeTiming();
        step(window, list);
    }
    delete Global::VektranoIfOpen();
}

// Fitting the column widths after both long cells got new texts.
void BM_FitColumnsWithLongCells(benchmark::State& state) {
    afterNewLongCells(
        state, [](Vektrano& window, DesktopListBox& list) { window.PasseSpaltenbreitenAn(list); });
}
BENCHMARK(BM_FitColumnsWithLongCells)->Unit(benchmark::kMillisecond);

// The whole recalculation with the two long cells, which it reads as numbers.
void BM_BerechneWerteWithLongCells(benchmark::State& state) {
    afterNewLongCells(state, [](Vektrano& window, DesktopListBox&) { window.BerechneWerte(); });
}
BENCHMARK(BM_BerechneWerteWithLongCells)->Unit(benchmark::kMillisecond);

}  // namespace

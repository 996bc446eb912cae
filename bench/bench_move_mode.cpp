// Benchmarks of one move-mode tick, with the repaints that follow and without them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVariant>

#include "app/LogWindow.h"
#include "app/Vektrano.h"
#include "platform/base/Color.h"
#include "platform/base/Services.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "toolbar/Toolbar1.h"

namespace {

// The shown main window with the forces, painted once, and the solution-text window
// opened through the toolbar when asked for; the move mode on, its timer left off so the
// benchmark ticks it.
Vektrano& movingWindow(int forces, bool solutionText) {
    delete Global::VektranoIfOpen();
    Vektrano& window = Global::Vektrano();
    DesktopListBox& list = *window.ListBox1();
    list.RemoveAllRows();
    for (int i = 0; i < forces; ++i) {
        list.AddRow({QStringLiteral("F%1").arg(i + 1), QString::number(10 + i % 41),
                     QString::number((i * 37) % 360), QString(), QString(), QString(), QString(),
                     QString(), QString(), QString::number(i % 7 - 3), QString::number(i % 5)});
        const int row = list.LastAddedRowIndex();
        list.SetRowTagAt(row, QVariant::fromValue(Color::RGB(200 + i % 50, 230, 240)));
        list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
    }
    window.BerechneWerte();
    if (solutionText) {
        Toolbar1& bar = *window.Toolbar11();
        window.Toolbar11_Pressed(bar, *bar.ToolItemRechnungswege);
    }
    window.Bewegen = true;
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
    return window;
}

void closeWindows() {
    for (DesktopWindow* window : DesktopWindow::Windows()) {
        if (dynamic_cast<LogWindow*>(window) != nullptr) {
            window->close();
        }
    }
    delete Global::VektranoIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// One tick of the move mode with everything it causes: the angle turned, the
// recalculation (and the solution text pushed to its window when that is open), then
// the repaints of the canvas and the table that follow in the event loop.
void BM_MoveModeTick(benchmark::State& state) {
    ScopedServices restore;
    Services().applicationFolder = [] { return QStringLiteral("/nonexistent/vektrano-bench"); };
    SeedRandom(11);
    Vektrano& window = movingWindow(static_cast<int>(state.range(0)), state.range(1) != 0);
    Timer& timer = *window.Timer1();
    for (auto _ : state) {
        window.Timer1_Action(timer);
        QApplication::processEvents();
    }
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    closeWindows();
}
BENCHMARK(BM_MoveModeTick)
    ->ArgNames({"forces", "solutionText"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

// The tick's handler alone (angle, recalculation, repaint requests), the painting that
// follows left out of the time.
void BM_MoveModeTickHandler(benchmark::State& state) {
    ScopedServices restore;
    Services().applicationFolder = [] { return QStringLiteral("/nonexistent/vektrano-bench"); };
    SeedRandom(11);
    Vektrano& window = movingWindow(static_cast<int>(state.range(0)), state.range(1) != 0);
    Timer& timer = *window.Timer1();
    for (auto _ : state) {
        window.Timer1_Action(timer);
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    closeWindows();
}
BENCHMARK(BM_MoveModeTickHandler)
    ->ArgNames({"forces", "solutionText"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

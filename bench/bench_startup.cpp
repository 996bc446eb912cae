// Benchmark of start-up, up to the shown main window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/Vektrano.h"

namespace {

// From nothing to the shown main window with its controls, its menu bar and the random
// task from the task folder next to the program.
void BM_StartupToShownWindow(benchmark::State& state) {
    for (auto _ : state) {
        Vektrano& window = Global::Vektrano();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        state.PauseTiming();
        delete &window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToShownWindow)->Unit(benchmark::kMillisecond);

}  // namespace

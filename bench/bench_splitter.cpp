// Benchmark of dragging the splitter bar in the shown main window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/Vektrano.h"
#include "platform/base/FolderItem.h"
#include "platform/base/Services.h"
#include "platform/drawing/GroupCache.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"

namespace {

// A task of the given number of forces, written once into a folder that lives as long
// as the run.
FolderItem splitterTask(int rows) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bar_%1.csv").arg(rows));
    if (!QFile::exists(path)) {
        QByteArray text = "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY\n";
        for (int i = 0; i < rows; ++i) {
            text += QByteArray::number(10 + i % 41) + "," + QByteArray::number((i * 37) % 361) +
                    ",Unchecked," + QByteArray::number(i % 7 - 3) + ",1.5\n";
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    return FolderItem(path);
}

// The bar's offset from where the drag began after `step` steps of a sweep: down 2 px a
// step to 100 px, then back up on the odd offsets to 1 px. Each of the kSweep steps gives
// the table and the canvas a size they had in no other step, as a real drag does.
constexpr int kSweep = 100;
int sweepOffset(int step) {
    step %= kSweep;
    return step < kSweep / 2 ? 2 * (step + 1) : 2 * kSweep - 1 - 2 * step;
}

// One drag step of the bar in the shown main window with its two immediate window
// repaints and the deferred work the event loop does before the next mouse move arrives.
// One run is one sweep; the kept pictures of the groups start empty, the texts stay laid
// out as the paints before the drag left them.
void BM_SplitterDragStep(benchmark::State& state) {
    ScopedServices restore;
    Services().showMessage = [](const QString&) {};
    Services().applicationFolder = [] { return QStringLiteral("/nonexistent"); };
    SeedRandom(42);
    Vektrano& window = Global::Vektrano();
    const FolderItem task = splitterTask(static_cast<int>(state.range(0)));
    window.ImportiereCSVInListBox(*window.ListBox1(), &task);
    QApplication::processEvents();
    GroupCache::instance().clear();
    Kelo_Splitter* bar = window.Kelo_Splitter1();
    bar->Event_MouseDown(500, 5);

    int step = 0;
    int offset = 0;
    for (auto _ : state) {
        const int next = sweepOffset(step++);
        bar->Event_MouseDrag(500, 5 + next - offset);
        offset = next;
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(window.ListBox1()->RowCount());
    delete Global::VektranoIfOpen();
}
BENCHMARK(BM_SplitterDragStep)
    ->Arg(20)
    ->Arg(1000)
    ->Iterations(kSweep)
    ->Unit(benchmark::kMillisecond);

}  // namespace

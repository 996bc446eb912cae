// Benchmarks of task files: reading their text, importing one into the table, and fitting
// the column widths afterwards.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/Vektrano.h"
#include "platform/base/FolderItem.h"
#include "platform/base/Services.h"
#include "platform/base/TextStreams.h"
#include "platform/listbox/DesktopListBox.h"
#include "table/TaskFileFormat.h"

namespace {

QByteArray taskFileText(int rows) {
    QByteArray text = "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY\n";
    for (int i = 0; i < rows; ++i) {
        text += QByteArray::number(10 + i % 41) + "," + QByteArray::number((i * 37) % 361) +
                (i % 3 ? ",Unchecked," : ",Checked,") + QByteArray::number(i % 7 - 3) + "," +
                QByteArray::number((i % 11) * 0.5) + "\n";
    }
    return text;
}

// A task file of the given number of rows in a folder that lives as long as the run.
QString taskFile(int rows) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("aufgabe_%1.csv").arg(rows));
    if (!QFile::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(taskFileText(rows));
    }
    return path;
}

// The main window with quiet services: no message boxes, no debug output, no task at
// start-up.
class QuietWindow {
  public:
    QuietWindow() {
        Services().showMessage = [](const QString&) {};
        Services().debugLog = [](const QString&) {};
        Services().applicationFolder = [] { return QStringLiteral("/nonexistent"); };
        SeedRandom(42);
        window_ = &Global::Vektrano();
    }
    ~QuietWindow() { delete Global::VektranoIfOpen(); }
    QuietWindow(const QuietWindow&) = delete;
    QuietWindow& operator=(const QuietWindow&) = delete;
    Vektrano& operator*() { return *window_; }
    Vektrano* operator->() { return window_; }

  private:
    ScopedServices restore_;
    Vektrano* window_ = nullptr;
};

void BM_ReadTaskFileText(benchmark::State& state) {
    const QByteArray text = taskFileText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TextInputStream in(text);
        benchmark::DoNotOptimize(TaskFile::Read(in));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadTaskFileText)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

void BM_ImportiereCSVInListBox(benchmark::State& state) {
    const FolderItem file(taskFile(static_cast<int>(state.range(0))));
    QuietWindow w;
    for (auto _ : state) {
        w->ImportiereCSVInListBox(*w->ListBox1(), &file);
    }
    if (w->ListBox1()->RowCount() != state.range(0)) {
        state.SkipWithError("the import did not read every row");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportiereCSVInListBox)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_PasseSpaltenbreitenAn(benchmark::State& state) {
    const FolderItem file(taskFile(static_cast<int>(state.range(0))));
    QuietWindow w;
    DesktopListBox& list = *w->ListBox1();
    w->ImportiereCSVInListBox(list, &file);
    // Computed cells as the calculation fills them, every one a different number.
    for (int r = 0; r < list.RowCount(); ++r) {
        for (int c = 4; c <= 8; ++c) {
            const double value = (r * 5 + c) * 0.0137 - 300;
            list.SetCellTextAt(r, c, QString::number(value, 'f', 4));
        }
    }
    for (auto _ : state) {
        w->PasseSpaltenbreitenAn(list);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PasseSpaltenbreitenAn)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

// Benchmarks of a full canvas paint with the angle diagram: a still table, a turning force
// and a first paint.
#include <benchmark/benchmark.h>

#include <type_traits>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "app/Vektrano.h"
#include "platform/base/Text.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/drawing/GroupCache.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/drawing/TextCache.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

// Fills the window's table with `count` forces in many directions, with positions, some
// of them at their reference angle, and recalculates.
void fillTable(Vektrano& window, int count) {
    window.LöscheListbox();
    DesktopListBox& list = *window.ListBox1();
    for (int i = 0; i < count; ++i) {
        list.AddRow(
            {QStringLiteral("F") + Str(i + 1), Str(10 + i % 41), Str((i * 37) % 360), QString()});
        const int row = list.LastAddedRowIndex();
        list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
        list.SetCellCheckBoxStateAt(row, 3,
                                    i % 5 == 0 ? DesktopListBox::CheckBoxStates::Checked
                                               : DesktopListBox::CheckBoxStates::Unchecked);
        list.SetCellTextAt(row, 9, Str(i % 7 - 3));
        list.SetCellTextAt(row, 10, Str(i % 3));
        list.SetRowTagAt(row, QVariant::fromValue(Color::RGB(200 + i % 55, 254 - i % 50, 220)));
    }
    window.BerechneWerte();
}

// Paints the canvas of 1010 x 434 into an image once per iteration; before each paint,
// prepare (untimed) may change the table or the caches.
template <class Prepare>
void paintCanvas(benchmark::State& state, Prepare&& prepare) {
    Vektrano& window = Global::Vektrano();
    QCoreApplication::processEvents();
    fillTable(window, static_cast<int>(state.range(0)));
    DesktopCanvas& canvas = *window.Canvas1();
    canvas.SetWidth(1010);
    canvas.SetHeight(434);
    QImage image(1010, 434, QImage::Format_ARGB32_Premultiplied);
    [[maybe_unused]] int paint = 0;
    for (auto _ : state) {
        if constexpr (!std::is_null_pointer_v<std::decay_t<Prepare>>) {
            state.PauseTiming();
            prepare(window, paint++);
            state.ResumeTiming();
        }
        QPainter painter(&image);
        {
            PainterGraphics g(painter, 1010, 434, QGuiApplication::font());
            window.Canvas1_Paint(canvas, g, {});
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    delete &window;
    QCoreApplication::processEvents();
}

// One full paint of the 1010 x 434 canvas into an image, as the canvas's paint event makes
// it: background, watermark, angle diagram with resultant and lever arm, results box.
// The table stays the same from paint to paint, as while the window is exposed or the
// splitter bar moves.
void BM_CanvasPaintAngleDiagram(benchmark::State& state) {
    paintCanvas(state, nullptr);
}
BENCHMARK(BM_CanvasPaintAngleDiagram)->Arg(5)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same paint while one force turns by 0.1° from paint to paint, as in the move mode.
void BM_CanvasPaintMovingForce(benchmark::State& state) {
    paintCanvas(state, [](Vektrano& window, int paint) {
        window.ListBox1()->SetCellTextAt(1, 2, Str(30 + 0.1 * (paint % 600)));
        window.BerechneWerte();
    });
}
BENCHMARK(BM_CanvasPaintMovingForce)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same paint with nothing kept from the paints before: the first paint of a table.
void BM_CanvasPaintFirstTime(benchmark::State& state) {
    paintCanvas(state, [](Vektrano&, int) {
        TextCache::instance().clear();
        GroupCache::instance().clear();
    });
}
BENCHMARK(BM_CanvasPaintFirstTime)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

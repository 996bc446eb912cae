// Benchmarks of drawing the force polygon: ordinary tables, huge and tiny forces, and
// projection lines across the whole canvas.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>

#include "app/Vektrano.h"
#include "platform/base/Text.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

// A row as a task file would bring it, with a pastel colour.
void addRow(DesktopListBox& list, const QString& force, const QString& angle, int i) {
    list.AddRow({QStringLiteral("F") + Str(i + 1), force, angle, QString()});
    const int row = list.LastAddedRowIndex();
    list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
    list.SetCellCheckBoxStateAt(row, 3, DesktopListBox::CheckBoxStates::Unchecked);
    list.SetRowTagAt(row, QVariant::fromValue(Color::RGB(200 + i % 55, 254 - i % 50, 220)));
}

// Forces as the "new force" command makes them: whole kN from 10 to 50 at whole degrees,
// from a fixed sequence.
void randomForces(DesktopListBox& list, int count) {
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < count; ++i) {
        addRow(list, Str(static_cast<std::int64_t>(10 + next(41))),
               Str(static_cast<std::int64_t>(next(360))), i);
    }
}

// The table that once stalled the paint: -1e6 kN with no force above 0 draws projection
// lines of about 2 x 10^8 px; the other forces are ordinary ones turned negative.
void hugeNegativeForce(DesktopListBox& list, int count) {
    addRow(list, QStringLiteral("-1e6"), QStringLiteral("0"), 0);
    std::uint32_t seed = 777;
    for (int i = 1; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        addRow(list, Str(-static_cast<std::int64_t>(10 + (seed >> 8) % 41)),
               Str(static_cast<std::int64_t>((seed >> 16) % 360)), i);
    }
}

// The table that once hung it: a largest force of 1e-320 makes the scale infinite and
// every length infinite or not a number.
void tinyLargestForce(DesktopListBox& list, int count) {
    addRow(list, QStringLiteral("1e-320"), QStringLiteral("0"), 0);
    std::uint32_t seed = 777;
    for (int i = 1; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        addRow(list, Str(-static_cast<std::int64_t>(10 + (seed >> 8) % 41)),
               Str(static_cast<std::int64_t>((seed >> 16) % 360)), i);
    }
}

// The most that projection lines can show: forces alternating between 0° and 180°, so
// that every other projection line runs along the horizontal axis across the whole
// canvas. Once with -1e6 kN and no force above 0 (lines of 2 x 10^8 px), once with 20 kN
// at the largest zoom (lines of 1302 px).
void acrossTheCanvas(DesktopListBox& list, int count, const QString& force) {
    for (int i = 0; i < count; ++i) {
        addRow(list, force, i % 2 == 0 ? QStringLiteral("0") : QStringLiteral("180"), i);
    }
}

// One drawing of the force polygon at 1010 x 434 into an image, after background and
// watermark (which are not timed here).
void paintPolygon(benchmark::State& state, const std::function<void(DesktopListBox&, int)>& fill,
                  double zoom = 0.5) {
    Vektrano& window = Global::Vektrano();
    QCoreApplication::processEvents();
    window.LöscheListbox();
    fill(*window.ListBox1(), static_cast<int>(state.range(0)));
    window.BerechneWerte();
    window.LagePlan = false;
    window.Zoom = zoom;
    QImage image(1010, 434, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        PainterGraphics g(painter, 1010, 434, QGuiApplication::font());
        window.ZeichneKraeftePlan(g);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    delete &window;
    QCoreApplication::processEvents();
}

void BM_ForcePolygon(benchmark::State& state) {
    paintPolygon(state, randomForces);
}
BENCHMARK(BM_ForcePolygon)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ForcePolygonHugeNegativeForce(benchmark::State& state) {
    paintPolygon(state, hugeNegativeForce);
}
BENCHMARK(BM_ForcePolygonHugeNegativeForce)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ForcePolygonTinyLargestForce(benchmark::State& state) {
    paintPolygon(state, tinyLargestForce);
}
BENCHMARK(BM_ForcePolygonTinyLargestForce)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ForcePolygonAcrossHuge(benchmark::State& state) {
    paintPolygon(state, [](DesktopListBox& list, int count) {
        acrossTheCanvas(list, count, QStringLiteral("-1e6"));
    });
}
BENCHMARK(BM_ForcePolygonAcrossHuge)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ForcePolygonAcrossZoomed(benchmark::State& state) {
    paintPolygon(
        state,
        [](DesktopListBox& list, int count) { acrossTheCanvas(list, count, QStringLiteral("20")); },
        3.0);
}
BENCHMARK(BM_ForcePolygonAcrossZoomed)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

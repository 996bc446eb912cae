#include "app/Vektrano.h"
#include "diagrams/FiniteDrawing.h"
#include "diagrams/Watermark.h"
#include "platform/DesktopCanvas.h"
#include "platform/Graphics.h"

namespace {

constexpr Color kWatermark = Color::RGB(0, 0, 0, 230);

}  // namespace

// The whole canvas on every paint, in four layers: white, the faint watermark turned by
// 45°, the diagram that LagePlan chooses, and the results box at the top left. Only the
// watermark's translation and rotation are undone; every other setting passes on.
void Vektrano::Canvas1_Paint(DesktopCanvas&, Graphics& g, const std::vector<QRect>&) {
    g.AntiAliased = true;
    g.AntiAliasMode = 2;
    g.LineCap = LineCapType::Square;

    g.DrawingColor = Color::White();
    Finite::FillRectangle(g, 0, 0, Canvas1()->Width(), Canvas1()->Height());

    g.DrawingColor = kWatermark;
    DrawWatermark(g, WasserzeichenText(), Canvas1()->Width(), Canvas1()->Height(), PI / 180 * 45);

    if (LagePlan) {
        ZeichneLagePlan(g);
    } else {
        ZeichneKraeftePlan(g);
    }
    ZeichneErgebnisse(g, 5, 15);
}

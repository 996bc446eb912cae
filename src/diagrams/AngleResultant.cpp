// The resultant in the angle diagram: centre dot, back-extension, reference angle, arrow,
// label and lever arm (declared in AngleDiagram.h).
#include <cmath>

#include "app/Formatting.h"
#include "calc/ForceCalculation.h"
#include "diagrams/AngleDiagram.h"
#include "diagrams/Arrow.h"
#include "diagrams/FiniteDrawing.h"
#include "platform/drawing/Graphics.h"

namespace {

constexpr Color kBlack = Color::RGB(0, 0, 0);
constexpr Color kBlue = Color::RGB(0, 0, 255);
constexpr Color kTranslucentBlue = Color::RGB(0, 0, 255, 200);
constexpr Color kOrange = Color::RGB(255, 165, 0);

// The lever arm beside the resultant: an orange dashed line 40 px to the side that the
// sign of r gives, parallel to R and as long as the radius, its label, and a dimension
// line with oblique ticks from the resultant arrow to that line.
void drawLeverArm(Graphics& g, const AngleFrame& f, double theta, double leverArm,
                  const QString& text, double pi) {
    const double cx = f.cx;
    const double cy = f.cy;
    const double length = f.radius;
    const double side = leverArm < 0 ? -1 : 1;
    const double normalX = std::cos(theta + pi / 2);
    const double normalY = std::sin(theta + pi / 2);

    g.DrawingColor = kOrange;
    g.PenSize = 2;
    g.LineDash = {4, 4};
    const double sx = cx + 40 * side * normalX;
    const double sy = cy - 40 * side * normalY;
    const double ux = sx + length * std::cos(theta);
    const double uy = sy - length * std::sin(theta);
    Finite::DrawLine(g, sx, sy, ux, uy);
    g.LineDash.clear();

    g.PenSize = 1;
    const double mx = (sx + ux) / 2;
    const double my = (sy + uy) / 2;
    const double w = g.StringWidth(text);
    const double h = g.TextHeight();
    Finite::FillRoundRectangle(g, mx + 5, my - 10 - (h + 6) / 2, w + 10, h + 6, 8, 8);
    g.DrawingColor = DarkerColor(kOrange, 0.5);
    Finite::DrawRoundRectangle(g, mx + 5, my - 10 - (h + 6) / 2, w + 10, h + 6, 8, 8);
    Finite::DrawText(g, text, mx + 10, my - 10 + h / 4);

    g.PenSize = 1;
    g.DrawingColor = kBlack;
    const double dx = (cx + mx) / 2;
    const double dy = (cy + my) / 2;
    const double e1x = dx - 20 * normalX;
    const double e1y = dy + 20 * normalY;
    const double e2x = dx + 20 * normalX;
    const double e2y = dy - 20 * normalY;
    Finite::DrawLine(g, e1x, e1y, e2x, e2y);
    const double phi = theta - pi / 4;
    const double tickX = 5 * std::cos(phi);
    const double tickY = 5 * std::sin(phi);
    Finite::DrawLine(g, e1x - tickX, e1y + tickY, e1x + tickX, e1y - tickY);
    Finite::DrawLine(g, e2x - tickX, e2y + tickY, e2x + tickX, e2y - tickY);
    g.PenSize = 1;
}

}  // namespace

void DrawAngleResultant(Graphics& g, const AngleFrame& f, const ResultantValues& results,
                        std::int64_t decimals, double pi) {
    const double cx = f.cx;
    const double cy = f.cy;
    const double length = f.radius;
    g.DrawingColor = kBlack;
    Finite::FillOval(g, cx - 5, cy - 5, 10, 10);
    if (!(results.resultant > 0)) {
        return;
    }
    const auto number = [decimals](double v) {
        return FormatiereMitDezimalstellen(v, decimals, false);
    };
    const double alpha = results.angle;
    const double theta = pi / 180 * alpha;
    const double c = std::cos(theta);
    const double s = std::sin(theta);

    // The line of R continued through the centre to the opposite side of the circle.
    g.DrawingColor = kBlue;
    g.LineDash = {6, 3};
    Finite::DrawLine(g, cx - length * c, cy + length * s, cx, cy);
    g.LineDash.clear();

    // The reference angle, beyond the far end of that line.
    double reference = alpha + 180;
    if (reference >= 360) {
        reference = reference - 360;
    }
    const QString referenceText = number(reference) + QStringLiteral("°");
    double w = g.StringWidth(referenceText);
    double h = g.TextHeight();
    const double px = cx - 1.1 * length * c;
    const double py = cy + 1.1 * length * s;
    g.DrawingColor = kTranslucentBlue;
    Finite::FillRoundRectangle(g, px - (w + 10) / 2, py - (h + 6) / 2, w + 10, h + 6, 5, 5);
    g.DrawingColor = kBlue;
    Finite::DrawRoundRectangle(g, px - (w + 10) / 2, py - (h + 6) / 2, w + 10, h + 6, 5, 5);
    Finite::DrawText(g, referenceText, px - w / 2, py + h / 4);

    const QPointF tip = AngleTip(f, theta);
    DrawArrowShape(g, cx, cy, tip.x(), tip.y(), -15, 20);

    QString text = QStringLiteral("R = ") + number(results.resultant) + QStringLiteral(" kN, ") +
                   number(alpha) + QStringLiteral("°");
    if (alpha < 0) {
        text += QStringLiteral(" (") + number(alpha + 360) + QStringLiteral("°)");
    }
    w = g.StringWidth(text);
    h = g.TextHeight();
    const QPointF corner = LabelBeyondTip(tip, theta, w, h);
    DrawLabelBox(g, text, corner.x(), corner.y(), w, h, kTranslucentBlue,
                 DarkerColor(kTranslucentBlue, 0.5), kBlue);

    if (results.leverArm == 0 || std::isnan(results.leverArm)) {
        return;
    }
    drawLeverArm(g, f, theta, results.leverArm, QStringLiteral("r = ") + number(results.leverArm),
                 pi);
}

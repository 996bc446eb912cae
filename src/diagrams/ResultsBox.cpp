// The results box: see ResultsBox.h; also the main window's ZeichneErgebnisse, which draws it.
#include "diagrams/ResultsBox.h"

#include "app/Formatting.h"
#include "app/Vektrano.h"
#include "calc/ForceCalculation.h"
#include "diagrams/FiniteDrawing.h"
#include "platform/drawing/Graphics.h"

namespace {

constexpr Color kGrey = Color::RGB(128, 128, 128);

}  // namespace

const QStringList& ResultsBoxLabels() {
    // The list is built once, on the first call, and returned by reference, so callers can keep
    // the reference for the program's lifetime.
    static const QStringList labels = {
        QStringLiteral("Summe Fx und Fy:"),
        QStringLiteral("Resultierende Kraft:"),
        QStringLiteral("Resultierender Winkel:"),
        QStringLiteral("Summe der Momente:"),
        QStringLiteral("Abstand r:"),
    };
    return labels;
}

QStringList ResultsBoxValues(const ResultantValues& results, std::int64_t decimals) {
    const auto number = [decimals](double v) {
        return FormatiereMitDezimalstellen(v, decimals, true);
    };
    QString angle = number(results.angle) + QStringLiteral("°");
    // A negative angle also shows its equivalent from 0 to 360 in brackets, for example -30
    // becomes "-30° (330°)" with the decimals applied.
    if (results.angle < 0) {
        angle += QStringLiteral(" (") + number(results.angle + 360) + QStringLiteral("°)");
    }
    // The order matches ResultsBoxLabels row for row. The first value joins both sums with three
    // spaces.
    return {
        number(results.sumFx) + QStringLiteral(" kN") + QStringLiteral("   ") +
            number(results.sumFy) + QStringLiteral(" kN"),
        number(results.resultant) + QStringLiteral(" kN"),
        angle,
        number(results.sumMoment) + QStringLiteral(" kNm"),
        number(results.leverArm) + QStringLiteral(" m"),
    };
}

// Copies the window's six result fields as they stand, with no recalculation.
ResultantValues CurrentResults(const Vektrano& window) {
    ResultantValues results;
    results.sumFx = window.SummeFx;
    results.sumFy = window.SummeFy;
    results.sumMoment = window.SummeMoment;
    results.resultant = window.ResultierendeKraft;
    results.angle = window.ResultierenderWinkel;
    results.leverArm = window.AbstandR;
    return results;
}

// Sets size 12, non-bold text on g and leaves it set. It draws the five rows 25 px apart from y,
// labels at x and values 150 px to their right, both in grey.
void Vektrano::ZeichneErgebnisse(Graphics& g, double x, double y) {
    g.FontSize = 12;
    g.Bold = false;
    const QStringList& labels = ResultsBoxLabels();
    const QStringList values = ResultsBoxValues(CurrentResults(*this), Dezimalstellen);
    for (int i = 0; i < labels.size(); ++i) {
        g.DrawingColor = kGrey;
        Finite::DrawText(g, labels[i], x, y + 25 * i);
        g.DrawingColor = kGrey;
        Finite::DrawText(g, values[i], x + 150, y + 25 * i);
    }
}

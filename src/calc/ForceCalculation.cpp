// The force table's calculation: see ForceCalculation.h.
#include "calc/ForceCalculation.h"

#include <cmath>
#include <limits>

#include "calc/CellTooltips.h"
#include "calc/SolutionText.h"
#include "platform/base/Text.h"

double NearZero(double value) {
    return std::fabs(value) < 1e-7 ? 0.0 : value;
}

double ReduceToFullTurn(double degrees) {
    if (!std::isfinite(degrees)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // One step instead of subtracting or adding 360 until the value is in range: the
    // remainder is exact, so the result is the same and huge angles take no time.
    double turned = std::fmod(degrees, 360.0);
    if (turned < 0) {
        turned += 360.0;
    }
    return turned == 0 ? 0.0 : turned;  // never a negative zero
}

QStringView RotationSense(double moment) {
    if (moment > 0) {
        return u" (↺ gegen den Uhrzeigersinn)";
    }
    if (moment < 0) {
        return u" (↻ im Uhrzeigersinn)";
    }
    return u" (keine Drehrichtung)";
}

QStringView XArrow(double fx) {
    if (fx > 0) {
        return u" →";
    }
    if (fx < 0) {
        return u" ←";
    }
    return {};
}

QStringView YArrow(double fy) {
    if (fy > 0) {
        return u" ↑";
    }
    if (fy < 0) {
        return u" ↓";
    }
    return {};
}

ForceQuantities ComputeForce(const ForceRowInput& row, const DisplayForm& display, double pi) {
    ForceQuantities q;
    const double inputAngle = Val(row.angle);
    q.referenceAngle = ReduceToFullTurn(inputAngle + 180);
    // A checked row uses its reference angle as cell 4 shows it, rounded to the decimals.
    q.effectiveAngle = row.useReferenceAngle ? Val(display(q.referenceAngle)) : inputAngle;
    q.force = Val(row.force);
    q.radians = (pi / 180) * q.effectiveAngle;
    const double cosine = std::cos(q.radians);
    const double sine = std::sin(q.radians);
    q.cosAlpha = NearZero(cosine);
    q.sinAlpha = NearZero(sine);
    const double alongX = q.force * q.cosAlpha;
    const double alongY = q.force * q.sinAlpha;
    q.positionX = Val(row.positionX);
    q.positionY = Val(row.positionY);
    q.fx = NearZero(alongX);
    q.fy = NearZero(alongY);
    q.momentX = q.fy * q.positionX;
    q.momentY = q.fx * q.positionY;
    q.moment = q.momentX - q.momentY;
    return q;
}

ForceTexts FormatForce(const ForceQuantities& q, const DisplayForm& display) {
    return ForceTexts{display(q.referenceAngle),
                      display(q.effectiveAngle),
                      display(q.radians),
                      display(q.cosAlpha),
                      display(q.sinAlpha),
                      display(q.force),
                      display(q.fx),
                      display(q.fy),
                      display(q.positionX),
                      display(q.positionY),
                      display(q.momentX),
                      display(q.momentY),
                      display(q.moment)};
}

ResultantValues ComputeResultant(double sumFx, double sumFy, double sumMoment, double pi) {
    ResultantValues r;
    const double fxSquared = std::pow(sumFx, 2);
    const double fySquared = std::pow(sumFy, 2);
    r.resultant = std::sqrt(fySquared + fxSquared);
    const double direction = std::atan2(sumFy, sumFx);
    r.angle = direction * (180 / pi);
    r.sumFx = sumFx;
    r.sumFy = sumFy;
    r.sumMoment = sumMoment;
    r.leverArm = sumMoment / r.resultant;
    return r;
}

namespace {

ForceRowResult deriveRow(const ForceRowInput& row, const DisplayForm& display, double pi) {
    ForceRowResult result;
    result.input = row;
    result.quantities = ComputeForce(row, display, pi);
    const ForceQuantities& q = result.quantities;
    const ForceTexts texts = FormatForce(q, display);
    result.tooltips = CellTooltips(q, texts);
    result.cells = ForceRowCells{
        texts.referenceAngle, texts.cosAlpha, texts.sinAlpha, texts.fx, texts.fy, texts.moment};
    // Written line by line into a text that keeps its room from row to row, then copied
    // once at its exact size.
    static QString lines;
    lines.truncate(0);
    AppendForceBlock(lines, row.name, q, texts);
    result.logBlock = QString(lines.constData(), lines.size());
    return result;
}

// The pass; the rows' results stay in the memo when `keep`, otherwise they are moved out.
ForcePass runPass(const std::vector<ForceRowInput>& rows, std::int64_t decimals, double pi,
                  ForcePassMemo& memo, bool keep) {
    const DisplayForm display{decimals};
    if (memo.decimals != decimals || !(memo.pi == pi)) {
        memo.rows.clear();
        memo.decimals = decimals;
        memo.pi = pi;
    }
    if (memo.rows.size() > rows.size()) {
        memo.rows.resize(rows.size());
    }
    memo.rows.reserve(rows.size());
    qsizetype logSize = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == memo.rows.size()) {
            memo.rows.push_back(deriveRow(rows[i], display, pi));
        } else if (!(memo.rows[i].input == rows[i])) {
            memo.rows[i] = deriveRow(rows[i], display, pi);
        }
        logSize += memo.rows[i].logBlock.size();
    }

    ForcePass pass;
    pass.cells.reserve(rows.size());
    pass.tooltips.reserve(rows.size());
    pass.log.reserve(logSize + 2048);
    double sumFx = 0;
    double sumFy = 0;
    double sumMoment = 0;
    for (ForceRowResult& row : memo.rows) {
        sumMoment += row.quantities.moment;
        if (keep) {
            pass.tooltips.push_back(row.tooltips);
            pass.cells.push_back(row.cells);
        } else {
            pass.tooltips.push_back(std::move(row.tooltips));
            pass.cells.push_back(std::move(row.cells));
        }
        pass.log += row.logBlock;
        sumFx += row.quantities.fx;
        sumFy += row.quantities.fy;
    }
    pass.results = ComputeResultant(sumFx, sumFy, sumMoment, pi);
    // Built on its own and added whole: adding line by line to the long text of all rows
    // would make it grow, and be copied, once more.
    QString results;
    results.reserve(4096);
    AppendResultsBlock(results, pass.results, display);
    pass.log += results;
    return pass;
}

}  // namespace

ForcePass RunForcePass(const std::vector<ForceRowInput>& rows, std::int64_t decimals, double pi) {
    ForcePassMemo fresh;
    return runPass(rows, decimals, pi, fresh, false);
}

ForcePass RunForcePass(const std::vector<ForceRowInput>& rows, std::int64_t decimals, double pi,
                       ForcePassMemo& memo) {
    return runPass(rows, decimals, pi, memo, true);
}

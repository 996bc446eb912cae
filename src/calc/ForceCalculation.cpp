#include "calc/ForceCalculation.h"

#include <cmath>
#include <limits>

#include "calc/CellTooltips.h"
#include "calc/SolutionText.h"
#include "platform/Text.h"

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

ForcePass RunForcePass(const std::vector<ForceRowInput>& rows, std::int64_t decimals, double pi) {
    const DisplayForm display{decimals};
    ForcePass pass;
    pass.cells.reserve(rows.size());
    pass.tooltips.reserve(rows.size());
    pass.log.reserve(static_cast<qsizetype>(rows.size()) * 480 + 1024);
    double sumFx = 0;
    double sumFy = 0;
    double sumMoment = 0;
    for (const ForceRowInput& row : rows) {
        const ForceQuantities q = ComputeForce(row, display, pi);
        sumMoment += q.moment;
        const ForceTexts texts = FormatForce(q, display);
        pass.tooltips.push_back(CellTooltips(q, texts));
        pass.cells.push_back(ForceRowCells{texts.referenceAngle, texts.cosAlpha, texts.sinAlpha,
                                           texts.fx, texts.fy, texts.moment});
        AppendForceBlock(pass.log, row.name, q, texts);
        sumFx += q.fx;
        sumFy += q.fy;
    }
    pass.results = ComputeResultant(sumFx, sumFy, sumMoment, pi);
    AppendResultsBlock(pass.log, pass.results, display);
    return pass;
}

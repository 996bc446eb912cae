// The calculation of the force table without any widget: from the texts of the input cells
// to every computed cell text, the cell tooltips, the solution text and the results.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "calc/DisplayForm.h"
#include "platform/base/Dictionary.h"

// What the calculation reads of one table row.
struct ForceRowInput {
    QString name;                    // cell 0
    QString force;                   // cell 1, kN
    QString angle;                   // cell 2, degrees
    bool useReferenceAngle = false;  // cell 3 checked
    QString positionX;               // cell 9, m
    QString positionY;               // cell 10, m

    friend bool operator==(const ForceRowInput&, const ForceRowInput&) = default;
};

// The numbers of one force, as its row step derives them.
struct ForceQuantities {
    double referenceAngle = 0;  // input angle + 180 within [0, 360]; NaN for a non-finite one
    double effectiveAngle = 0;  // degrees: the input angle, or cell 4 read back when checked
    double radians = 0;         // (PI / 180) * effective angle
    double cosAlpha = 0;        // after the near-zero rule
    double sinAlpha = 0;
    double force = 0;  // kN
    double fx = 0;     // kN, after the near-zero rule
    double fy = 0;
    double positionX = 0;  // m
    double positionY = 0;
    double momentX = 0;  // Fy * position X, kNm
    double momentY = 0;  // Fx * position Y, kNm
    double moment = 0;   // momentX - momentY, counter-clockwise positive
};

// The display forms of a force's numbers, each made once per pass.
struct ForceTexts {
    QString referenceAngle;
    QString effectiveAngle;
    QString radians;
    QString cosAlpha;
    QString sinAlpha;
    QString force;
    QString fx;
    QString fy;
    QString positionX;
    QString positionY;
    QString momentX;
    QString momentY;
    QString moment;
};

// The six result properties of a pass.
struct ResultantValues {
    double sumFx = 0;      // kN
    double sumFy = 0;      // kN
    double sumMoment = 0;  // kNm
    double resultant = 0;  // R in kN
    double angle = 0;      // atan2(ΣFy, ΣFx) * (180 / PI), degrees
    double leverArm = 0;   // ΣM / R in m: NaN or infinite when R is 0
};

// The texts of a row's computed cells 4, 5, 6, 7, 8 and 11.
struct ForceRowCells {
    QString referenceAngle;
    QString cosAlpha;
    QString sinAlpha;
    QString fx;
    QString fy;
    QString moment;

    friend bool operator==(const ForceRowCells&, const ForceRowCells&) = default;
};

// Everything one pass over the table derives.
struct ForcePass {
    std::vector<ForceRowCells> cells;  // one per row
    std::vector<Dictionary> tooltips;  // one per row: column number to tooltip text
    QString log;                       // the solution text
    ResultantValues results;
};

// Everything a pass derives from one row.
struct ForceRowResult {
    ForceRowInput input;
    ForceQuantities quantities;
    ForceRowCells cells;
    Dictionary tooltips;
    QString logBlock;  // the row's lines of the solution text
};

// The rows of the last pass with what was derived from them. A pass given the memo
// derives a row again only when its inputs differ from the row at the same place last
// time, or when the decimals or PI changed; the other rows take what the memo holds,
// which is exactly what deriving them again would give.
struct ForcePassMemo {
    std::int64_t decimals = 0;
    double pi = 0;
    std::vector<ForceRowResult> rows;
};

// Values below 1e-7 in size become exactly 0 (a negative zero too); others pass unchanged.
double NearZero(double value);
// The angle brought into whole turns: [0, 360), or exactly 360 when a tiny negative value
// rounds up; a non-finite angle gives NaN.
double ReduceToFullTurn(double degrees);

// Suffixes chosen by a sign alone; each non-empty one begins with a blank.
QStringView RotationSense(double moment);
QStringView XArrow(double fx);
QStringView YArrow(double fy);

ForceQuantities ComputeForce(const ForceRowInput& row, const DisplayForm& display, double pi);
ForceTexts FormatForce(const ForceQuantities& force, const DisplayForm& display);
ResultantValues ComputeResultant(double sumFx, double sumFy, double sumMoment, double pi);

// One full pass over the rows, in row order.
ForcePass RunForcePass(const std::vector<ForceRowInput>& rows, std::int64_t decimals, double pi);
// The same pass, deriving only the rows that changed since the memo was last used.
ForcePass RunForcePass(const std::vector<ForceRowInput>& rows, std::int64_t decimals, double pi,
                       ForcePassMemo& memo);

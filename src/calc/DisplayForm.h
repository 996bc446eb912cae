// How the calculation shows its numbers (DisplayForm), and the line end of its texts.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

#include "app/Formatting.h"

// The form of every number that the calculation writes into a cell, a tooltip or the
// solution text: the given count of decimals, trailing zeros kept.
struct DisplayForm {
    std::int64_t decimals = 4;

    QString operator()(double value) const {
        return FormatiereMitDezimalstellen(value, decimals, true);
    }
};

// Ends every line of the solution text and parts the two lines of a tooltip.
inline constexpr QStringView EndOfLine = u"\n";

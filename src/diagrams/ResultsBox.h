// The results box at the canvas's top left: its labels, its value texts and their source.
#pragma once

#include <QStringList>
#include <cstdint>

class Vektrano;
struct ResultantValues;

// The five labels of the results box, top to bottom.
const QStringList& ResultsBoxLabels();

// The five value texts beside them: both component sums, the resultant, its direction
// (with the same direction from 0 to 360 in brackets when it is negative), the moment sum
// and the lever arm, every number with exactly `decimals` decimals.
QStringList ResultsBoxValues(const ResultantValues& results, std::int64_t decimals);

// The six result properties that the window's last calculation left.
ResultantValues CurrentResults(const Vektrano& window);

// The blocks of the step-by-step solution text: one per force, and the closing results.
#pragma once

#include <QString>

#include "calc/ForceCalculation.h"

// Appends the nine lines that show how one force's numbers were obtained.
void AppendForceBlock(QString& log, const QString& name, const ForceQuantities& force,
                      const ForceTexts& texts);

// Appends the closing lines on the sums, the resultant, its direction and the lever arm.
void AppendResultsBlock(QString& log, const ResultantValues& results, const DisplayForm& display);

// The two-line tooltips of a force row's computed cells, made from the row's numbers.
#pragma once

#include "calc/ForceCalculation.h"
#include "platform/base/Dictionary.h"

// The tooltips of a row's cells 3 to 10, keyed by column number: two lines each.
Dictionary CellTooltips(const ForceQuantities& force, const ForceTexts& texts);

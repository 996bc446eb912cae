// The distinct pastel colours that new rows of the force table get.
#pragma once

#include <vector>

#include "platform/base/Color.h"

// Picks an opaque pastel colour (each channel 200 to 254) that lies at least 100 away
// (sum of the channel differences) from every colour in the history, in up to 100
// random tries; when none does, the last try is taken and a warning goes to the debug
// log. A history that has reached 50 entries is emptied first, with a notice in the
// debug log. The colour is appended to the history once.
Color PickDistinctRowColour(std::vector<Color>& history);

// Reading a row of the force table the way both diagrams need it.
#pragma once

#include "platform/base/Color.h"

class DesktopListBox;

// One force row as both diagrams read it.
struct DiagramForce {
    double force = 0;  // cell 1, kN
    double angle = 0;  // effective angle in degrees: cell 4 when cell 3 is checked, else cell 2
    Color colour;      // the row colour from the row tag
};

// Reads row `row` of the force table; texts that are no numbers read as their numeric
// prefix or 0, and a checkbox state other than checked counts as unchecked.
DiagramForce ReadDiagramForce(const DesktopListBox& list, int row);

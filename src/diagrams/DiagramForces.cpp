// The diagrams' reading of a force row: see DiagramForces.h.
#include "diagrams/DiagramForces.h"

#include "platform/base/Text.h"
#include "platform/listbox/DesktopListBox.h"

namespace {

constexpr int kForceCell = 1;
constexpr int kAngleCell = 2;
constexpr int kCheckBoxCell = 3;
constexpr int kReferenceAngleCell = 4;

}  // namespace

DiagramForce ReadDiagramForce(const DesktopListBox& list, int row) {
    DiagramForce force;
    const bool checked =
        list.CellCheckBoxStateAt(row, kCheckBoxCell) == DesktopListBox::CheckBoxStates::Checked;
    // A ticked cell 3 swaps the angle cell from 2 to 4; the force cell stays 1 either way, so only
    // the direction depends on the tick.
    force.angle = Val(list.CellTextAt(row, checked ? kReferenceAngleCell : kAngleCell));
    force.force = Val(list.CellTextAt(row, kForceCell));
    // The tag's value is the row colour that the distance labels later darken.
    force.colour = list.RowTagAt(row).value<Color>();
    return force;
}

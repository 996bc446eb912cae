// Zoom and pan of the force polygon: the wheel step and the main window's canvas mouse
// handlers (declared in ZoomPan.h and Vektrano.h).
#include "diagrams/ZoomPan.h"

#include <algorithm>

#include "app/Vektrano.h"
#include "platform/controls/DesktopCanvas.h"

double ZoomAfterWheel(double zoom, int deltaY) {
    if (deltaY > 0) {
        zoom = zoom + (-0.05);
    } else if (deltaY < 0) {
        zoom = zoom + 0.05;
    }
    return std::max(0.4, std::min(zoom, 3.0));
}

// Zoom and pan act on the force polygon only; over the angle diagram they do nothing.

bool Vektrano::Canvas1_MouseDown(DesktopCanvas&, int x, int y) {
    if (LagePlan) {
        return false;
    }
    LastMouseX = x;
    LastMouseY = y;
    return true;
}

void Vektrano::Canvas1_MouseDrag(DesktopCanvas&, int x, int y) {
    if (LagePlan) {
        return;
    }
    OffsetX = (x - LastMouseX) + OffsetX;
    OffsetY = (y - LastMouseY) + OffsetY;
    LastMouseX = x;
    LastMouseY = y;
    Canvas1()->Refresh(false);
}

bool Vektrano::Canvas1_MouseWheel(DesktopCanvas&, int, int, int, int deltaY) {
    if (LagePlan) {
        return false;
    }
    Zoom = ZoomAfterWheel(Zoom, deltaY);
    Canvas1()->Refresh(false);
    return false;
}

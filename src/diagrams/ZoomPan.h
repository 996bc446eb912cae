// Zoom and pan of the force polygon: the zoom that one wheel event leaves.
#pragma once

// The force polygon's zoom after one wheel event: a step of -0.05 for a positive vertical
// delta, +0.05 for a negative one, none for 0, then kept within [0.4, 3.0]. The steps add
// up in double precision (0.5 + 50 steps gives 2.999999999999998).
double ZoomAfterWheel(double zoom, int deltaY);

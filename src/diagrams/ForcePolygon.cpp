#include "app/Vektrano.h"

// The force polygon is not drawn yet: the canvas shows background, watermark and the
// results box while it is chosen.
void Vektrano::ZeichneKraeftePlan(Graphics&) {}

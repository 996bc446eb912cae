#pragma once

#include <QList>
#include <QStringList>

class Vektrano;

// Replaces the main window's forces with the given ones ({force, angle} each, named F1,
// F2, ... with the reference angle unchecked) and recalculates, as a task import does.
void FillForces(Vektrano& w, const QList<QStringList>& forces);

// Test helpers that put force rows into a table or into the main window.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/base/Color.h"

class DesktopListBox;
class Vektrano;

// Appends a force row as a task import makes it: name "F" plus the row number, force and
// angle texts, a reference-angle checkbox, positions and the row colour in the tag.
void AddForceRow(DesktopListBox& list, const QString& force, const QString& angle,
                 Color colour = Color::RGB(220, 230, 240), bool checked = false,
                 const QString& x = QString(), const QString& y = QString());

// Replaces the main window's forces with the given ones ({force, angle} each, named F1,
// F2, ... with the reference angle unchecked) and recalculates, as a task import does.
void FillForces(Vektrano& w, const QList<QStringList>& forces);

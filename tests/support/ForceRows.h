#pragma once

#include <QString>

#include "platform/Color.h"

class DesktopListBox;

// Appends a force row as a task import makes it: name "F" plus the row number, force and
// angle texts, a reference-angle checkbox, positions and the row colour in the tag.
void AddForceRow(DesktopListBox& list, const QString& force, const QString& angle,
                 Color colour = Color::RGB(220, 230, 240), bool checked = false,
                 const QString& x = QString(), const QString& y = QString());

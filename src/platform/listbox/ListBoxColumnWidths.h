// ListBoxColumnWidths: pixel widths of a list box's columns from its ColumnWidths text.

#pragma once

#include <QString>
#include <vector>

// Turns a list box's width list into pixel widths.
//
// The list holds one comma-separated entry per column, in order: a width in pixels
// ("80"), a percentage of the available width ("25%", "12.5%", "10.%"), or a share of
// what the other entries leave ("*", or "2*" for a double share). Columns without an
// entry, and entries that are none of these, take one share; entries beyond the last
// column are ignored. The widths are rounded so that they add up exactly where the
// entries add up to whole pixels: percentages that sum to 100 fill the width without a
// gap.
std::vector<int> ListBoxColumnWidths(const QString& widths, int columns, int available);

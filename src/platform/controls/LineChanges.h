// ChangedLines: the lines in which two texts differ, for DesktopTextArea's updates.

#pragma once

#include <QString>
#include <optional>
#include <vector>

// The runs of lines in which two texts of the same number of lines differ, so that a
// long text can be brought up to date by replacing only those lines.
struct LineChange {
    int firstLine = 0;  // the run's first line, counted from 0
    int lineCount = 0;  // how many lines the run replaces (the same number comes in)
    QString text;       // the new lines of the run, joined by "\n"
};

// The changes that turn `before` into `after`, or nothing when the two have a different
// number of lines. Lines are separated by "\n" only.
std::optional<std::vector<LineChange>> ChangedLines(const QString& before, const QString& after);

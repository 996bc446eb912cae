// Task files (*.csv) on their own: the header, the data lines, and reading a whole file.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class TextInputStream;

// The task file: a header line, then one line per force with its magnitude, angle,
// reference-angle switch and point of application, joined by "," without quoting.
// Nothing here touches the table or the disk.
namespace TaskFile {

// The header line that every task file starts with.
QString HeaderLine();

// The stored input of one force.
struct TaskRow {
    QString force;
    QString angle;
    bool checked = false;
    QString positionX;
    QString positionY;

    friend bool operator==(const TaskRow&, const TaskRow&) = default;
};

// Whether a file's display name marks it as a task file: its last four characters,
// in any case, are ".csv".
bool HasTaskFileExtension(const QString& displayName);

enum class HeaderCheck { Accepted, Empty, TooFewFields };
// A header must be non-empty and hold at least five fields; their texts do not count.
HeaderCheck CheckHeader(const QString& line);

// A data line with at least five fields gives a row (fields past the fifth are
// ignored); a shorter one gives nothing. The texts are taken as they stand but for NUL
// characters and byte-order marks, which are left out; the switch word is then trimmed
// and compared without case against "checked".
std::optional<TaskRow> ParseDataLine(const QString& line);
// The line that stores a row.
QString FormatDataLine(const TaskRow& row);

// What a task file holds. rows is filled only when the header was accepted.
struct Contents {
    HeaderCheck header = HeaderCheck::Empty;
    std::vector<TaskRow> rows;
};
// Reads a whole task file: the header, then the data lines up to the end or up to the
// first empty line; lines with fewer than five fields are skipped.
Contents Read(TextInputStream& in);

}  // namespace TaskFile

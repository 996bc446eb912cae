// The format of task files: see TaskFileFormat.h.
#include "table/TaskFileFormat.h"

#include <QStringList>
#include <algorithm>

#include "platform/base/Text.h"
#include "platform/base/TextStreams.h"

namespace TaskFile {

namespace {

// The same separator splits and joins without quoting, so a field that itself holds a "," shifts
// the later fields on reading.
const QString kSeparator = QStringLiteral(",");
// Five fields: force, angle, reference-angle switch, position X and position Y.
constexpr qsizetype kFields = 5;

// A line without its NUL characters and byte-order marks, which no cell shows.
QString withoutHiddenCharacters(const QString& line) {
    // U+0000 is the NUL character and U+FEFF the byte-order mark.
    const auto hidden = [](QChar c) { return c.unicode() == 0 || c.unicode() == 0xFEFF; };
    // A line without either character is returned as it stands, with no copy made.
    if (std::none_of(line.cbegin(), line.cend(), hidden)) {
        return line;
    }
    QString cleaned = line;
    cleaned.removeIf(hidden);
    return cleaned;
}

}  // namespace

QString HeaderLine() {
    // The field names are written, but reading only counts the header's fields and never compares
    // their texts.
    return QStringLiteral("Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY");
}

bool HasTaskFileExtension(const QString& displayName) {
    // "Aufgabe.CSV" and ".csv" pass, while "csv" is too short and "a.csvx" ends wrong.
    return displayName.size() >= 4 &&
           displayName.right(4).compare(QLatin1String(".csv"), Qt::CaseInsensitive) == 0;
}

HeaderCheck CheckHeader(const QString& line) {
    if (line.isEmpty()) {
        return HeaderCheck::Empty;
    }
    // Unlike data lines, the header keeps its NUL characters and byte-order marks when it is
    // split.
    if (SplitFields(line, kSeparator).size() < kFields) {
        return HeaderCheck::TooFewFields;
    }
    return HeaderCheck::Accepted;
}

std::optional<TaskRow> ParseDataLine(const QString& line) {
    const QStringList fields = SplitFields(withoutHiddenCharacters(line), kSeparator);
    if (fields.size() < kFields) {
        return std::nullopt;
    }
    TaskRow row;
    row.force = fields[0];
    row.angle = fields[1];
    // " CHECKED " reads as true; "Unchecked", an empty field or any other word reads as false.
    row.checked = fields[2].trimmed().toLower() == QLatin1String("checked");
    row.positionX = fields[3];
    row.positionY = fields[4];
    return row;
}

QString FormatDataLine(const TaskRow& row) {
    // The switch is written as "Checked" or "Unchecked", which ParseDataLine reads back as the
    // same state.
    return QStringList{row.force, row.angle,
                       row.checked ? QStringLiteral("Checked") : QStringLiteral("Unchecked"),
                       row.positionX, row.positionY}
        .join(kSeparator);
}

Contents Read(TextInputStream& in) {
    Contents contents;
    // The first line read is always taken as the header, so an empty first line gives Empty and no
    // rows.
    contents.header = CheckHeader(in.ReadLine());
    if (contents.header != HeaderCheck::Accepted) {
        return contents;
    }
    while (!in.EndOfFile()) {
        const QString line = in.ReadLine();
        // Reading stops at the first empty line, so lines after a blank one are never read.
        if (line.isEmpty()) {
            break;
        }
        // Lines with fewer than five fields are dropped without notice.
        if (std::optional<TaskRow> row = ParseDataLine(line)) {
            contents.rows.push_back(std::move(*row));
        }
    }
    return contents;
}

}  // namespace TaskFile

// The task-file format on its own: names, header checks, data lines, line reading and
// whole files from bytes, without a window or a disk.

#include <QStringEncoder>
#include <QTest>
#include <random>

#include "platform/base/TextStreams.h"
#include "table/TaskFileFormat.h"

using TaskFile::HeaderCheck;
using TaskFile::TaskRow;

// Registers HeaderCheck with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// it as a column in the header and whole-file data tables.
Q_DECLARE_METATYPE(TaskFile::HeaderCheck)

namespace {

// TaskFile::HeaderLine must produce this header byte for byte. It has five comma-separated fields,
// so CheckHeader accepts it, and the whole-file and random tests put it in front of their data
// lines.
const QByteArray kHeader = "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY";

// A row as one text, "force|angle|x|posX|posY" with x for a checked switch and - for not.
QString describe(const TaskRow& row) {
    // The fields come in the order of a data line, so an expected row reads like its line with
    // commas turned into bars: "12,30,Checked,1.5,-2" becomes "12|30|x|1.5|-2". Only the switch is
    // rewritten; every other field appears as the text it holds, blanks included.
    return QStringList{row.force, row.angle,
                       row.checked ? QStringLiteral("x") : QStringLiteral("-"), row.positionX,
                       row.positionY}
        .join(u'|');
}

// Keeps the rows in their order, so a dropped, extra or reordered row shows up, and QCOMPARE
// prints the differing rows as text.
QStringList describe(const std::vector<TaskRow>& rows) {
    QStringList out;
    for (const TaskRow& row : rows) {
        out.append(describe(row));
    }
    return out;
}

// The text in UTF-16 of the given byte order, after its byte-order mark.
QByteArray utf16(const QString& text, bool littleEndian) {
    QStringEncoder encode(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    // Without the WriteBom flag the encoder writes no mark, so the mark for the chosen byte order
    // is put in front by hand.
    return QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(encode(text));
}

TaskFile::Contents readBytes(const QByteArray& bytes) {
    // Each call reads from a fresh stream over the given bytes, so nothing carries over from one
    // data row or random round to the next.
    TextInputStream in(bytes);
    return TaskFile::Read(in);
}

// The text of UTF-8 bytes: all of them decoded, a byte-order mark at the start left out.
QString referenceText(QByteArray bytes) {
    // Only a mark at the very start is removed before decoding, as the reader drops one there (see
    // the byte-order mark row of lineReading); mark bytes further in are left to the decoder.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    // fromUtf8 puts U+FFFD where bytes are not valid UTF-8, which is also what the invalid UTF-8
    // row of lineReading expects of the reader.
    return QString::fromUtf8(bytes);
}

// The lines of a text by a second, simpler route: decode everything, turn CR LF and CR
// into LF, split. A final line break does not start another line.
QStringList referenceLines(const QByteArray& bytes) {
    QString text = referenceText(bytes);
    // CR LF must become LF before lone CRs do; in the other order "a\r\nb" would turn into
    // "a\n\nb" and gain an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Every CR left now is a break of its own, so LF then CR counts as two breaks: "a\n\rb" gives
    // "a", "" and "b", as the lineReading data expects.
    text.replace(u'\r', u'\n');
    // Without this an empty text would split into one empty line; an empty file, or one holding
    // only a mark, has no lines at all.
    if (text.isEmpty()) {
        return {};
    }
    // Only one final LF is dropped: "a\n\n" still gives "a" and "", since its last break ends an
    // empty line.
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    // split keeps empty parts, so blank lines in the middle stay as empty strings, which the row
    // rules need to find where the rows end.
    return text.split(u'\n');
}

}  // namespace

class TaskFileFormatTest : public QObject {
    Q_OBJECT

  private slots:
    void extensionTest_data();
    void extensionTest();
    void headerCheck_data();
    void headerCheck();
    void dataLine_data();
    void dataLine();
    void writtenLinesReadBack();
    void lineReading_data();
    void lineReading();
    void wholeFile_data();
    void wholeFile();
    void randomBytesReadLikeTheirLines();
};

// The rows set the name rule. The name must end in ".csv", dot included, in any mix of case.
// Nothing may follow, not even a blank. ".csv" alone passes, while "csv" and "xcsv" fail for lack
// of the dot.
void TaskFileFormatTest::extensionTest_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lower case") << "Aufgabe.csv" << true;
    QTest::newRow("upper case") << "A.CSV" << true;
    QTest::newRow("mixed case") << "x.CsV" << true;
    QTest::newRow("extension alone") << ".csv" << true;
    QTest::newRow("other extension") << "x.txt" << false;
    QTest::newRow("shorter than four") << "csv" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("more after .csv") << "x.csv.bak" << false;
    QTest::newRow("trailing blank") << "x.csv " << false;
    QTest::newRow("no dot") << "xcsv" << false;
}

void TaskFileFormatTest::extensionTest() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(TaskFile::HasTaskFileExtension(name), accepted);
}

// Only the number of fields decides. Five or more comma-separated fields pass whatever they hold,
// even the empty ones of ",,,,", and semicolons do not separate. A single blank gives
// TooFewFields, so Empty means a line of no characters at all.
void TaskFileFormatTest::headerCheck_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<HeaderCheck>("expected");
    QTest::newRow("written header") << QString::fromLatin1(kHeader) << HeaderCheck::Accepted;
    QTest::newRow("five numbers") << "1,2,3,4,5" << HeaderCheck::Accepted;
    QTest::newRow("four commas") << ",,,," << HeaderCheck::Accepted;
    QTest::newRow("six fields") << "a,b,c,d,e,f" << HeaderCheck::Accepted;
    QTest::newRow("four fields") << "a,b,c,d" << HeaderCheck::TooFewFields;
    QTest::newRow("one blank") << " " << HeaderCheck::TooFewFields;
    QTest::newRow("semicolons") << "a;b;c;d;e" << HeaderCheck::TooFewFields;
    QTest::newRow("empty") << "" << HeaderCheck::Empty;
}

void TaskFileFormatTest::headerCheck() {
    QFETCH(QString, line);
    QFETCH(HeaderCheck, expected);
    QCOMPARE(TaskFile::CheckHeader(line), expected);
}

// The first five comma-separated fields make a row and any further field is dropped; fewer than
// five give no row. Only the word checked, in any case and with surrounding blanks ignored, sets
// the switch, so "1" and "true" read as unchecked. Other fields are kept exactly as written,
// leading blanks and non-numbers alike.
void TaskFileFormatTest::dataLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("row");  // empty: the line is skipped
    QTest::newRow("full") << "12,30,Checked,1.5,-2"
                          << "12|30|x|1.5|-2";
    QTest::newRow("unchecked, no position") << "20,45,unchecked,,"
                                            << "20|45|-||";
    QTest::newRow("capitals with blanks") << "10,20, CHECKED ,1,2"
                                          << "10|20|x|1|2";
    QTest::newRow("digit one") << "10,20,1,1,2"
                               << "10|20|-|1|2";
    QTest::newRow("true") << "10,20,true,1,2"
                          << "10|20|-|1|2";
    QTest::newRow("sixth field ignored") << "10,20,Checked,1,2,9"
                                         << "10|20|x|1|2";
    QTest::newRow("leading blank kept") << " 14,24,Unchecked,1,2"
                                        << " 14|24|-|1|2";
    QTest::newRow("not a number kept") << "abc,1e3,Unchecked,α,-"
                                       << "abc|1e3|-|α|-";
    QTest::newRow("four commas") << ",,,,"
                                 << "||-||";
    QTest::newRow("two fields") << "7,8"
                                << "";
    QTest::newRow("four fields") << "7,8,Checked,1"
                                 << "";
}

void TaskFileFormatTest::dataLine() {
    QFETCH(QString, line);
    QFETCH(QString, row);
    // An empty expected string stands for a skipped line. A parsed row can never describe as
    // empty, because describe always puts four bars and a switch mark into it, so the two cases
    // stay apart.
    const std::optional<TaskRow> parsed = TaskFile::ParseDataLine(line);
    QCOMPARE(parsed.has_value(), !row.isEmpty());
    if (parsed) {
        QCOMPARE(describe(*parsed), row);
    }
}

void TaskFileFormatTest::writtenLinesReadBack() {
    // The three rows cover a checked row with positions, a force with a leading blank and empty
    // positions, and empty force and angle with a large and a fractional position.
    const std::vector<TaskRow> rows{
        {QStringLiteral("12.5"), QStringLiteral("-30"), true, QStringLiteral("1"),
         QStringLiteral("2")},
        {QStringLiteral(" 7"), QStringLiteral("360"), false, QString(), QString()},
        {QString(), QString(), false, QStringLiteral("-100000"), QStringLiteral("0.25")},
    };
    QCOMPARE(TaskFile::HeaderLine(), QString::fromLatin1(kHeader));
    // A checked switch is written as Checked and an unchecked one as Unchecked. Empty positions
    // become empty fields, and the leading blank of " 7" stays.
    QCOMPARE(TaskFile::FormatDataLine(rows[0]), QStringLiteral("12.5,-30,Checked,1,2"));
    QCOMPARE(TaskFile::FormatDataLine(rows[1]), QStringLiteral(" 7,360,Unchecked,,"));
    for (const TaskRow& row : rows) {
        // Format then parse must give back an equal row in each case, so nothing the writer puts
        // out is trimmed or lost on the way back.
        QCOMPARE(TaskFile::ParseDataLine(TaskFile::FormatDataLine(row)), row);
    }
}

void TaskFileFormatTest::lineReading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("no final break") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    // Traced: CR LF ends "a", the lone CR ends an empty line, LF ends "b", the next LF ends
    // another empty line, and "c" is a line though no break follows it.
    QTest::newRow("mixed") << QByteArray("a\r\n\rb\n\nc") << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFx,y\n") << QStringList{"x,y"};
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList();
    // The literal is split so that the hex escape stops before "fte"; f and e are hex digits and
    // would otherwise be taken into the escape. The split literals below do the same for the digit
    // or letter that follows.
    QTest::newRow("umlauts") << QByteArray(
                                    "Kr\xC3\xA4"
                                    "fte\n")
                             << QStringList{"Kräfte"};
    // The stray byte inside the first line and the unfinished sequence at the end each read as one
    // U+FFFD; the unfinished sequence still forms a line of its own.
    QTest::newRow("invalid UTF-8") << QByteArray(
                                          "1\xFF"
                                          "2\n\xC3")
                                   << QStringList{"1\uFFFD2", "\uFFFD"};
    // The length 4 is given because QByteArray would otherwise stop at the NUL; the NUL stays a
    // character of the line.
    QTest::newRow("NUL kept") << QByteArray("a\0b\n", 4)
                              << QStringList{QString("a") + QChar(0) + "b"};
    // U+0A0A and U+0D0D are made of line-break bytes; only whole code units break lines.
    QTest::newRow("UTF-16 little endian")
        << utf16(QStringLiteral("a,\u0A0A\r\n\u00E4\r\u0D0D\U0001D6FC\n"), true)
        << QStringList{"a,\u0A0A", "\u00E4", "\u0D0D\U0001D6FC"};
    QTest::newRow("UTF-16 big endian")
        << utf16(QStringLiteral("x,y\r\n\u0A0Az"), false) << QStringList{"x,y", "\u0A0Az"};
    // A UTF-16 mark with nothing after it gives no lines, just as the UTF-8 mark alone does.
    QTest::newRow("UTF-16 mark alone") << QByteArray("\xFE\xFF") << QStringList();
    // Traced over the 9 bytes, which hold NULs and so need the length. After the little-endian
    // mark comes the high surrogate D800 with no low surrogate after it, which reads as U+FFFD.
    // Then come A and an LF, ending the first line. The single byte B is half a code unit and
    // becomes a second line of one U+FFFD.
    QTest::newRow("UTF-16 lone surrogate and odd last byte") << QByteArray(
                                                                    "\xFF\xFE\x00\xD8"
                                                                    "A\0\n\0B",
                                                                    9)
                                                             << QStringList{"\uFFFDA", "\uFFFD"};
}

// ReadLine is called until EndOfFile reports the bytes used up; one more call past the end must
// give an empty string, not a repeated line.
void TaskFileFormatTest::lineReading() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TextInputStream in(bytes);
    QStringList read;
    while (!in.EndOfFile()) {
        read.append(in.ReadLine());
    }
    QCOMPARE(read, lines);
    QCOMPARE(in.ReadLine(), QString());
}

// An empty first line makes the header Empty even when the header follows, and no rows are read
// unless the header is accepted. The header line is never taken as a row. Short lines are skipped
// without a gap, and the rows end at the first line that is truly empty, while a line of blanks is
// only skipped.
void TaskFileFormatTest::wholeFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<HeaderCheck>("header");
    QTest::addColumn<QStringList>("rows");
    const QByteArray h = kHeader + "\n";
    QTest::newRow("empty file") << QByteArray() << HeaderCheck::Empty << QStringList();
    QTest::newRow("empty first line")
        << QByteArray("\n" + h) << HeaderCheck::Empty << QStringList();
    QTest::newRow("byte-order mark alone")
        << QByteArray("\xEF\xBB\xBF") << HeaderCheck::Empty << QStringList();
    QTest::newRow("four-field header")
        << QByteArray("a,b,c,d\n1,2,Checked,3,4\n") << HeaderCheck::TooFewFields << QStringList();
    QTest::newRow("header only") << h << HeaderCheck::Accepted << QStringList();
    QTest::newRow("header without break") << kHeader << HeaderCheck::Accepted << QStringList();
    QTest::newRow("numbers as header is never a row")
        << QByteArray("1,2,3,4,5\n6,7,Checked,8,9\n") << HeaderCheck::Accepted
        << QStringList{"6|7|x|8|9"};
    QTest::newRow("short line leaves no gap")
        << QByteArray(h + "12,30,Checked,1.5,-2\n7,8\n20,45,unchecked,,\n") << HeaderCheck::Accepted
        << QStringList{"12|30|x|1.5|-2", "20|45|-||"};
    QTest::newRow("blank line ends the rows")
        << QByteArray(h + "1,2,Unchecked,3,4\n\n5,6,Unchecked,7,8\n") << HeaderCheck::Accepted
        << QStringList{"1|2|-|3|4"};
    QTest::newRow("line of blanks is skipped, not an end")
        << QByteArray(h + "1,2,Unchecked,3,4\n  \n5,6,Unchecked,7,8\n") << HeaderCheck::Accepted
        << QStringList{"1|2|-|3|4", "5|6|-|7|8"};
    QTest::newRow("CR LF and mark do not leak")
        << QByteArray("\xEF\xBB\xBF" + kHeader + "\r\n1,2,Checked,3,4\r\n5,6,Unchecked,,\r\n")
        << HeaderCheck::Accepted << QStringList{"1|2|x|3|4", "5|6|-||"};
    QTest::newRow("CR LF blank line ends the rows")
        << QByteArray(kHeader + "\r\n1,2,Checked,3,4\r\n\r\n5,6,Unchecked,,\r\n")
        << HeaderCheck::Accepted << QStringList{"1|2|x|3|4"};
    // Traced: "1,2,3,Checked" has four fields and is skipped, "1,2,checked,3,4" gives a checked
    // row, and the final CR starts no further line.
    QTest::newRow("CR-only lines") << QByteArray(kHeader + "\r1,2,3,Checked\r1,2,checked,3,4\r")
                                   << HeaderCheck::Accepted << QStringList{"1|2|x|3|4"};
    // Traced: the NUL in "1\0" "2" is left out, giving force 12, and the mark before 30 is left
    // out. "Che\0cked" loses its NUL and reads as checked, and the lone NUL and the final mark
    // leave both positions empty. The split after "\0" keeps the 2 from being read as an octal
    // digit, and the length 25 keeps the NULs.
    QTest::newRow("NUL and marks left out of the fields")
        << h + QByteArray(
                   "1\0"
                   "2,\xEF\xBB\xBF"
                   "30,Che\0cked,\0,\xEF\xBB\xBF\n",
                   25)
        << HeaderCheck::Accepted << QStringList{"12|30|x||"};
    QTest::newRow("UTF-16 with CR LF")
        << utf16(QString::fromLatin1(kHeader) +
                     QStringLiteral("\r\n12,30\u00B0,Checked,1.5,-2\r\n20,45,Unchecked,,\r\n"),
                 true)
        << HeaderCheck::Accepted << QStringList{"12|30\u00B0|x|1.5|-2", "20|45|-||"};
}

void TaskFileFormatTest::wholeFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(HeaderCheck, header);
    QFETCH(QStringList, rows);
    const TaskFile::Contents contents = readBytes(bytes);
    QCOMPARE(contents.header, header);
    QCOMPARE(describe(contents.rows), rows);
}

// Byte strings made mostly of the characters that matter to the format, with stray bytes
// of every value: each must read exactly as its lines say, without a crash, and its text
// in UTF-16 must read the same.
void TaskFileFormatTest::randomBytesReadLikeTheirLines() {
    // A fixed seed gives the same byte strings on every run, so a failing round can be repeated.
    std::mt19937 random(4711);
    // Four commas make five-field lines common. The explicit length of 19 keeps the NUL that ends
    // the first part, and the bytes after it add a mark and a two-byte UTF-8 letter, which the
    // random draw may also split.
    const QByteArray alphabet = QByteArray(",,,,\r\n\n1-.Checked \0", 19) + "\xEF\xBB\xBF\xC3\xA4";
    for (int round = 0; round < 4000; ++round) {
        const int length = std::uniform_int_distribution<int>(0, 120)(random);
        QByteArray bytes;
        // Every fourth round starts with a valid header, so the row rules are exercised and not
        // only header refusals; every eighth round ends that header with CR LF.
        if (round % 4 == 0) {
            bytes = kHeader + (round % 8 == 0 ? "\r\n" : "\n");
        }
        for (int i = 0; i < length; ++i) {
            // On average one byte in five is of any value, bringing in invalid UTF-8, stray CRs
            // and broken sequences.
            if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
                bytes.append(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
            } else {
                bytes.append(alphabet.at(
                    std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(random)));
            }
        }

        const TaskFile::Contents contents = readBytes(bytes);

        // The same reading done by hand from the reference lines.
        const QStringList lines = referenceLines(bytes);
        // With no lines the first line is the empty string, which CheckHeader answers with Empty,
        // as for an empty file.
        const QString first = lines.isEmpty() ? QString() : lines.first();
        QCOMPARE(contents.header, TaskFile::CheckHeader(first));
        std::vector<TaskRow> expected;
        if (contents.header == HeaderCheck::Accepted) {
            // Rows begin after the header and stop at the first empty line, and lines that do not
            // parse are passed over: the rules the wholeFile data sets out.
            for (qsizetype i = 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
                if (auto row = TaskFile::ParseDataLine(lines[i])) {
                    expected.push_back(*row);
                }
            }
        }
        // On a mismatch the bytes are logged in hex, so the case can be copied into a data row.
        if (contents.rows != expected) {
            qWarning() << "bytes:" << bytes.toHex(' ');
        }
        QCOMPARE(describe(contents.rows), describe(expected));
        for (const TaskRow& row : contents.rows) {
            const QString all = describe(row);
            // No field may keep a line break, NUL or U+FEFF, whichever way such characters came
            // into the bytes.
            QVERIFY(!all.contains(u'\r') && !all.contains(u'\n') && !all.contains(QChar(0)) &&
                    !all.contains(QChar(0xFEFF)));
        }

        // The decoded text, encoded again as UTF-16 (little endian in even rounds, big endian in
        // odd ones), must give the same header check and rows. Invalid bytes are already U+FFFD in
        // that text, as they become when the reader decodes the UTF-8.
        const TaskFile::Contents wide = readBytes(utf16(referenceText(bytes), round % 2 == 0));
        QCOMPARE(wide.header, contents.header);
        QCOMPARE(describe(wide.rows), describe(contents.rows));
    }
}

// Runs the tests without a GUI application object, as the format needs no window.
QTEST_GUILESS_MAIN(TaskFileFormatTest)
#include "test_task_file_format.moc"

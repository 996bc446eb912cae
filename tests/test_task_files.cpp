// Reading and writing task files through the main window, and the random task that the
// table loads when it opens.

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/base/FolderItem.h"
#include "platform/base/TextStreams.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

// A disk that fails in the middle of a file: while a path is armed, every read of a
// descriptor open on it delivers at most the first 100 bytes of the file and then fails
// with EIO. Reads of everything else pass through.
namespace {
// Shared by the read override and FailingReads. The flag switches the failure on and off,
// gFailPath holds the canonical path whose reads fail, and gFailServed counts the bytes delivered
// from that path since arming, over all its descriptors.
std::atomic<bool> gFailArmed{false};
char gFailPath[PATH_MAX];
ssize_t gFailServed = 0;

// Finds the path a descriptor is open on by reading its link under /proc/self/fd. readlink writes
// no NUL, hence the byte kept free and the terminator set by hand. A descriptor whose link cannot
// be read counts as another file and reads normally. The comparison is exact, which is why the
// armed path is stored canonical.
bool readsFailingPath(int fd) {
    char link[64];
    char target[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0) {
        return false;
    }
    target[length] = 0;
    return std::strcmp(target, gFailPath) == 0;
}
}  // namespace

// A read with C linkage defined in the program takes the place of the C library's for calls bound
// dynamically. RTLD_NEXT finds the next definition, the library's own, looked up once on the first
// call.
extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    using ReadFunction = ssize_t (*)(int, void*, size_t);
    static const auto realRead = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    if (gFailArmed.load() && readsFailingPath(fd)) {
        // Worked example: a first request for 4096 bytes is cut to 100 and delivers them. The next
        // request finds 100 served and fails with EIO, as does every later one until disarmed.
        if (gFailServed >= 100) {
            errno = EIO;
            return -1;
        }
        const ssize_t got =
            realRead(fd, buffer, std::min<size_t>(count, static_cast<size_t>(100 - gFailServed)));
        // A failed or empty read adds nothing, and each read asks for no more than the bytes still
        // allowed, so the count never passes 100.
        gFailServed += got > 0 ? got : 0;
        return got;
    }
    return realRead(fd, buffer, count);
}

namespace {

// Arms the failing disk for the path while it lives.
class FailingReads {
  public:
    // The canonical path has its links resolved, as the /proc link has, so the two compare equal.
    // The path and count are set before the flag, so a read that sees the flag already finds both.
    explicit FailingReads(const QString& path) {
        const QByteArray canonical = QFileInfo(path).canonicalFilePath().toLocal8Bit();
        std::snprintf(gFailPath, sizeof gFailPath, "%s", canonical.constData());
        gFailServed = 0;
        gFailArmed = true;
    }
    // Disarming at the end of the scope lets the same file read normally afterwards.
    ~FailingReads() { gFailArmed = false; }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
};

// The window's messages, compared exactly; kReadError and kSaveError are prefixes followed by the
// system's error text.
const QString kHeader = QStringLiteral("Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY");
const QString kNotFound = QStringLiteral("Datei nicht gefunden.");
const QString kWrongType = QStringLiteral("Ungültiger Dateityp. Bitte wählen Sie eine CSV-Datei.");
const QString kNoHeader = QStringLiteral("Fehler beim Lesen der Kopfzeile.");
const QString kFiveColumns = QStringLiteral("Die Datei hat nicht die erwarteten 5 Spalten.");
const QString kReadError = QStringLiteral("Fehler beim Lesen der Datei: ");
const QString kNoPlace = QStringLiteral("Ungültiger Speicherort.");
const QString kSaveExtension = QStringLiteral("Die Datei muss die Endung '.csv' haben.");
const QString kSaveError = QStringLiteral("Fehler beim Speichern der Datei: ");
const QString kSaved = QStringLiteral("CSV-Datei wurde erfolgreich gespeichert!");

QString fixture(const QString& name) {
    // Fixtures lie under the folder that VEKTRANO_TEST_DATA names.
    return qEnvironmentVariable("VEKTRANO_TEST_DATA") + QStringLiteral("/taskfiles/") + name;
}

QString shippedTaskFolder() {
    // The task folder that ships with the program, found under resources two levels above the test
    // data.
    return QDir(qEnvironmentVariable("VEKTRANO_TEST_DATA") + QStringLiteral("/../../resources"))
        .absoluteFilePath(QStringLiteral("Aufgaben"));
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed QVERIFY2 or QCOMPARE returns only from this helper; the test goes on with the
    // failure recorded.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // An unreadable file gives a marker text, so it cannot pass for a file that holds nothing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The table's rows as "name|force|angle|x|posX|posY", x for a checked reference angle.
QStringList rowsOf(const DesktopListBox& list) {
    // Column 0 holds the name, 1 and 2 the force and angle, 3 the checkbox, and 9 and 10 the
    // positions. The computed cells 4 to 8 are left out, so rows compare by what a task file
    // holds. Only a Checked box gives x; unchecked and indeterminate both give -.
    QStringList rows;
    for (int r = 0; r < list.RowCount(); ++r) {
        const bool checked =
            list.CellCheckBoxStateAt(r, 3) == DesktopListBox::CheckBoxStates::Checked;
        rows.append(QStringList{list.CellTextAt(r, 0), list.CellTextAt(r, 1), list.CellTextAt(r, 2),
                                checked ? QStringLiteral("x") : QStringLiteral("-"),
                                list.CellTextAt(r, 9), list.CellTextAt(r, 10)}
                        .join(u'|'));
    }
    return rows;
}

bool isRowColour(const QVariant& tag) {
    // A row colour is a Color tag whose three channels each lie between 200 and 254, with Alpha 0;
    // a tag of any other type fails.
    if (tag.metaType() != QMetaType::fromType<Color>()) {
        return false;
    }
    const Color c = tag.value<Color>();
    const auto pastel = [](int v) { return v >= 200 && v <= 254; };
    return pastel(c.Red) && pastel(c.Green) && pastel(c.Blue) && c.Alpha == 0;
}

void importPath(Vektrano& w, const QString& path) {
    // The path is wrapped in a FolderItem and passed by pointer; the null-pointer case is tested
    // by calling the window directly.
    const FolderItem file(path);
    w.ImportiereCSVInListBox(*w.ListBox1(), &file);
}

void savePath(Vektrano& w, const QString& path) {
    const FolderItem file(path);
    w.SpeichereListBoxAlsCSV(*w.ListBox1(), &file);
}

// Lowers the largest file this process may write, so that writing fails halfway with
// "File too large", as on a full disk. The signal that the system sends then is left to
// what start-up made of it.
class FileSizeLimit {
  public:
    // Only the soft limit changes and the hard one stays, so the destructor can set the saved
    // limit back.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

bool fileSizeSignalIgnored() {
    // Passing no new action only reads how SIGXFSZ is handled, without changing it.
    struct sigaction current {};
    sigaction(SIGXFSZ, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// While it lives, this thread lacks the capabilities that let root pass over file
// permissions, so that they count for root as for anyone; nothing changes for others.
class PermissionsApply {
  public:
    PermissionsApply() {
        // With version 3 of the capability header and pid 0, capget fills two data blocks for the
        // calling thread. If it fails, nothing changes and the destructor does nothing.
        if (syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Capability n sits in block n / 32 at bit n % 32. Only the effective set is cleared; the
        // permitted set still holds the capabilities, so the saved sets can be put back.
        for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        }
        // changed_ is true only when capset succeeded, so the destructor restores only a change
        // that happened.
        changed_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~PermissionsApply() {
        if (changed_) {
            syscall(SYS_capset, &header_, saved_);
        }
    }
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool changed_ = false;
};

// Whether a new file can be made in the folder now, trying it.
bool canAddFileTo(const QString& folder) {
    // The probe file is created and removed again, leaving the folder as it was.
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly)) {
        return false;
    }
    probe.remove();
    return true;
}

// Takes the right to add entries away from a folder while it lives.
class ClosedFolder {
  public:
    // The owner keeps read and execute but loses write. Files already in the folder can still be
    // opened and written, but no entry can be added, removed or renamed. The destructor gives the
    // owner write back, so the temporary folder can be removed.
    explicit ClosedFolder(QString path) : path_(std::move(path)) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ClosedFolder() {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

  private:
    QString path_;
};

}  // namespace

class TaskFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void refusedImportKeepsTheTable_data();
    void refusedImportKeepsTheTable();
    void importReplacesTheRows_data();
    void importReplacesTheRows();
    void importedRowsGetColoursAndCheckboxes();
    void readFailingHalfwayKeepsTheTable();
    void bigFilesImportWhole();
    void encodingsReadAlike_data();
    void encodingsReadAlike();
    void randomBytesNeverHalfReplaceTheTable();

    void refusedSaveWritesNothing_data();
    void refusedSaveWritesNothing();
    void emptyTableSavesTheHeaderAlone();
    void savedTableReadsBackTheSame();
    void savingReplacesAnExistingFile();
    void failedSaveKeepsTheOldFile();
    void savingInAFolderClosedToNewFiles_data();
    void savingInAFolderClosedToNewFiles();
    void failedSaveInPlaceKeepsTheOldFile();

    void randomTaskStaysSilent_data();
    void randomTaskStaysSilent();
    void randomTaskWithThreeFieldHeaderComplains();
    void randomTaskPicksAmongTheCsvEntries();
    void shippedTasksAreSoundExercises();

  private:
    // Lives for the whole test case; the entries initTestCase makes in it serve several tests.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

// Makes the special entries the data rows use: a folder named ordner.csv, and a link kaputt.csv to
// /proc/self/mem, whose read from the start fails. It also makes a file named only csv holding a
// valid task, and a named pipe rohr.csv.
void TaskFilesTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QFile::exists(fixture(QStringLiteral("two_rows.csv"))));
    QVERIFY(QDir().mkpath(path(QStringLiteral("ordner.csv"))));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path(QStringLiteral("kaputt.csv"))));
    writeFile(path(QStringLiteral("csv")), kHeader.toUtf8() + "\n1,2,Checked,3,4\n");
    // The pipe has no writer, and opening it for reading would wait for one; its data row expects
    // a refusal as not a regular file.
    QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("rohr.csv"))).constData(), 0600), 0);
}

void TaskFilesTest::refusedImportKeepsTheTable_data() {
    QTest::addColumn<QString>("file");  // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QString() << kNotFound;
    QTest::newRow("missing") << path(QStringLiteral("weg.csv")) << kNotFound;
    QTest::newRow("other extension") << fixture(QStringLiteral("not_a_task.txt")) << kWrongType;
    // The file named csv holds a valid task, so only its name can cause the refusal.
    QTest::newRow("name shorter than four") << path(QStringLiteral("csv")) << kWrongType;
    QTest::newRow("empty file") << fixture(QStringLiteral("empty.csv")) << kNoHeader;
    QTest::newRow("four-field header")
        << fixture(QStringLiteral("four_field_header.csv")) << kFiveColumns;
    QTest::newRow("binary") << fixture(QStringLiteral("binary.csv")) << kFiveColumns;
    QTest::newRow("folder named like a task")
        << path(QStringLiteral("ordner.csv")) << kReadError + QStringLiteral("Is a directory");
    QTest::newRow("read fails") << path(QStringLiteral("kaputt.csv")) << kReadError;
    QTest::newRow("pipe, which would never end")
        << path(QStringLiteral("rohr.csv")) << kReadError + QStringLiteral("Not a regular file");
}

// A refused or failed import says why and leaves the rows and the pan values alone.
void TaskFilesTest::refusedImportKeepsTheTable() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("two_rows.csv")));
    const QStringList before = rowsOf(*w->ListBox1());
    QCOMPARE(before.size(), 2);
    // Pan values of 0.5 differ from the 0 an accepted import sets, so a reset would show in the
    // checks below.
    w->OffsetX = w->OffsetY = w->LastMouseX = w->LastMouseY = 0.5;

    if (file.isEmpty()) {
        w->ImportiereCSVInListBox(*w->ListBox1(), nullptr);
    } else {
        importPath(w.window(), file);
    }

    QCOMPARE(w.services.messages.size(), 1);
    // The system's text after the prefix varies, so only the prefix and the presence of text after
    // it are checked.
    if (message == kReadError) {
        QVERIFY2(w.services.messages[0].startsWith(kReadError), qPrintable(w.services.messages[0]));
        QVERIFY(w.services.messages[0].size() > kReadError.size());
    } else {
        QCOMPARE(w.services.messages[0], message);
    }
    QCOMPARE(rowsOf(*w->ListBox1()), before);
    QCOMPARE(w->OffsetX, 0.5);
    QCOMPARE(w->LastMouseY, 0.5);
}

void TaskFilesTest::importReplacesTheRows_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rows");
    // Expected rows are named F1 onwards in file order, whatever the table held before.
    QTest::newRow("short line leaves no gap")
        << "mixed_lines.csv" << QStringList{"F1|12|30|x|1.5|-2", "F2|20|45|-||"};
    QTest::newRow("blank line ends the import")
        << "blank_line.csv" << QStringList{"F1|12|30|-|1|2"};
    QTest::newRow("four commas") << "commas_only.csv" << QStringList{"F1|||-||"};
    QTest::newRow("checkbox words")
        << "checkbox_words.csv"
        << QStringList{"F1|10|20|x|1|2", "F2|11|21|-|1|2", "F3|12|22|-|1|2", "F4|13|23|x|1|2",
                       "F5| 14|24|-|1|2"};
    QTest::newRow("header only") << "header_only.csv" << QStringList{};
    QTest::newRow("numbers as header") << "numeric_header.csv" << QStringList{"F1|12|30|-|1|2"};
    QTest::newRow("CR LF with byte-order mark")
        << "crlf_bom.csv" << QStringList{"F1|12|30|x|1|2", "F2|20|45|-|3|4"};
    QTest::newRow("invalid UTF-8")
        << "invalid_utf8.csv" << QStringList{"F1|1\uFFFD2|3\uFFFD|x|\uFFFD|4"};
    QTest::newRow("upper-case extension") << "TWO_UPPER.CSV" << QStringList{"F1|12|30|-|1|2"};
}

// An accepted file replaces every row, names the rows anew and resets the pan values.
void TaskFilesTest::importReplacesTheRows() {
    QFETCH(QString, file);
    QFETCH(QStringList, rows);
    WindowFixture w;
    // Three rows exist before the import, so the comparison shows they are replaced, not added to.
    for (int i = 0; i < 3; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    // Zoom must stay as it was while the pan values go back to 0.
    w->Zoom = 1.5;

    importPath(w.window(), fixture(file));

    QCOMPARE(w.services.messages, QStringList());
    QCOMPARE(rowsOf(*w->ListBox1()), rows);
    QCOMPARE(w->OffsetX, 0.0);
    QCOMPARE(w->OffsetY, 0.0);
    QCOMPARE(w->LastMouseX, 0.0);
    QCOMPARE(w->LastMouseY, 0.0);
    QCOMPARE(w->Zoom, 1.5);
}

void TaskFilesTest::importedRowsGetColoursAndCheckboxes() {
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("checkbox_words.csv")));
    DesktopListBox& list = *w->ListBox1();
    QCOMPARE(list.RowCount(), 5);
    for (int r = 0; r < list.RowCount(); ++r) {
        QVERIFY(isRowColour(list.RowTagAt(r)));
        QCOMPARE(list.CellTypeAt(r, 3), DesktopListBox::CellTypes::CheckBox);
        // The checkbox cell holds no text; its state lives in the checkbox.
        QCOMPARE(list.CellTextAt(r, 3), QString());
        // The import ends with a recalculation that fills the computed cells.
        for (int c = 4; c <= 8; ++c) {
            QVERIFY(!list.CellTextAt(r, c).isEmpty());
        }
    }
}

// The disk fails after the header and the first rows: the table keeps its rows and its
// pan values, and the failure is reported.
void TaskFilesTest::readFailingHalfwayKeepsTheTable() {
    // Worked example: the header is 51 bytes with its LF and each row 20. The 100 bytes served
    // hold the header, two whole rows and 9 bytes of the third before EIO.
    QByteArray text = kHeader.toUtf8() + "\n";
    for (int i = 0; i < 500; ++i) {
        text += "10,20,Unchecked,1,2\n";
    }
    writeFile(path(QStringLiteral("halb.csv")), text);
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("two_rows.csv")));
    const QStringList before = rowsOf(*w->ListBox1());
    w->OffsetX = 0.5;
    {
        const FailingReads failing(path(QStringLiteral("halb.csv")));
        importPath(w.window(), path(QStringLiteral("halb.csv")));
        // Exactly 100 bytes served shows the import read up to the failure.
        QCOMPARE(gFailServed, 100);
    }
    QCOMPARE(w.services.messages, QStringList{kReadError + QStringLiteral("Input/output error")});
    QCOMPARE(rowsOf(*w->ListBox1()), before);
    QCOMPARE(w->OffsetX, 0.5);

    importPath(w.window(), path(QStringLiteral("halb.csv")));  // the disk is sound again
    QCOMPARE(w->ListBox1()->RowCount(), 500);
}

// A long file and a very long line are read whole, without a hang.
void TaskFilesTest::bigFilesImportWhole() {
    QByteArray many = kHeader.toUtf8() + "\n";
    // Worked example for the last line: i = 100000 gives force 100000 % 50 = 0 and angle 100000 %
    // 360 = 280. Being even, it is Unchecked, hence "F100000|0|280|-|1|2".
    for (int i = 1; i <= 100000; ++i) {
        many += QByteArray::number(i % 50) + "," + QByteArray::number(i % 360) +
                (i % 2 ? ",Checked," : ",Unchecked,") + "1,2\n";
    }
    writeFile(path(QStringLiteral("viele.csv")), many);
    // One force field of 1 << 20 = 1048576 sevens must come back whole in cell 1.
    const QByteArray longForce(1 << 20, '7');
    writeFile(path(QStringLiteral("lang.csv")),
              kHeader.toUtf8() + "\n" + longForce + ",30,Checked,1,2\n");

    WindowFixture w;
    importPath(w.window(), path(QStringLiteral("viele.csv")));
    DesktopListBox& list = *w->ListBox1();
    QCOMPARE(w.services.messages, QStringList());
    QCOMPARE(list.RowCount(), 100000);
    QCOMPARE(rowsOf(list).last(), QStringLiteral("F100000|0|280|-|1|2"));

    importPath(w.window(), path(QStringLiteral("lang.csv")));
    QCOMPARE(list.RowCount(), 1);
    QCOMPARE(list.CellTextAt(0, 1), QString::fromLatin1(longForce));
}

void TaskFilesTest::encodingsReadAlike_data() {
    QTest::addColumn<QByteArray>("mark");
    // The encoding travels as an int and is cast back to the enum before use.
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-8") << QByteArray() << int(QStringConverter::Utf8);
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") << int(QStringConverter::Utf8);
    QTest::newRow("UTF-16 little endian")
        << QByteArray("\xFF\xFE") << int(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 big endian") << QByteArray("\xFE\xFF") << int(QStringConverter::Utf16BE);
}

// A task saved in any encoding that its byte-order mark names reads the same, also as
// the random task, whose first line is found in the file's own code units.
void TaskFilesTest::encodingsReadAlike() {
    QFETCH(QByteArray, mark);
    QFETCH(int, encoding);
    // U+0A0A is made of two line-feed bytes in UTF-16.
    const QString header = QStringLiteral("\u0A0A,Spalte3,CheckboxStatus,PositionX,PositionY");
    QStringEncoder encode(static_cast<QStringConverter::Encoding>(encoding));
    QTemporaryDir app;
    QVERIFY(QDir().mkpath(app.filePath(QStringLiteral("Aufgaben"))));
    const QString file = app.filePath(QStringLiteral("Aufgaben/a.csv"));
    writeFile(file,
              mark + QByteArray(encode(header + QStringLiteral("\r\n12,30\u00B0,Checked,1.5,-2\r\n"
                                                               "20,45,Unchecked,,\r\n"))));
    // ReadFirstLine must stop at the CR LF and not at the LF bytes inside U+0A0A, in every
    // encoding.
    QCOMPARE(TextInputStream::ReadFirstLine(FolderItem(file)), header);

    // Made without opening, so the application folder can be set first. On open the window loads a
    // random task from its Aufgaben folder, where a.csv is the only entry.
    WindowFixture w(false);
    w.services.applicationFolder = app.path();
    w.open();
    QCOMPARE(w.services.messages, QStringList());
    QCOMPARE(rowsOf(*w->ListBox1()), (QStringList{"F1|12|30\u00B0|x|1.5|-2", "F2|20|45|-||"}));
}

// Whatever the bytes, the table afterwards is either the old one with a message, or the
// file's rows named F1 onwards with no line break byte-order mark or NUL in
// any cell.
void TaskFilesTest::randomBytesNeverHalfReplaceTheTable() {
    std::mt19937 random(815);
    // The explicit length of 19 keeps the NUL inside the alphabet together with the three mark
    // bytes after it.
    const QByteArray alphabet("\n\r,,,,1.Checked\0\xEF\xBB\xBF", 19);
    WindowFixture w;
    for (int round = 0; round < 40; ++round) {
        // Even rounds begin with a valid header and CR LF, odd rounds with nothing. Rounds
        // divisible by three use bytes of any value instead of the alphabet.
        QByteArray bytes = round % 2 ? QByteArray() : kHeader.toUtf8() + "\r\n";
        const int length = std::uniform_int_distribution<int>(0, 300)(random);
        for (int i = 0; i < length; ++i) {
            bytes.append(round % 3 == 0
                             ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random))
                             : alphabet.at(std::uniform_int_distribution<qsizetype>(
                                   0, alphabet.size() - 1)(random)));
        }
        writeFile(path(QStringLiteral("zufall.csv")), bytes);
        // Each round starts from the same two-row table with no messages, so a refused import can
        // be compared against it.
        importPath(w.window(), fixture(QStringLiteral("two_rows.csv")));
        const QStringList before = rowsOf(*w->ListBox1());
        w.services.messages.clear();

        importPath(w.window(), path(QStringLiteral("zufall.csv")));

        const QStringList after = rowsOf(*w->ListBox1());
        if (!w.services.messages.isEmpty()) {
            QCOMPARE(w.services.messages.size(), 1);
            // The name always ends in .csv and the file is readable, so only the two header
            // messages may come up.
            QVERIFY(w.services.messages[0] == kNoHeader || w.services.messages[0] == kFiveColumns);
            QCOMPARE(after, before);
            continue;
        }
        for (int r = 0; r < after.size(); ++r) {
            // An accepted import names its rows F1, F2 and so on in order.
            QVERIFY(after[r].startsWith(QStringLiteral("F%1|").arg(r + 1)));
            QVERIFY(!after[r].contains(u'\r') && !after[r].contains(u'\n') &&
                    !after[r].contains(QChar(0xFEFF)) && !after[r].contains(QChar(0)));
        }
    }
}

void TaskFilesTest::refusedSaveWritesNothing_data() {
    QTest::addColumn<QString>("file");  // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QString() << kNoPlace;
    QTest::newRow("other extension") << path(QStringLiteral("aufgabe.txt")) << kSaveExtension;
    QTest::newRow("name shorter than four") << path(QStringLiteral("cs")) << kSaveExtension;
    QTest::newRow("more after .csv") << path(QStringLiteral("a.csv.bak")) << kSaveExtension;
    // A missing folder and a folder at the target path both give a system error after the
    // save-error prefix.
    QTest::newRow("folder missing") << path(QStringLiteral("fehlt/aufgabe.csv")) << kSaveError;
    QTest::newRow("folder in the way") << path(QStringLiteral("ordner.csv")) << kSaveError;
}

void TaskFilesTest::refusedSaveWritesNothing() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("two_rows.csv")));
    const QStringList before = rowsOf(*w->ListBox1());

    if (file.isEmpty()) {
        w->SpeichereListBoxAlsCSV(*w->ListBox1(), nullptr);
    } else {
        savePath(w.window(), file);
    }

    QCOMPARE(w.services.messages.size(), 1);
    if (message == kSaveError) {
        QVERIFY2(w.services.messages[0].startsWith(kSaveError), qPrintable(w.services.messages[0]));
        QVERIFY(w.services.messages[0].size() > kSaveError.size());
    } else {
        QCOMPARE(w.services.messages[0], message);
    }
    // No regular file may appear at the path; for ordner.csv, what stands there is a folder.
    QVERIFY(file.isEmpty() || !QFileInfo(file).isFile());
    QCOMPARE(rowsOf(*w->ListBox1()), before);
}

void TaskFilesTest::emptyTableSavesTheHeaderAlone() {
    WindowFixture w;
    savePath(w.window(), path(QStringLiteral("leer.csv")));
    QCOMPARE(w.services.messages, QStringList{kSaved});
    // An empty table still writes the header line with its LF.
    QCOMPARE(readFile(path(QStringLiteral("leer.csv"))), kHeader.toUtf8() + "\n");
}

// Cells 1, 2, 9 and 10 and the checkboxes survive a save and a read; names and colours
// are made anew.
void TaskFilesTest::savedTableReadsBackTheSame() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    for (int i = 0; i < 4; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    // Worked example: after the removal, the first row started as row 1. Its force is texts[2] =
    // "", its positions are texts[3] = "1e3" twice, and its box is checked. It then gets angle
    // 12.75, hence the line ",12.75,Checked,1e3,1e3".
    const QStringList texts{" 7", "-3.25", "", "1e3", "abc", "360", "0.5", "-100000"};
    for (int r = 0; r < 4; ++r) {
        list.SetCellTextAt(r, 1, texts[(r * 2) % texts.size()]);
        list.SetCellTextAt(r, 9, texts[(r * 2 + 1) % texts.size()]);
        list.SetCellTextAt(r, 10, texts[(r * 3) % texts.size()]);
        list.SetCellCheckBoxStateAt(r, 3,
                                    r % 2 ? DesktopListBox::CheckBoxStates::Checked
                                          : DesktopListBox::CheckBoxStates::Unchecked);
    }
    list.SetCellCheckBoxStateAt(2, 3, DesktopListBox::CheckBoxStates::Indeterminate);
    list.RemoveRowAt(0);  // leaves F2 to F4, which the reader renames
    list.SetCellTextAt(0, 2, QStringLiteral("12.75"));
    const QStringList before = rowsOf(list);

    savePath(w.window(), path(QStringLiteral("runde.csv")));
    QCOMPARE(w.services.messages, QStringList{kSaved});
    const QList<QByteArray> lines = readFile(path(QStringLiteral("runde.csv"))).split('\n');
    // Header, three rows and the empty part after the final LF make five.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], kHeader.toUtf8());
    QCOMPARE(lines[1], QByteArray(",12.75,Checked,1e3,1e3"));
    QCOMPARE(lines[2].split(',')[2], QByteArray("Unchecked"));  // neither checked nor not
    QCOMPARE(lines[4], QByteArray());

    w->LöscheListbox();
    importPath(w.window(), path(QStringLiteral("runde.csv")));
    // Only the names change on the way back. An indeterminate box comes back unchecked, which
    // rowsOf already shows as - before the save.
    QStringList expected = before;
    for (int r = 0; r < expected.size(); ++r) {
        QStringList fields = expected[r].split(u'|');
        fields[0] = QStringLiteral("F%1").arg(r + 1);
        expected[r] = fields.join(u'|');
    }
    QCOMPARE(rowsOf(list), expected);
}

void TaskFilesTest::savingReplacesAnExistingFile() {
    // The old content is longer than the new file, so the exact comparison shows none of it is
    // left at the end.
    writeFile(path(QStringLiteral("alt.csv")),
              "alter Inhalt, der viel länger ist als die Tabelle\n");
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("blank_line.csv")));
    savePath(w.window(), path(QStringLiteral("alt.csv")));
    QCOMPARE(w.services.messages.last(), kSaved);
    QCOMPARE(readFile(path(QStringLiteral("alt.csv"))),
             kHeader.toUtf8() + "\n12,30,Unchecked,1,2\n");
}

// A save that fails halfway reports the failure, never success, and the file that was
// there keeps its content; no half-written file is left behind. Start-up has told the
// system not to end the program when a file grows past its limit.
void TaskFilesTest::failedSaveKeepsTheOldFile() {
    // If SIGXFSZ were not ignored, its default action would end the process once a write passed
    // the limit.
    QVERIFY2(fileSizeSignalIgnored(), "a file over the size limit would end the program");
    // A folder of its own, so the file list afterwards shows any file the save leaves behind.
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("aufgabe.csv"));
    writeFile(target, "alte Aufgabe\n");
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("two_rows.csv")));
    // Twenty more rows make the output longer than the 200-byte limit, so the write stops partway.
    for (int i = 0; i < 20; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    {
        // The limit holds only for the save, so the reads afterwards are not affected.
        const FileSizeLimit limit(200);
        savePath(w.window(), target);
    }
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].startsWith(kSaveError), qPrintable(w.services.messages[0]));
    QVERIFY(w.services.messages[0].size() > kSaveError.size());
    QCOMPARE(readFile(target), QByteArray("alte Aufgabe\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"aufgabe.csv"});
}

void TaskFilesTest::savingInAFolderClosedToNewFiles_data() {
    QTest::addColumn<QString>("old");  // empty: no file yet
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("saved");
    // A writable file can be saved in place. A read-only file cannot be written, and a missing
    // file cannot be created in the closed folder.
    QTest::newRow("writable file is written in place") << "alte Aufgabe\n" << true << true;
    QTest::newRow("read-only file") << "alte Aufgabe\n" << false << false;
    QTest::newRow("no file yet") << QString() << true << false;
}

// In a folder that takes no new file, a file that may be written is saved in place; a
// file that cannot be made or written there is reported, never claimed saved. Root,
// whom permissions do not stop, sheds that right for the save.
void TaskFilesTest::savingInAFolderClosedToNewFiles() {
    QFETCH(QString, old);
    QFETCH(bool, writable);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("aufgabe.csv"));
    if (!old.isEmpty()) {
        writeFile(target, old.toUtf8());
        if (!writable) {
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner));
        }
    }
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("blank_line.csv")));
    {
        // The folder is closed and root's override dropped before probing. If a file can still be
        // made, closing had no effect and the case is skipped. The capabilities come back first at
        // the end of the block, then the folder reopens.
        const ClosedFolder closed(folder.path());
        const PermissionsApply permissions;
        if (canAddFileTo(folder.path())) {
            // QSKIP returns from the test, but the destructors still run, so folder and
            // capabilities are restored.
            QSKIP("this process may add files to any folder");
        }
        savePath(w.window(), target);
    }
    QCOMPARE(w.services.messages.size(), 1);
    if (saved) {
        QCOMPARE(w.services.messages[0], kSaved);
        QCOMPARE(readFile(target), kHeader.toUtf8() + "\n12,30,Unchecked,1,2\n");
    } else {
        QVERIFY2(w.services.messages[0].startsWith(kSaveError), qPrintable(w.services.messages[0]));
        QCOMPARE(QFileInfo::exists(target), !old.isEmpty());
        if (!old.isEmpty()) {
            QCOMPARE(readFile(target), old.toUtf8());
        }
    }
    // Only the old file, or nothing, may be left; the save leaves no other entry behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), old.isEmpty() ? 0 : 1);
}

// Written in place, a save that fails halfway puts the old content back: the file is
// never left half-written.
void TaskFilesTest::failedSaveInPlaceKeepsTheOldFile() {
    QVERIFY2(fileSizeSignalIgnored(), "a file over the size limit would end the program");
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("aufgabe.csv"));
    const QByteArray old = kHeader.toUtf8() + "\n1,2,Checked,3,4\n";
    writeFile(target, old);
    WindowFixture w;
    importPath(w.window(), fixture(QStringLiteral("two_rows.csv")));
    for (int i = 0; i < 20; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    {
        const ClosedFolder closed(folder.path());
        const PermissionsApply permissions;
        if (canAddFileTo(folder.path())) {
            QSKIP("this process may add files to any folder");
        }
        // The size limit starts after the probe and ends first, so only the save runs under it.
        // The folder takes no new file, so the target is written in place.
        const FileSizeLimit limit(200);
        savePath(w.window(), target);
    }
    QCOMPARE(w.services.messages.size(), 1);
    QVERIFY2(w.services.messages[0].startsWith(kSaveError), qPrintable(w.services.messages[0]));
    QCOMPARE(readFile(target), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"aufgabe.csv"});

    // A shorter table written in place leaves nothing of the longer old content behind.
    w->LöscheListbox();
    {
        const ClosedFolder closed(folder.path());
        const PermissionsApply permissions;
        savePath(w.window(), target);
    }
    QCOMPARE(w.services.messages.last(), kSaved);
    QCOMPARE(readFile(target), kHeader.toUtf8() + "\n");
}

void TaskFilesTest::randomTaskStaysSilent_data() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("no task folder") << "none";
    QTest::newRow("task folder is a file") << "file";
    QTest::newRow("no csv entry") << "txt";
    QTest::newRow("first line of two fields") << "two fields";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("only a folder named like a task") << "folder";
    QTest::newRow("read fails") << "unreadable";
    QTest::newRow("pipe named like a task") << "pipe";
}

// Without a usable task the table opens empty and nobody is told.
void TaskFilesTest::randomTaskStaysSilent() {
    QFETCH(QString, layout);
    QTemporaryDir app;
    const QString tasks = app.filePath(QStringLiteral("Aufgaben"));
    // Depending on the layout, Aufgaben is missing or a plain file, or a folder holding a .txt, a
    // two-field header, an empty file, a subfolder, an unreadable link or a pipe, each named a.csv
    // where there is one.
    if (layout == QLatin1String("file")) {
        writeFile(tasks, kHeader.toUtf8());
    } else if (layout != QLatin1String("none")) {
        QVERIFY(QDir().mkpath(tasks));
    }
    if (layout == QLatin1String("txt")) {
        QVERIFY(QFile::copy(fixture(QStringLiteral("not_a_task.txt")), tasks + "/a.txt"));
    } else if (layout == QLatin1String("two fields")) {
        QVERIFY(QFile::copy(fixture(QStringLiteral("two_field_header.csv")), tasks + "/a.csv"));
    } else if (layout == QLatin1String("empty")) {
        writeFile(tasks + "/a.csv", {});
    } else if (layout == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(tasks + "/a.csv"));
    } else if (layout == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(QFile::encodeName(tasks + "/a.csv").constData(), 0600), 0);
    } else if (layout == QLatin1String("unreadable")) {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), tasks + "/a.csv"));
    }

    WindowFixture w(false);
    w.services.applicationFolder = app.path();
    w.open();

    QCOMPARE(w->ListBox1()->RowCount(), 0);
    QCOMPARE(w->ListBox1()->ColumnCount(), 11);
    QCOMPARE(w.services.messages, QStringList());
    // Opening without a loaded task leaves OffsetX at 0.5, unlike the 0 an accepted import sets.
    QCOMPARE(w->OffsetX, 0.5);
}

// A file that is read but whose header has too few fields is reported, unlike the silent layouts
// of randomTaskStaysSilent.
void TaskFilesTest::randomTaskWithThreeFieldHeaderComplains() {
    QTemporaryDir app;
    QVERIFY(QDir().mkpath(app.filePath(QStringLiteral("Aufgaben"))));
    QVERIFY(QFile::copy(fixture(QStringLiteral("three_field_header.csv")),
                        app.filePath(QStringLiteral("Aufgaben/a.csv"))));
    WindowFixture w(false);
    w.services.applicationFolder = app.path();
    w.open();
    QCOMPARE(w.services.messages, QStringList{kFiveColumns});
    QCOMPARE(w->ListBox1()->RowCount(), 0);
}

// Every entry whose name ends in ".csv" takes part in the draw, folders too; the drawn
// index picks the entry in name order.
void TaskFilesTest::randomTaskPicksAmongTheCsvEntries() {
    QTemporaryDir app;
    const QString tasks = app.filePath(QStringLiteral("Aufgaben"));
    QVERIFY(QDir().mkpath(tasks + "/d.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("two_rows.csv")), tasks + "/a.csv"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("not_a_task.txt")), tasks + "/b.txt"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("mixed_lines.csv")), tasks + "/c.CSV"));

    WindowFixture w(false);
    w.services.applicationFolder = app.path();
    QList<QPair<qint64, qint64>> draws;
    // Worked example: the entries ending in .csv, in any case, are a.csv, c.CSV and the folder
    // d.csv, so the draw asks for 0 to 2. Returning high - 1 = 1 picks the second in name order,
    // c.CSV, whose rows are those of mixed_lines.csv.
    Services().randomInRange = [&draws](std::int64_t low, std::int64_t high) {
        draws.append({low, high});
        return high - 1;
    };
    w.open();

    QCOMPARE(draws, (QList<QPair<qint64, qint64>>{{0, 2}}));
    QCOMPARE(w.services.messages, QStringList());
    QCOMPARE(rowsOf(*w->ListBox1()), (QStringList{"F1|12|30|x|1.5|-2", "F2|20|45|-||"}));
}

// The exercises that ship with the program: each reads without a word and holds two to
// six forces; together they use reference angles and points of application.
void TaskFilesTest::shippedTasksAreSoundExercises() {
    const QDir folder(shippedTaskFolder());
    // Only regular files are listed, and there must be at least eight.
    const QStringList names = folder.entryList({QStringLiteral("*.csv")}, QDir::Files);
    QVERIFY2(names.size() >= 8, qPrintable(folder.path()));
    int withReferenceAngle = 0;
    int withPositions = 0;
    {
        WindowFixture w;
        for (const QString& name : names) {
            // Every shipped file starts with the exact header and an LF, with no byte-order mark
            // before it.
            QVERIFY(readFile(folder.filePath(name)).startsWith(kHeader.toUtf8() + "\n"));
            importPath(w.window(), folder.filePath(name));
            QCOMPARE(w.services.messages, QStringList());
            const QStringList rows = rowsOf(*w->ListBox1());
            QVERIFY2(rows.size() >= 2 && rows.size() <= 6, qPrintable(name));
            withReferenceAngle += rows.join(u'\n').contains(QStringLiteral("|x|")) ? 1 : 0;
            // A first row ending in two bars has both positions empty; only files whose first row
            // has a position are counted.
            withPositions += rows.first().endsWith(QStringLiteral("||")) ? 0 : 1;
        }
    }
    QVERIFY(withReferenceAngle >= 2);
    QVERIFY(withPositions >= 2);

    WindowFixture started(false);
    // The application folder is the parent of the shipped task folder, so open draws one of the
    // shipped tasks. Whichever comes up must have at least two rows.
    started.services.applicationFolder = QFileInfo(folder.path()).path();
    started.open();
    QCOMPARE(started.services.messages, QStringList());
    QVERIFY(started->ListBox1()->RowCount() >= 2);
}

VEKTRANO_TEST_MAIN(TaskFilesTest)
#include "test_task_files.moc"

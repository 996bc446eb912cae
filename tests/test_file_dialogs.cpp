// The toolbar's open and save commands with the toolkit's real file dialogs, played by a
// timer as a user would: where the dialogs start, a name typed without an extension,
// cancelling, and replacing a file only when the user agrees.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/listbox/DesktopListBox.h"
#include "support/ForceRows.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"

namespace {

const QString kHeader = QStringLiteral("Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY");
const QString kSaved = QStringLiteral("CSV-Datei wurde erfolgreich gespeichert!");
const QString kWrongExtension = QStringLiteral("Die Datei muss die Endung '.csv' haben.");

void writeTask(const QString& path, const QString& rows) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((kHeader + u'\n' + rows).toUtf8());
}

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Acts on the first modal widget of type T that shows, from within the event loop of
// whatever runs by then; the watch ends with the first one.
template <typename T>
void whenShown(std::function<void(T*)> act) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        T* shown = qobject_cast<T*>(QApplication::activeModalWidget());
        if (shown == nullptr || !shown->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(shown);
    });
    timer->start(10);
}

// What the user saw of a file dialog.
struct SeenDialog {
    bool shown = false;
    bool stuck = false;  // still open a while after the answer, then cancelled
    QString folder;
    QString title;
    QString name;  // the file name offered
};

// At the next file dialog: notes what it shows, then types the name over the offered one
// and presses Return, or presses Escape when the name is empty. A path to another folder
// is set as a whole, so that the dialog's completion of folder names stays out of the way.
void answerFileDialog(SeenDialog& seen, const QString& typed) {
    whenShown<QFileDialog>([&seen, typed](QFileDialog* dialog) {
        seen.shown = true;
        seen.folder = dialog->directory().absolutePath();
        seen.title = dialog->windowTitle();
        QTimer::singleShot(5000, dialog, [dialog, &seen] {
            seen.stuck = true;
            dialog->reject();
        });
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen.name = edit != nullptr ? edit->text() : QStringLiteral("<no name field>");
        if (typed.isEmpty() || edit == nullptr) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (typed.contains(u'/')) {
            edit->setText(typed);
        } else {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, typed);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// The main window started next to a task folder that holds one task of two forces; the
// file dialogs are the toolkit's real ones, everything else the tests'.
struct Fixture {
    Fixture() : w(false) {
        tasks = app.filePath(QStringLiteral("Aufgaben"));
        writeTask(tasks + QStringLiteral("/start.csv"), QStringLiteral("10,0,Unchecked,,\n"
                                                                       "20,90,Unchecked,,\n"));
        w.services.applicationFolder = app.path();
        Services().openFileDialog = DefaultServices().openFileDialog;
        Services().saveFileDialog = DefaultServices().saveFileDialog;
        w.open();
    }
    // Whether the dialog showed and went on the user's answer.
    bool open(SeenDialog& seen, const QString& typed) {
        answerFileDialog(seen, typed);
        w->Toolbar11_Pressed(*w->Toolbar11(), *w->Toolbar11()->ToolItemOeffnen);
        return seen.shown && !seen.stuck;
    }
    bool save(SeenDialog& seen, const QString& typed) {
        answerFileDialog(seen, typed);
        w->Toolbar11_Pressed(*w->Toolbar11(), *w->Toolbar11()->ToolItemSpeichern);
        return seen.shown && !seen.stuck;
    }
    QStringList files(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir app;
    QString tasks;
    WindowFixture w;
};

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void saveGivesATypedNameTheExtension_data();
    void saveGivesATypedNameTheExtension();
    void dialogsStartWhereTheLastTaskWas();
    void cancelledDialogsChangeNothing();
    void replacingAFileAsksFirst_data();
    void replacingAFileAsksFirst();
};

// The toolkit's dialog keeps its own settings (last folder, view), and a dialog that starts
// in the working folder saves there: both in a folder of the test's, not in the user's.
void FileDialogsTest::initTestCase() {
    static QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
    QVERIFY(QDir::setCurrent(scratch.path()));
}

void FileDialogsTest::saveGivesATypedNameTheExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savedAs");  // empty: nothing saved
    QTest::addColumn<QString>("message");
    QTest::newRow("no extension") << "t2"
                                  << "t2.csv" << kSaved;
    QTest::newRow("with .csv") << "t2.csv"
                               << "t2.csv" << kSaved;
    QTest::newRow("with .CSV") << "T3.CSV"
                               << "T3.CSV" << kSaved;
    QTest::newRow("another extension") << "t2.txt"
                                       << "" << kWrongExtension;
    QTest::newRow("ends in a dot") << "t2."
                                   << "" << kWrongExtension;
}

void FileDialogsTest::saveGivesATypedNameTheExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, savedAs);
    QFETCH(QString, message);
    Fixture f;
    SeenDialog seen;
    QVERIFY(f.save(seen, typed));

    QVERIFY(seen.shown);
    QCOMPARE(f.w.services.messages, QStringList{message});
    QCOMPARE(seen.title, QStringLiteral("Speichern unter"));
    QCOMPARE(seen.name, QStringLiteral("Vektrano.csv"));
    // At first the dialogs start in the task folder.
    QCOMPARE(seen.folder, QDir(f.tasks).absolutePath());
    QStringList expected{QStringLiteral("start.csv")};
    if (!savedAs.isEmpty()) {
        expected.append(savedAs);
        expected.sort();
        QCOMPARE(readText(f.tasks + u'/' + savedAs),
                 kHeader + QStringLiteral("\n10,0,Unchecked,,\n20,90,Unchecked,,\n"));
    }
    QCOMPARE(f.files(f.tasks), expected);
}

// Each task read or saved moves the dialogs' start to its folder; a refused or cancelled
// one does not.
void FileDialogsTest::dialogsStartWhereTheLastTaskWas() {
    Fixture f;
    const QString other = f.app.filePath(QStringLiteral("andere"));
    const QString third = f.app.filePath(QStringLiteral("dritte"));
    writeTask(third + QStringLiteral("/drei.csv"),
              QStringLiteral("1,0,Unchecked,,\n2,0,Unchecked,,\n"
                             "3,0,Unchecked,,\n"));
    QVERIFY(QDir().mkpath(other));

    SeenDialog first;
    QVERIFY(f.open(first, QString()));
    QCOMPARE(first.title, QStringLiteral("Öffnen"));
    QCOMPARE(first.folder, QDir(f.tasks).absolutePath());

    // Saved elsewhere by a full path: the open dialog starts there.
    SeenDialog saving;
    QVERIFY(f.save(saving, other + QStringLiteral("/neu")));
    QCOMPARE(f.w.services.messages, QStringList{kSaved});
    QCOMPARE(f.files(other), QStringList{QStringLiteral("neu.csv")});
    SeenDialog opening;
    QVERIFY(f.open(opening, third + QStringLiteral("/drei.csv")));
    QCOMPARE(opening.folder, QDir(other).absolutePath());
    QCOMPARE(f.w->ListBox1()->RowCount(), 3);

    // Read from a third folder: the save dialog starts there.
    SeenDialog refused;
    QVERIFY(f.save(refused, other + QStringLiteral("/falsch.txt")));
    QCOMPARE(refused.folder, QDir(third).absolutePath());
    QCOMPARE(f.w.services.messages.last(), kWrongExtension);
    // The refused name leaves the start where it was.
    SeenDialog cancelled;
    QVERIFY(f.save(cancelled, QString()));
    QCOMPARE(cancelled.folder, QDir(third).absolutePath());
}

void FileDialogsTest::cancelledDialogsChangeNothing() {
    Fixture f;
    SeenDialog opening;
    QVERIFY(f.open(opening, QString()));
    SeenDialog saving;
    QVERIFY(f.save(saving, QString()));
    QVERIFY(opening.shown);
    QVERIFY(saving.shown);
    QCOMPARE(f.w.services.messages, QStringList());
    QCOMPARE(f.w->ListBox1()->RowCount(), 2);
    QCOMPARE(f.files(f.tasks), QStringList{QStringLiteral("start.csv")});
}

void FileDialogsTest::replacingAFileAsksFirst_data() {
    QTest::addColumn<bool>("agree");
    QTest::newRow("replaced") << true;
    QTest::newRow("kept") << false;
}

// A typed name that gets the extension and so names an existing file is replaced only
// after the user agrees; declining leaves the dialog open.
void FileDialogsTest::replacingAFileAsksFirst() {
    QFETCH(bool, agree);
    Fixture f;
    const QString target = f.tasks + QStringLiteral("/t2.csv");
    writeTask(target, QStringLiteral("99,9,Unchecked,,\n"));
    const QString before = readText(target);
    FillForces(f.w.window(), {{"5", "45"}});

    QString question;
    whenShown<QMessageBox>([&question, agree](QMessageBox* box) {
        question = box->text();
        if (!agree) {
            // Back in the file dialog, which is then cancelled.
            whenShown<QFileDialog>(
                [](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        }
        box->button(agree ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    SeenDialog seen;
    QVERIFY(f.save(seen, QStringLiteral("t2")));

    QVERIFY2(question.contains(QStringLiteral("t2.csv")), qPrintable(question));
    if (agree) {
        QCOMPARE(f.w.services.messages, QStringList{kSaved});
        QCOMPARE(readText(target), kHeader + QStringLiteral("\n5,45,Unchecked,,\n"));
    } else {
        QCOMPARE(f.w.services.messages, QStringList());
        QCOMPARE(readText(target), before);
    }
}

VEKTRANO_TEST_MAIN(FileDialogsTest)
#include "test_file_dialogs.moc"

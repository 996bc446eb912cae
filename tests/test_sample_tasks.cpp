// The exercises shipped in the task folder, each read through the real reader into the
// main window and computed with the program's own arithmetic: each shows what its name
// promises.

#include <QDir>
#include <QTest>

#include "calc/ForceCalculation.h"
#include "diagrams/ResultsBox.h"
#include "platform/base/FolderItem.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

namespace {

QString sampleFolder() {
    return QDir(qEnvironmentVariable("VEKTRANO_TEST_DATA") + QStringLiteral("/../../resources"))
        .absoluteFilePath(QStringLiteral("Aufgaben"));
}

// What a sample's name promises, beyond its number of forces.
enum class Promise {
    None,
    Equilibrium,      // the forces cancel: no resultant, no moment
    CommonPoint,      // every force acts at the same point
    ReferenceAngles,  // some forces use their reference angle
    LoadsOnABeam,     // downward loads, every force on the line y = 0
};

// The rows as "force|angle|checked|x|y".
QStringList inputsOf(const DesktopListBox& list) {
    QStringList rows;
    for (int i = 0; i < list.RowCount(); ++i) {
        rows.append(
            QStringList{list.CellTextAt(i, 1), list.CellTextAt(i, 2),
                        list.CellCheckBoxStateAt(i, 3) == DesktopListBox::CheckBoxStates::Checked
                            ? QStringLiteral("x")
                            : QStringLiteral("-"),
                        list.CellTextAt(i, 9), list.CellTextAt(i, 10)}
                .join(u'|'));
    }
    return rows;
}

}  // namespace

class SampleTasksTest : public QObject {
    Q_OBJECT

  private slots:
    void everySampleHasAPromise();
    void sampleShowsWhatItsNamePromises_data();
    void sampleShowsWhatItsNamePromises();
};

namespace {

struct Sample {
    const char* name;
    int forces;
    Promise promise;
};

const Sample kSamples[] = {
    {"Aufgabe01_Zwei_Kraefte.csv", 2, Promise::None},
    {"Aufgabe02_Gleichgewicht.csv", 4, Promise::Equilibrium},
    {"Aufgabe03_Zentrales_Kraeftesystem.csv", 4, Promise::CommonPoint},
    {"Aufgabe04_Referenzwinkel.csv", 3, Promise::ReferenceAngles},
    {"Aufgabe05_Balken_mit_Lasten.csv", 4, Promise::LoadsOnABeam},
    {"Aufgabe06_Kranausleger.csv", 5, Promise::None},
    {"Aufgabe07_Seilkraefte.csv", 3, Promise::CommonPoint},
    {"Aufgabe08_Sechs_Kraefte.csv", 6, Promise::None},
    {"Aufgabe09_Schiefe_Ebene.csv", 3, Promise::CommonPoint},
};

}  // namespace

// A sample added to the folder gets its row below.
void SampleTasksTest::everySampleHasAPromise() {
    QStringList known;
    for (const Sample& s : kSamples) {
        known.append(QString::fromLatin1(s.name));
    }
    QCOMPARE(QDir(sampleFolder()).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name),
             known);
}

void SampleTasksTest::sampleShowsWhatItsNamePromises_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("forces");
    QTest::addColumn<int>("promise");
    for (const Sample& s : kSamples) {
        QTest::newRow(s.name) << QString::fromLatin1(s.name) << s.forces
                              << static_cast<int>(s.promise);
    }
}

void SampleTasksTest::sampleShowsWhatItsNamePromises() {
    QFETCH(QString, name);
    QFETCH(int, forces);
    QFETCH(int, promise);
    WindowFixture w;
    const FolderItem file(QDir(sampleFolder()).filePath(name));
    w->ImportiereCSVInListBox(*w->ListBox1(), &file);
    QCOMPARE(w.services.messages, QStringList());
    const QStringList rows = inputsOf(*w->ListBox1());
    QCOMPARE(rows.size(), forces);
    // A resultant that exists but shows as zero is a sum that nearly cancelled: the
    // pictures would draw it with a direction and a lever arm of its rounding errors.
    if (w->ResultierendeKraft != 0.0) {
        const QString shown = ResultsBoxValues(CurrentResults(w.window()), 4)[1];
        QVERIFY2(shown != QStringLiteral("0.0000 kN"), qPrintable(shown));
    }

    switch (static_cast<Promise>(promise)) {
        case Promise::None:
            break;
        case Promise::Equilibrium: {
            // Exactly, not within the display's rounding: the first picture shows no
            // resultant at all.
            QCOMPARE(w->SummeFx, 0.0);
            QCOMPARE(w->SummeFy, 0.0);
            QCOMPARE(w->SummeMoment, 0.0);
            QCOMPARE(w->ResultierendeKraft, 0.0);
            QCOMPARE(w->ResultierenderWinkel, 0.0);
            const QStringList values = ResultsBoxValues(CurrentResults(w.window()), 4);
            QCOMPARE(values[0], QStringLiteral("0.0000 kN   0.0000 kN"));
            QCOMPARE(values[1], QStringLiteral("0.0000 kN"));
            RecordingGraphics g(1000, 400);
            w->ZeichneLagePlan(g);
            const QString drawn = g.calls().join(u'\n');
            QVERIFY2(!drawn.contains(QStringLiteral("R = ")), qPrintable(drawn));
            QVERIFY2(!drawn.contains(QStringLiteral("r = ")), qPrintable(drawn));
            QVERIFY2(!drawn.contains(QStringLiteral("rgba(0,0,255,")), qPrintable(drawn));
            break;
        }
        case Promise::CommonPoint:
            for (const QString& row : rows) {
                QCOMPARE(row.section(u'|', 3), rows.first().section(u'|', 3));
            }
            break;
        case Promise::ReferenceAngles:
            QVERIFY2(rows.join(u'\n').contains(QStringLiteral("|x|")), qPrintable(name));
            break;
        case Promise::LoadsOnABeam: {
            int loads = 0;
            for (const QString& row : rows) {
                QCOMPARE(row.section(u'|', 4).toDouble(), 0.0);
                loads += row.section(u'|', 1, 1) == QStringLiteral("270") ? 1 : 0;
            }
            QVERIFY(loads >= 2);
            break;
        }
    }
}

VEKTRANO_TEST_MAIN(SampleTasksTest)
#include "test_sample_tasks.moc"

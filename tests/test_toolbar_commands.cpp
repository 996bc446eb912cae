// The toolbar's push buttons and the commands they run.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/LogWindow.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopTextArea.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/ForceRows.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"

// Each test builds its own Fixture, presses toolbar items through the window's handler and checks
// the effects: rows, flags, captions, the timer, refresh requests and the recorded dialog and
// message calls.
class ToolbarCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls cleanup after each test function, so a log window opened by one test cannot
    // affect the next.
    void cleanup();

    void otherItemsDoNothing_data();
    void otherItemsDoNothing();
    void switchAlternatesViewAndCaption();
    void moveButtonStartsAndStops();
    void commandsEndTheMoveMode_data();
    void commandsEndTheMoveMode();
    void removeTakesTheSelectedRow();
    void openReadsTheChosenFile();
    void saveWritesOnlyTaskFiles();
    void addKeepsTheMoveModeRunning();
    void solutionTextShowsItsWindow();
    void clickOnTheBarRunsTheCommand();
};

namespace {

// The only filter expected in the open and save dialogs.
const QString kFilter = QStringLiteral("Comma Separated Values (*.csv)");
// A marker put in Log. Once any recalculation writes Log, it differs from this marker.
const QString kNotComputed = QStringLiteral("not recalculated");

// The main window with three forces, counting the canvas's refresh requests. Log holds
// a marker that any recalculation overwrites.
struct Fixture {
    // Fills in three forces and sets the Log marker. The refresh lambda captures this, so a
    // Fixture must stay where it was built and never be copied or moved.
    Fixture() {
        FillForces(w.window(), {{"10", "0"}, {"20", "90"}, {"30", "45"}});
        w->Log = kNotComputed;
        w->Canvas1()->RefreshRequested = [this](bool) { ++refreshes; };
    }
    Toolbar1& bar() { return *w->Toolbar11(); }
    // Calls the press handler directly, without the toolbar widget. clickOnTheBarRunsTheCommand
    // covers real mouse clicks.
    void press(DesktopToolbarItem& item) { w->Toolbar11_Pressed(bar(), item); }
    bool recalculated() { return w.window().Log != kNotComputed; }
    int rows() { return w->ListBox1()->RowCount(); }

    WindowFixture w;
    int refreshes = 0;
};

// The folder comes from the environment variable VEKTRANO_TEST_DATA. If it is unset, the path
// starts at "/taskfiles/".
QString dataFile(const char* name) {
    return qEnvironmentVariable("VEKTRANO_TEST_DATA") + QStringLiteral("/taskfiles/") +
           QString::fromLatin1(name);
}

}  // namespace

void ToolbarCommandsTest::cleanup() {
    // A solution-text window shown by a test goes with it.
    for (DesktopWindow* window : DesktopWindow::Windows()) {
        if (dynamic_cast<LogWindow*>(window) != nullptr) {
            window->close();
        }
    }
    // Deletions already posted with deleteLater are carried out now, so a window that deleted
    // itself is gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// None of these names runs a command. The lowercase "toolitembewegen" shows that names are matched
// case by case, and "" covers an item with no name.
void ToolbarCommandsTest::otherItemsDoNothing_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"ToolItemSchriftgrösse", "ToolItemDezimal", "ToolItem1", "ToolItem2", "ToolItem3",
          "ToolItem4", "ToolItem5", "ToolItem6", "ToolItem7", "toolitembewegen", ""}) {
        QTest::newRow(name) << QString::fromUtf8(name);
    }
}

void ToolbarCommandsTest::otherItemsDoNothing() {
    QFETCH(QString, name);
    Fixture f;
    // Move mode is switched on first, so the checks also prove that such a press does not end it.
    f.w->Bewegen = true;
    DesktopToolbarButton item;
    item.SetName(name);
    f.press(item);
    QCOMPARE(f.w->Bewegen, true);
    QCOMPARE(f.w->LagePlan, true);
    QCOMPARE(f.w->Logbool, false);
    QCOMPARE(f.rows(), 3);
    QCOMPARE(f.refreshes, 0);
    QVERIFY(!f.recalculated());
    QVERIFY(f.w.services.dialogFilters.isEmpty());
    QCOMPARE(f.w->Timer1()->RunMode(), 0);
}

// Each press flips LagePlan and the caption and asks for exactly one refresh. The caption that is
// shown before the first press is checked as it stands.
void ToolbarCommandsTest::switchAlternatesViewAndCaption() {
    Fixture f;
    f.w->Bewegen = true;
    DesktopToolbarButton& item = *f.bar().ToolItemSwitch;
    QCOMPARE(item.Caption(), QStringLiteral("Kräfteplan zeigen"));

    f.press(item);
    QCOMPARE(f.w->LagePlan, false);
    QCOMPARE(item.Caption(), QStringLiteral("Lageplan anzeigen"));
    QCOMPARE(f.refreshes, 1);

    f.press(item);
    QCOMPARE(f.w->LagePlan, true);
    QCOMPARE(item.Caption(), QStringLiteral("Kräfteplan anzeigen"));
    QCOMPARE(f.refreshes, 2);
    // Only the view changes.
    QVERIFY(!f.recalculated());
    QCOMPARE(f.w->Bewegen, true);
}

// RunMode is 2 while moving and 0 when off. Each press asks for one refresh.
void ToolbarCommandsTest::moveButtonStartsAndStops() {
    Fixture f;
    DesktopToolbarButton& item = *f.bar().ToolItemBewegen;
    Timer& timer = *f.w->Timer1();

    f.press(item);
    QCOMPARE(f.w->Bewegen, true);
    QCOMPARE(item.Caption(), QStringLiteral("Stop"));
    QCOMPARE(timer.RunMode(), 2);
    QCOMPARE(f.refreshes, 1);

    // Stopping leaves the timer to its next tick.
    f.press(item);
    QCOMPARE(f.w->Bewegen, false);
    QCOMPARE(item.Caption(), QStringLiteral("Bewegen"));
    QCOMPARE(timer.RunMode(), 2);
    QCOMPARE(f.refreshes, 2);
    // The tick after a stop switches the timer off. Before that tick, Bewegen is already false
    // while RunMode stays 2.
    timer.Tick();
    QCOMPARE(timer.RunMode(), 0);
    QCOMPARE(item.Caption(), QStringLiteral("Bewegen"));

    // Started again and stopped and started before a tick: the tick goes on moving.
    f.press(item);
    // Three presses in a row end with Bewegen true, so the pending tick keeps the timer running
    // and refreshes once more, instead of switching it off.
    f.press(item);
    f.press(item);
    QCOMPARE(item.Caption(), QStringLiteral("Stop"));
    const int before = f.refreshes;
    timer.Tick();
    QCOMPARE(timer.RunMode(), 2);
    QCOMPARE(item.Caption(), QStringLiteral("Stop"));
    QCOMPARE(f.refreshes, before + 1);
    // The real timer ticks on its own.
    const QString angles = f.w->ListBox1()->CellTextAt(0, 2) + f.w->ListBox1()->CellTextAt(1, 2) +
                           f.w->ListBox1()->CellTextAt(2, 2);
    QTRY_VERIFY(f.w->ListBox1()->CellTextAt(0, 2) + f.w->ListBox1()->CellTextAt(1, 2) +
                    f.w->ListBox1()->CellTextAt(2, 2) !=
                angles);
    // Stops the move and waits for the timer to switch off before the fixture is destroyed.
    f.press(item);
    QTRY_COMPARE(timer.RunMode(), 0);
}

void ToolbarCommandsTest::commandsEndTheMoveMode_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("recalculates");
    // The name the save dialog should offer, or empty when no save dialog is expected.
    QTest::addColumn<QString>("dialogDefault");
    QTest::newRow("remove, none selected") << "ToolItemEntfernen" << 3 << true << "";
    QTest::newRow("clear") << "ToolItemLeeren" << 0 << true << "";
    QTest::newRow("open, cancelled") << "ToolItemOeffnen" << 3 << false << "";
    QTest::newRow("save, cancelled") << "ToolItemSpeichern" << 3 << false << "Vektrano.csv";
}

void ToolbarCommandsTest::commandsEndTheMoveMode() {
    QFETCH(QString, name);
    QFETCH(int, rowsAfter);
    QFETCH(bool, recalculates);
    QFETCH(QString, dialogDefault);
    Fixture f;
    DesktopToolbarButton& move = *f.bar().ToolItemBewegen;
    // Starts move mode and then sets the refresh count back to 0, so only refreshes caused by the
    // command are counted. No row is selected, so a remove finds nothing to take.
    f.press(move);
    f.refreshes = 0;
    f.w->ListBox1()->SetSelectedRowIndex(-1);

    DesktopToolbarItem* command = nullptr;
    // Looks the item up by name. With duplicate names the last match would win.
    for (int i = 0; i < f.bar().ItemCount(); ++i) {
        if (f.bar().ItemAt(i)->Name() == name) {
            command = f.bar().ItemAt(i);
        }
    }
    QVERIFY(command != nullptr);
    f.press(*command);

    QCOMPARE(f.w->Bewegen, false);
    QCOMPARE(f.rows(), rowsAfter);
    QCOMPARE(f.recalculated(), recalculates);
    QCOMPARE(f.refreshes, recalculates ? 1 : 0);
    QVERIFY(f.w.services.messages.isEmpty());
    // Only open and save show a file dialog. The two cancelled rows leave the table as it was and
    // cause no recalculation.
    const bool dialog = name == "ToolItemOeffnen" || name == "ToolItemSpeichern";
    QCOMPARE(f.w.services.dialogFilters, dialog ? QStringList{kFilter} : QStringList{});
    // Without a task folder the dialog starts where it would by itself.
    QCOMPARE(f.w.services.dialogFolders, dialog ? QStringList{QString()} : QStringList{});
    QCOMPARE(f.w.services.saveDefaultNames,
             dialogDefault.isEmpty() ? QStringList{} : QStringList{dialogDefault});

    // The button keeps "Stop" until the next tick switches the timer off.
    QCOMPARE(move.Caption(), QStringLiteral("Stop"));
    QCOMPARE(f.w->Timer1()->RunMode(), 2);
    f.w->Timer1()->Tick();
    QCOMPARE(move.Caption(), QStringLiteral("Bewegen"));
    QCOMPARE(f.w->Timer1()->RunMode(), 0);
}

// Removing row 1 takes F2 out, so F3 moves up to index 1. Column 0 holds the force names.
void ToolbarCommandsTest::removeTakesTheSelectedRow() {
    Fixture f;
    f.w->ListBox1()->SetSelectedRowIndex(1);
    f.press(*f.bar().ToolItemEntfernen);
    QCOMPARE(f.rows(), 2);
    QCOMPARE(f.w->ListBox1()->CellTextAt(1, 0), QStringLiteral("F3"));
    QVERIFY(f.recalculated());
    QVERIFY(f.refreshes > 0);
}

void ToolbarCommandsTest::openReadsTheChosenFile() {
    Fixture f;
    // openAnswers is the queue of paths the open dialog returns. The checked cells come from the
    // contents of two_rows.csv.
    f.w.services.openAnswers = {dataFile("two_rows.csv")};
    f.press(*f.bar().ToolItemOeffnen);
    QCOMPARE(f.rows(), 2);
    QCOMPARE(f.w->ListBox1()->CellTextAt(0, 1), QStringLiteral("12"));
    QCOMPARE(f.w->ListBox1()->CellTextAt(1, 2), QStringLiteral("45"));
    QVERIFY(f.recalculated());
    QVERIFY(f.w.services.messages.isEmpty());

    // A file that is no task file is refused by the reader, the table kept.
    f.w.services.openAnswers = {dataFile("not_a_task.txt")};
    f.press(*f.bar().ToolItemOeffnen);
    QCOMPARE(f.w.services.messages,
             QStringList{"Ungültiger Dateityp. Bitte wählen Sie eine CSV-Datei."});
    QCOMPARE(f.rows(), 2);
}

// The save dialog first answers with a path that does not end in .csv. That path is refused with a
// message and no file is written. The second answer is written with a header and one line per
// force, with the check state and empty position fields.
void ToolbarCommandsTest::saveWritesOnlyTaskFiles() {
    Fixture f;
    QTemporaryDir dir;
    const QString wrong = dir.filePath(QStringLiteral("x.txt"));
    const QString right = dir.filePath(QStringLiteral("aufgabe.csv"));
    f.w.services.saveAnswers = {wrong, right};

    f.press(*f.bar().ToolItemSpeichern);
    QCOMPARE(f.w.services.messages, QStringList{"Die Datei muss die Endung '.csv' haben."});
    QVERIFY(!QFile::exists(wrong));

    f.press(*f.bar().ToolItemSpeichern);
    QCOMPARE(f.w.services.messages.last(),
             QStringLiteral("CSV-Datei wurde erfolgreich gespeichert!"));
    QFile saved(right);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()),
             QStringLiteral("Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY\n"
                            "10,0,Unchecked,,\n20,90,Unchecked,,\n30,45,Unchecked,,\n"));
    // The default name is offered at every save, and saving neither recalculates nor refreshes.
    QCOMPARE(f.w.services.saveDefaultNames, QStringList({"Vektrano.csv", "Vektrano.csv"}));
    QVERIFY(!f.recalculated());
    QCOMPARE(f.refreshes, 0);
}

// Add appends F4 and opens an editor on it while move mode keeps running. Refreshes are counted
// only from the add onwards.
void ToolbarCommandsTest::addKeepsTheMoveModeRunning() {
    Fixture f;
    f.press(*f.bar().ToolItemBewegen);
    f.refreshes = 0;
    f.press(*f.bar().ToolItemHinzufügen);
    QCOMPARE(f.rows(), 4);
    QCOMPARE(f.w->ListBox1()->CellTextAt(3, 0), QStringLiteral("F4"));
    QVERIFY(f.w->ListBox1()->ActiveTextControl() != nullptr);
    QCOMPARE(f.w->Bewegen, true);
    QCOMPARE(f.bar().ToolItemBewegen->Caption(), QStringLiteral("Stop"));
    // The new row is computed when its edit ends, not now.
    QVERIFY(!f.recalculated());
    QCOMPARE(f.refreshes, 0);
}

// Shows the text already in Log without recalculating and sets Logbool. A second press reuses the
// same window. After the user closes it, Logbool is false and the next press shows the current
// Log.
void ToolbarCommandsTest::solutionTextShowsItsWindow() {
    Fixture f;
    f.w->Log = QStringLiteral("Schritt 1");
    f.press(*f.bar().ToolItemRechnungswege);
    LogWindow* shown = &Global::LogWindow();
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->TextArea1()->Text(), QStringLiteral("Schritt 1"));
    QCOMPARE(f.w->Logbool, true);
    QCOMPARE(f.w->Log, QStringLiteral("Schritt 1"));  // nothing recalculated
    QCOMPARE(f.refreshes, 0);

    // Pressed again: the same window.
    f.press(*f.bar().ToolItemRechnungswege);
    QCOMPARE(&Global::LogWindow(), shown);
    QCOMPARE(f.w->Logbool, true);

    // Closed by the user, then pressed: a new window with the text as it stands now.
    shown->close();
    QCOMPARE(f.w->Logbool, false);
    f.w->Log = QStringLiteral("Schritt 2");
    f.press(*f.bar().ToolItemRechnungswege);
    QVERIFY(Global::LogWindow().isVisible());
    QCOMPARE(Global::LogWindow().TextArea1()->Text(), QStringLiteral("Schritt 2"));
    QCOMPARE(f.w->Logbool, true);
}

// A real mouse click needs the window to be exposed. The QToolButton is found through the action
// of each item. The button's own text must follow the caption.
void ToolbarCommandsTest::clickOnTheBarRunsTheCommand() {
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.w.window()));
    const auto button = [&f](const std::shared_ptr<DesktopToolbarButton>& item) {
        return qobject_cast<QToolButton*>(f.bar().widgetForAction(item->action()));
    };
    QTest::mouseClick(button(f.bar().ToolItemSwitch), Qt::LeftButton);
    QCOMPARE(f.w->LagePlan, false);
    QCOMPARE(button(f.bar().ToolItemSwitch)->text(), QStringLiteral("Lageplan anzeigen"));

    QTest::mouseClick(button(f.bar().ToolItemLeeren), Qt::LeftButton);
    QCOMPARE(f.rows(), 0);
    QTest::mouseClick(button(f.bar().ToolItemHinzufügen), Qt::LeftButton);
    QCOMPARE(f.rows(), 1);
}

VEKTRANO_TEST_MAIN(ToolbarCommandsTest)
#include "test_toolbar_commands.moc"

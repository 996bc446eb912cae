// Tests of the main window as built: version in the title, defaults, its six controls with
// their places and locks, size limits, the menu bar, and quitting on close.
#include <QMenuBar>
#include <QTest>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Vektrano.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopMenuItem.h"
#include "platform/controls/DesktopSeparator.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"

// QtTest runs each private slot below as one test. Most build the main window through
// WindowFixture and read it back through its accessors.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void applicationCarriesVersionData();
    void titleShowsVersion();
    void freshWindowHasDefaults();
    void accessorReturnsTheSameWindow();
    void sixControlsInCreationOrder();
    void twentyOneEventsAreConnected();
    void controlsSitWhereTheRecordPutsThem();
    void sizeLimits();
    void locksGrowOnlyTheCanvasInHeight();
    void locksWidenAllFourControls();
    void timerWaitsForTheMoveMode();
    void splitterMinimumsStayAt100();
    void menuBarIsSharedAndComplete();
    void menuLookupsFindTheirItems();
    void closingQuitsWithCodeZero();
    void windowIsOpenWhileVisible();
};

void MainWindowTest::applicationCarriesVersionData() {
    App* app = Global::App();
    QVERIFY(app != nullptr);
    QCOMPARE(app->MajorVersion(), 16);
    QCOMPARE(app->MinorVersion(), 2);
    QCOMPARE(app->BugVersion(), 0);
    QCOMPARE(app->NonReleaseVersion(), 58);
    QCOMPARE(app->StageCode(), 3);
    QVERIFY(app->LongVersion().isEmpty());
    QVERIFY(app->ShortVersion().isEmpty());
}

void MainWindowTest::titleShowsVersion() {
    WindowFixture w;
    // The title's 16.2.58 matches the major, minor and non-release numbers the app reports,
    // leaving out the bug version 0.
    QCOMPARE(w->Title(), QStringLiteral("Vektrano - Version 16.2.58"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Vektrano - Version 16.2.58"));
}

void MainWindowTest::freshWindowHasDefaults() {
    Vektrano v;  // made, not built: the state before any handler ran
    QCOMPARE(v.Dezimalstellen, 4);
    QCOMPARE(v.SchriftGroesse, 16);
    QCOMPARE(v.LagePlan, true);
    QCOMPARE(v.Zoom, 0.5);
    QCOMPARE(v.OffsetX, 0.5);
    QCOMPARE(v.OffsetY, 0.5);
    QCOMPARE(v.LastMouseX, 0.5);
    QCOMPARE(v.LastMouseY, 0.5);
    QCOMPARE(v.Zeile, -1);
    QCOMPARE(v.ZeileMaus, false);
    // PI holds the eight-decimal value 3.14159265, not the full double, so angle conversions that
    // use it land on slightly different numbers. Here 90 degrees gives exactly 1.570796325.
    QVERIFY(v.PI == 3.14159265);
    QVERIFY(v.PI != 3.141592653589793);
    QVERIFY((v.PI / 180) * 90 == 1.570796325);
    QVERIFY(v.Log.isEmpty());
    QVERIFY(v.tooltips.empty());
    for (double value : {v.AbstandR, v.aktuelleMenge, v.basisMenge, v.ResultierendeKraft,
                         v.ResultierenderWinkel, v.SummeFx, v.SummeFy, v.SummeMoment}) {
        QCOMPARE(value, 0.0);
    }
    // These counters are 64-bit integers, each starting at 0.
    for (std::int64_t value : {v.aktuelleZeile, v.SekundenZähler, v.TimerIntervall}) {
        QCOMPARE(value, 0);
    }
    QCOMPARE(v.aktuelleOperationAddiere, false);
    QCOMPARE(v.Bewegen, false);
    QCOMPARE(v.Logbool, false);
}

void MainWindowTest::accessorReturnsTheSameWindow() {
    WindowFixture w;
    QCOMPARE(&Global::Vektrano(), &w.window());
    QCOMPARE(Global::VektranoIfOpen(), &w.window());
    int mainWindows = 0;
    for (DesktopWindow* window : DesktopWindow::Windows()) {
        // Exactly one window in the list is a Vektrano, the one the fixture built.
        mainWindows += dynamic_cast<Vektrano*>(window) != nullptr ? 1 : 0;
    }
    QCOMPARE(mainWindows, 1);
}

void MainWindowTest::sixControlsInCreationOrder() {
    WindowFixture w;
    const QStringList expected{"Canvas1",    "Kelo_Splitter1", "Toolbar11",
                               "Separator1", "Timer1",         "ListBox1"};
    QCOMPARE(w->ControlCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(w->ControlAt(i)->Name(), expected[i]);
    }
    // ControlAt follows creation order, and each named accessor returns the same object as its
    // slot.
    QCOMPARE(static_cast<DesktopControl*>(w->Canvas1()), w->ControlAt(0));
    QCOMPARE(static_cast<DesktopControl*>(w->Kelo_Splitter1()), w->ControlAt(1));
    QCOMPARE(static_cast<DesktopControl*>(w->Toolbar11()), w->ControlAt(2));
    QCOMPARE(static_cast<DesktopControl*>(w->Separator1()), w->ControlAt(3));
    QCOMPARE(static_cast<DesktopControl*>(w->Timer1()), w->ControlAt(4));
    QCOMPARE(static_cast<DesktopControl*>(w->ListBox1()), w->ControlAt(5));
    // Repeated calls to an accessor return the same control, not a new one.
    QCOMPARE(w->ListBox1(), w->ListBox1());
    // An unknown name throws NilObjectException. Asking for a type that does not match the named
    // control throws IllegalCastException.
    QVERIFY_THROWS_EXCEPTION(NilObjectException, w->ControlByName(QStringLiteral("Nope")));
    QVERIFY_THROWS_EXCEPTION(IllegalCastException,
                             w->ControlAs<DesktopCanvas>(QStringLiteral("ListBox1")));
}

void MainWindowTest::twentyOneEventsAreConnected() {
    WindowFixture w;
    const DesktopCanvas* canvas = w->Canvas1();
    const Toolbar1* toolbar = w->Toolbar11();
    const DesktopListBox* list = w->ListBox1();
    // Four canvas events, one splitter, three toolbar, one timer and twelve list-box events make
    // the 21 checked below. Each bool tells whether a handler is attached.
    const bool connected[] = {bool(canvas->Paint),
                              bool(canvas->MouseWheel),
                              bool(canvas->MouseDrag),
                              bool(canvas->MouseDown),
                              bool(w->Kelo_Splitter1()->Opening),
                              bool(toolbar->Pressed),
                              bool(toolbar->MenuItemSelected),
                              bool(toolbar->Opening),
                              bool(w->Timer1()->Action),
                              bool(list->Opening),
                              bool(list->CellPressed),
                              bool(list->CellKeyDown),
                              bool(list->CellAction),
                              bool(list->PaintCellBackground),
                              bool(list->HeaderPressed),
                              bool(list->MouseMove),
                              bool(list->SelectionChanged),
                              bool(list->PaintCellText),
                              bool(list->MouseWheel),
                              bool(list->KeyDown),
                              bool(list->MouseDown)};
    // std::size checks the array length, so adding or removing an entry without updating the 21
    // fails here.
    QCOMPARE(std::size(connected), std::size_t{21});
    for (bool on : connected) {
        QVERIFY(on);
    }
    // The separator is left with no Opening handler.
    QVERIFY(!w->Separator1()->Opening);
    // A header press reaches the window's handler, which keeps the table unsorted.
    QVERIFY(list->HeaderPressed(0));
}

void MainWindowTest::controlsSitWhereTheRecordPutsThem() {
    WindowFixture w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    // The separator's 2 rows lie under the list box's top, and the list ends at 288, where the
    // 13-high splitter starts. The canvas starts at 298, 3 pixels into the splitter, and 298 + 434
    // = 732 reaches the window's height.
    QCOMPARE(w->Width(), 1010);
    QCOMPARE(w->Height(), 732);
    const auto geometry = [](const DesktopUIControl* c) {
        return QRect(c->Left(), c->Top(), c->Width(), c->Height());
    };
    QCOMPARE(geometry(w->Separator1()), QRect(0, 0, 1010, 2));
    QCOMPARE(geometry(w->ListBox1()), QRect(0, 0, 1010, 288));
    QCOMPARE(geometry(w->Kelo_Splitter1()), QRect(0, 288, 1010, 13));
    QCOMPARE(geometry(w->Canvas1()), QRect(0, 298, 1010, 434));
    // The control's own Left/Top/Width/Height and its widget's geometry report the same rectangle.
    QCOMPARE(w->Canvas1()->geometry(), QRect(0, 298, 1010, 434));
    QVERIFY(w->centralWidget()->size() == QSize(1010, 732));
}

void MainWindowTest::sizeLimits() {
    WindowFixture w;
    QCOMPARE(w->MinimumWidth(), 1010);
    QCOMPARE(w->MinimumHeight(), 700);
    QCOMPARE(w->MaximumWidth(), 32000);
    QCOMPARE(w->MaximumHeight(), 32000);
    w->SetWidth(500);
    w->SetHeight(300);
    // Requests below the minimums are held at 1010 by 700.
    QCOMPARE(w->Width(), 1010);
    QCOMPARE(w->Height(), 700);
}

void MainWindowTest::locksGrowOnlyTheCanvasInHeight() {
    WindowFixture w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    w->SetHeight(900);
    QTRY_COMPARE(w->centralWidget()->height(), 900);
    // Growing the window from 732 to 900 adds 168 only to the canvas, whose top stays at 298. The
    // list box, splitter and separator keep their heights.
    QCOMPARE(w->Canvas1()->Height(), 434 + 168);
    QCOMPARE(w->Canvas1()->height(), 434 + 168);
    QCOMPARE(w->ListBox1()->Height(), 288);
    QCOMPARE(w->Kelo_Splitter1()->Height(), 13);
    QCOMPARE(w->Separator1()->Height(), 2);
    QCOMPARE(w->Canvas1()->Top(), 298);
}

void MainWindowTest::locksWidenAllFourControls() {
    WindowFixture w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    w->SetWidth(1200);
    QTRY_COMPARE(w->centralWidget()->width(), 1200);
    // Widening to 1200 stretches each of the four controls to the full width.
    QCOMPARE(w->Canvas1()->Width(), 1200);
    QCOMPARE(w->ListBox1()->Width(), 1200);
    QCOMPARE(w->Kelo_Splitter1()->Width(), 1200);
    QCOMPARE(w->Separator1()->Width(), 1200);
    QCOMPARE(w->ListBox1()->width(), 1200);
}

void MainWindowTest::timerWaitsForTheMoveMode() {
    WindowFixture w;
    Timer* timer = w->Timer1();
    // The timer is built with a period of 10 and both of its mode values at 0.
    QCOMPARE(timer->Period(), 10);
    QCOMPARE(timer->RunMode(), 0);
    QCOMPARE(timer->Mode(), 0);
}

void MainWindowTest::splitterMinimumsStayAt100() {
    WindowFixture w;
    Kelo_Splitter* splitter = w->Kelo_Splitter1();
    // MinBefore and MinAfter both read 100, and exactly one control sits on each side.
    QCOMPARE(splitter->MinBefore, 100);
    QCOMPARE(splitter->MinAfter, 100);
    QCOMPARE(splitter->BeforeControls().size(), std::size_t{1});
    QCOMPARE(splitter->AfterControls().size(), std::size_t{1});
    // Adding a control to the splitter is refused with UnsupportedOperationException, so the sides
    // stay as built.
    QVERIFY_THROWS_EXCEPTION(UnsupportedOperationException, splitter->AddControlBefore(nullptr, 0));
}

void MainWindowTest::menuBarIsSharedAndComplete() {
    WindowFixture w;
    MainMenuBar* bar = Global::MainMenuBar();
    // One menu bar object is shared: the global accessor, the app and the window all return the
    // same pointer.
    QCOMPARE(bar, Global::MainMenuBar());
    QCOMPARE(static_cast<DesktopMenuBar*>(bar), Global::App()->MenuBar());
    QCOMPARE(static_cast<DesktopMenuBar*>(bar), w->MenuBar());

    struct Entry {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    const Entry menus[] = {
        {"FileMenu", "&File", ""}, {"EditMenu", "&Edit", ""}, {"HelpMenu", "&Help", ""}};
    // Three menus, File, Edit and Help, in that order by name and caption.
    QCOMPARE(bar->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(bar->MenuAt(i)->Name, QString::fromUtf8(menus[i].name));
        QCOMPARE(bar->MenuAt(i)->Text, QString::fromUtf8(menus[i].text));
    }
    const DesktopMenuItem* file = bar->MenuAt(0);
    QCOMPARE(file->Count(), 1);
    // File holds only the quit item, stored with the Cmd+Q shortcut.
    QVERIFY(file->MenuAt(0)->IsQuitItem());
    QCOMPARE(file->MenuAt(0)->Text, QStringLiteral("&Quit"));
    QCOMPARE(file->MenuAt(0)->Shortcut, QStringLiteral("Cmd+Q"));

    const Entry edit[] = {
        {"EditUndo", "&Undo", "Cmd+Z"},   {"EditSeparator1", "-", ""},
        {"EditCut", "Cu&t", "Cmd+X"},     {"EditCopy", "&Copy", "Cmd+C"},
        {"EditPaste", "&Paste", "Cmd+V"}, {"EditClear", "&Delete", ""},
        {"EditSeparator2", "-", ""},      {"EditSelectAll", "Select &All", "Cmd+A"}};
    const DesktopMenuItem* editMenu = bar->MenuAt(1);
    // Edit lists eight entries, two of them separators, compared name by name with the table
    // above.
    QCOMPARE(editMenu->Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const DesktopMenuItem* item = editMenu->MenuAt(i);
        QCOMPARE(item->Name, QString::fromUtf8(edit[i].name));
        QCOMPARE(item->Text, QString::fromUtf8(edit[i].text));
        QCOMPARE(item->Shortcut, QString::fromUtf8(edit[i].shortcut));
        // Each Edit item is auto-enabled, visible and unchecked. The separators are entries with
        // the text "-" and no shortcut.
        QVERIFY(item->AutoEnabled && item->Visible && !item->HasCheckMark);
    }
    QCOMPARE(bar->MenuAt(2)->Count(), 0);

    // The window shows the menus, with Ctrl in place of Cmd.
    const QList<QAction*> shown = w->menuBar()->actions();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0]->text(), QStringLiteral("&File"));
    const QList<QAction*> fileActions = shown[0]->menu()->actions();
    QCOMPARE(fileActions.size(), 1);
    QCOMPARE(fileActions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(shown[1]->menu()->actions().size(), 8);
    // The second Edit entry, EditSeparator1, shows as a Qt separator action.
    QVERIFY(shown[1]->menu()->actions()[1]->isSeparator());
}

void MainWindowTest::menuLookupsFindTheirItems() {
    WindowFixture w;
    QCOMPARE(w->FileMenu()->Name, QStringLiteral("FileMenu"));
    QCOMPARE(w->FileQuit()->Name, QStringLiteral("FileQuit"));
    // The named menu accessors return the same items the bar table above lists.
    QCOMPARE(w->EditClear()->Text, QStringLiteral("&Delete"));
    QCOMPARE(w->EditSelectAll()->Shortcut, QStringLiteral("Cmd+A"));
    QCOMPARE(w->HelpMenu()->Count(), 0);
}

void MainWindowTest::closingQuitsWithCodeZero() {
    WindowFixture w;
    // The fixture's services hold the code passed to quit, and it is empty until something quits.
    QVERIFY(!w.services.quitCode.has_value());
    w->close();
    QCOMPARE(w.services.quitCode, std::optional<int>(0));

    // Choosing Quit in the File menu quits the same way.
    WindowFixture again;
    // The first action of the first menu is File > Quit.
    QAction* quit = again->menuBar()->actions()[0]->menu()->actions()[0];
    quit->trigger();
    QCOMPARE(again.services.quitCode, std::optional<int>(0));
}

void MainWindowTest::windowIsOpenWhileVisible() {
    WindowFixture w;
    // Both an empty name and an unrelated one give true while the window is visible. After hide
    // the answer is false.
    QVERIFY(w->IstFensterGeoeffnet(QString()));
    QVERIFY(w->IstFensterGeoeffnet(QStringLiteral("irrelevant")));
    w->hide();
    QVERIFY(!w->IstFensterGeoeffnet(QString()));
}

VEKTRANO_TEST_MAIN(MainWindowTest)
#include "test_main_window.moc"

// The font-size and decimal-places menus of the toolbar.

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopMenuItem.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/ForceRows.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"

// Checks the toolbar's two drop-down menus, font size and decimal places, in a window opened by
// WindowFixture. After opening, each menu has nine entries, and one check mark sits on the
// window's current SchriftGroesse or Dezimalstellen. Toolbar11_MenuItemSelected stores the chosen
// value, rebuilds both menus with the mark moved, asks Canvas1 for a refresh and then recalculates
// into Log and ListBox1. Tests call that handler directly, trigger actions of the QMenu a button
// shows, or click the button and drive the open popup with the keyboard. Replaced menus are freed
// only when deferred deletes run, so tests flush those before checking.
class ToolbarMenusTest : public QObject {
    Q_OBJECT

  private slots:
    void menusAfterOpening();
    void choosingStoresAndMovesTheMark_data();
    void choosingStoresAndMovesTheMark();
    void choiceRebuildsThenRefreshesThenRecalculates();
    void noDecimalsWritesWholeNumbers();
    void menuOfAnotherItemChangesNoSetting();
    void choosingFromTheShownMenu();
    void clickOpensTheMenuAndAnEntryChoosesIt();
};

namespace {

// Entry texts in menu order; indexOf on this list gives the position of the matching QAction in
// the shown menu.
const QStringList kFontSizes{"10", "12", "14", "16", "18", "20", "22", "26", "30"};
const QStringList kDecimals{"0", "1", "2", "3", "4", "5", "6", "7", "8"};

// Walks the menu model's entries by index, not the QMenu built from them.
QStringList textsOf(const DesktopMenuItem& menu) {
    QStringList texts;
    for (int i = 0; i < menu.Count(); ++i) {
        texts.append(menu.MenuAt(i)->Text);
    }
    return texts;
}

// The texts of the entries that carry a check mark.
QStringList marked(const DesktopMenuItem& menu) {
    QStringList texts;
    for (int i = 0; i < menu.Count(); ++i) {
        if (menu.MenuAt(i)->HasCheckMark) {
            texts.append(menu.MenuAt(i)->Text);
        }
    }
    return texts;
}

// The checked entries of the Qt menu that shows a button's menu.
QStringList checkedOnScreen(const DesktopToolbarButton& button) {
    QStringList texts;
    for (const QAction* action : button.menuWidget()->actions()) {
        // The QAction's checked state, so each test can hold it against the model's HasCheckMark.
        if (action->isChecked()) {
            texts.append(action->text());
        }
    }
    return texts;
}

// Searches the button's current menu model; qFatal ends the whole test run when no entry has that
// text.
DesktopMenuItem& entry(const DesktopToolbarButton& button, const QString& text) {
    for (int i = 0; i < button.Menu()->Count(); ++i) {
        if (button.Menu()->MenuAt(i)->Text == text) {
            return *button.Menu()->MenuAt(i);
        }
    }
    qFatal("no entry %s", qPrintable(text));
}

}  // namespace

void ToolbarMenusTest::menusAfterOpening() {
    WindowFixture w;
    const Toolbar1& bar = *w->Toolbar11();
    QCOMPARE(textsOf(*bar.ToolItemSchriftgrösse->Menu()), kFontSizes);
    QCOMPARE(textsOf(*bar.ToolItemDezimal->Menu()), kDecimals);
    QCOMPARE(marked(*bar.ToolItemSchriftgrösse->Menu()), QStringList{"16"});
    QCOMPARE(marked(*bar.ToolItemDezimal->Menu()), QStringList{"4"});
    QCOMPARE(checkedOnScreen(*bar.ToolItemSchriftgrösse), QStringList{"16"});
    QCOMPARE(checkedOnScreen(*bar.ToolItemDezimal), QStringList{"4"});
    // Bare entries: no name, shortcut or submenu.
    const DesktopMenuItem& first = *bar.ToolItemSchriftgrösse->Menu()->MenuAt(0);
    QVERIFY(first.Name.isEmpty() && first.Shortcut.isEmpty() && first.Count() == 0);
    // The marks agree with the window's settings after opening: 16 and 4.
    QCOMPARE(w->SchriftGroesse, 16);
    QCOMPARE(w->Dezimalstellen, 4);
}

// The rows marked "marked" choose the entry that already has the mark, so the setting stays and
// there must still be exactly one mark.
void ToolbarMenusTest::choosingStoresAndMovesTheMark_data() {
    QTest::addColumn<bool>("fontMenu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("decimals");
    QTest::newRow("font 26") << true << "26" << 26 << 4;
    QTest::newRow("font 10") << true << "10" << 10 << 4;
    QTest::newRow("font 16, marked") << true << "16" << 16 << 4;
    QTest::newRow("decimals 0") << false << "0" << 16 << 0;
    QTest::newRow("decimals 8") << false << "8" << 16 << 8;
    QTest::newRow("decimals 4, marked") << false << "4" << 16 << 4;
}

void ToolbarMenusTest::choosingStoresAndMovesTheMark() {
    QFETCH(bool, fontMenu);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(int, decimals);
    WindowFixture w;
    Toolbar1& bar = *w->Toolbar11();
    // Both menus take the same path through the handler; only the button differs.
    DesktopToolbarButton& button = fontMenu ? *bar.ToolItemSchriftgrösse : *bar.ToolItemDezimal;
    const DesktopMenuItem* oldFont = bar.ToolItemSchriftgrösse->Menu();
    const DesktopMenuItem* oldDecimals = bar.ToolItemDezimal->Menu();

    // Called directly, as the toolbar's menu event would call it, with the model entry of that
    // text.
    w->Toolbar11_MenuItemSelected(bar, button, entry(button, text));

    QCOMPARE(w->SchriftGroesse, fontSize);
    QCOMPARE(w->Dezimalstellen, decimals);
    // Both menus are new, each with nine entries and one mark on the setting.
    QVERIFY(bar.ToolItemSchriftgrösse->Menu() != oldFont);
    QVERIFY(bar.ToolItemDezimal->Menu() != oldDecimals);
    QCOMPARE(textsOf(*bar.ToolItemSchriftgrösse->Menu()), kFontSizes);
    QCOMPARE(textsOf(*bar.ToolItemDezimal->Menu()), kDecimals);
    QCOMPARE(marked(*bar.ToolItemSchriftgrösse->Menu()), QStringList{QString::number(fontSize)});
    QCOMPARE(marked(*bar.ToolItemDezimal->Menu()), QStringList{QString::number(decimals)});
    QCOMPARE(checkedOnScreen(*bar.ToolItemSchriftgrösse), QStringList{QString::number(fontSize)});
    QCOMPARE(checkedOnScreen(*bar.ToolItemDezimal), QStringList{QString::number(decimals)});
}

void ToolbarMenusTest::choiceRebuildsThenRefreshesThenRecalculates() {
    WindowFixture w;
    // One force row from the support helper, so the recalculation has something to write into
    // ListBox1.
    FillForces(w.window(), {{"10", "30"}});
    Toolbar1& bar = *w->Toolbar11();
    const DesktopMenuItem* oldMenu = bar.ToolItemDezimal->Menu();
    // A marker Log value; it is still there when the refresh is asked for and gone after the
    // handler returns, which proves the order.
    w->Log = QStringLiteral("not recalculated");

    // What stands when the canvas is asked to repaint.
    QStringList calls;
    // Runs inside the handler, so its checks see the state at the moment the refresh is requested.
    w->Canvas1()->RefreshRequested = [&](bool immediately) {
        calls.append(QStringLiteral("refresh"));
        // The refresh is asked for with immediately false.
        QVERIFY(!immediately);
        QVERIFY(bar.ToolItemDezimal->Menu() != oldMenu);
        QCOMPARE(marked(*bar.ToolItemDezimal->Menu()), QStringList{"2"});
        QCOMPARE(w->Log, QStringLiteral("not recalculated"));
    };
    w->Toolbar11_MenuItemSelected(bar, *bar.ToolItemDezimal, entry(*bar.ToolItemDezimal, "2"));
    QCOMPARE(calls, QStringList{"refresh"});
    // The recalculation followed, with two decimals.
    QVERIFY(w->Log != QStringLiteral("not recalculated"));
    // The recalculated cells show two decimal places.
    QCOMPARE(w->ListBox1()->CellTextAt(0, 5), QStringLiteral("0.87"));
    QCOMPARE(w->ListBox1()->CellTextAt(0, 7), QStringLiteral("8.66"));
}

void ToolbarMenusTest::noDecimalsWritesWholeNumbers() {
    WindowFixture w;
    FillForces(w.window(), {{"10", "30"}, {"1234.5", "200"}});
    Toolbar1& bar = *w->Toolbar11();
    w->Toolbar11_MenuItemSelected(bar, *bar.ToolItemDezimal, entry(*bar.ToolItemDezimal, "0"));
    const DesktopListBox& list = *w->ListBox1();
    for (int row = 0; row < 2; ++row) {
        for (int column = 4; column <= 8; ++column) {
            QVERIFY2(!list.CellTextAt(row, column).contains(u'.'),
                     qPrintable(list.CellTextAt(row, column)));
        }
    }
    // A whole number still keeps its sign and apostrophe grouping.
    QCOMPARE(list.CellTextAt(1, 7), QStringLiteral("-1'160"));
    // The log text follows the same setting.
    QVERIFY(!w->Log.contains(QStringLiteral("8.6603")));
}

void ToolbarMenusTest::menuOfAnotherItemChangesNoSetting() {
    WindowFixture w;
    Toolbar1& bar = *w->Toolbar11();
    w->Log = QStringLiteral("not recalculated");
    int refreshes = 0;
    w->Canvas1()->RefreshRequested = [&](bool) { ++refreshes; };
    const DesktopMenuItem* oldMenu = bar.ToolItemSchriftgrösse->Menu();
    DesktopMenuItem stray(QStringLiteral("26"));
    // An entry from neither menu, passed with the last item, which is not a drop-down.
    w->Toolbar11_MenuItemSelected(bar, *bar.ToolItemBewegen, stray);
    QCOMPARE(w->SchriftGroesse, 16);
    QCOMPARE(w->Dezimalstellen, 4);
    // Settings stay as they were, yet the handler still rebuilt the menus, refreshed once and
    // recalculated.
    QVERIFY(bar.ToolItemSchriftgrösse->Menu() != oldMenu);
    QCOMPARE(refreshes, 1);
    QVERIFY(w->Log != QStringLiteral("not recalculated"));
}

void ToolbarMenusTest::choosingFromTheShownMenu() {
    WindowFixture w;
    Toolbar1& bar = *w->Toolbar11();
    // Each choice comes from the menu the button shows at that moment; the menus it
    // replaces are freed along the way.
    QPointer<QMenu> first = bar.ToolItemSchriftgrösse->menuWidget();
    const QStringList choices{"26", "10", "30", "30", "12"};
    for (const QString& text : choices) {
        QMenu* shown = bar.ToolItemSchriftgrösse->menuWidget();
        const QList<QAction*> actions = shown->actions();
        QCOMPARE(actions.size(), 9);
        // The text's index in kFontSizes is its action's position, because the shown menu lists
        // the entries in that order.
        actions[kFontSizes.indexOf(text)]->trigger();
        QCOMPARE(w->SchriftGroesse, text.toInt());
        // The handler has put in a new QMenu; the one just used still exists until deferred
        // deletes run.
        QVERIFY(bar.ToolItemSchriftgrösse->menuWidget() != shown);
        // Runs the pending deleteLater calls, so the replaced menus are really freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A replaced menu no longer reaches the handler.
        actions[0]->trigger();
        QCOMPARE(w->SchriftGroesse, text.toInt());
    }
    // The first menu was freed, not just hidden.
    QVERIFY(first.isNull());
    QCOMPARE(bar.ToolItemSchriftgrösse->Menu()->Count(), 9);
    QCOMPARE(bar.ToolItemDezimal->Menu()->Count(), 9);
    // Only the last choice, 12, is checked; choosing 30 twice in a row left no extra mark.
    QCOMPARE(checkedOnScreen(*bar.ToolItemSchriftgrösse), QStringList{"12"});
}

void ToolbarMenusTest::clickOpensTheMenuAndAnEntryChoosesIt() {
    WindowFixture w;
    // The window has to be on screen before a click can open a popup.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    Toolbar1& bar = *w->Toolbar11();
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(bar.ToolItemDezimal->action()));
    QVERIFY(button != nullptr);
    // While the menu is open, pick its third entry with the keyboard.
    bool seen = false;
    // Set up before the click, so it runs while the popup is open and finds it as the active
    // popup.
    QTimer::singleShot(50, [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        seen = menu != nullptr;
        if (menu != nullptr) {
            // With nothing highlighted, three Down presses land on the third entry, "2" in
            // kDecimals.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(seen);
    // Polled, because the choice is handled only after the popup closes.
    QTRY_COMPARE(w->Dezimalstellen, 2);
    QCOMPARE(checkedOnScreen(*bar.ToolItemDezimal), QStringList{"2"});
    QCOMPARE(w->SchriftGroesse, 16);
    // Flushes the deleteLater of the replaced menu before the fixture goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VEKTRANO_TEST_MAIN(ToolbarMenusTest)
#include "test_toolbar_menus.moc"

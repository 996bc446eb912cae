// Tests of cell editing in the force table: which keys and pastes go in, where Tab leads,
// wheel steps, the Edit menu on an open editor, and recalculation when an edit ends.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "platform/base/Color.h"
#include "platform/base/Text.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "table/CellKeyFilter.h"
#include "table/WheelStep.h"

// Editing the force table: the key filter, the Tab order, the mouse wheel, and the
// table handlers of the main window driven by real keys, clicks and wheel turns.
class CellEditingTest : public QObject {
    Q_OBJECT

  private slots:
    // Each _data slot fills a table of rows that QTest feeds, one run per row, to the slot of the
    // same name without the suffix; the three pairs here call the pure table functions directly.
    void keyFilter_data();
    void keyFilter();
    void tabOrder_data();
    void tabOrder();
    void wheelStep_data();
    void wheelStep();

    // The slots from here on build a window with WindowFixture and drive its table through real
    // key presses, clicks, pastes and wheel events, so they check the handlers wired into the
    // window as well as the functions above.
    void typedKeysAreJudgedOnTheLiveText();
    void tabMovesTheEditAlongTheInputCells();
    void pressOpensOnlyInputCells();
    void everyEndedEditRecalculatesAndRepaints();
    void newForceIsComputedWhenItsEditEnds();
    void pasteKeepsWhatTheFilterTakes();
    void decimalCommaCountsAsPoint_data();
    void decimalCommaCountsAsPoint();
    void editMenuShortcutsActOnTheEditor();
    void editMenuDeleteRemovesTheSelection();
    void wheelStepsTheCellUnderThePointer();
    void wheelDeclinesWhereItHasNothingToStep();
    void escapeClearsTheSelection();
    void headerPressesDoNothing();
};

namespace {

// The force table as its opening sets it up, with three forces.
DesktopListBox& forceTable(Vektrano& w) {
    DesktopListBox& list = *w.ListBox1();
    // Judging by the test rows, column 0 holds the name, 1 the force, 2 the angle, 3 a check box
    // and 9 and 10 the positions; only 1, 2, 9 and 10 open an editor, and 4 to 8 are filled when a
    // row is computed.
    list.SetColumnCount(11);
    list.SetDefaultRowHeight(30);
    // Columns 1 to 10 are set to right alignment; column 0 keeps the default.
    for (int c = 1; c <= 10; ++c) {
        list.SetColumnAlignmentAt(c, DesktopListBox::Alignments::Right);
    }
    // Three rows give the Tab order a wrap to check, and F3's empty force gives an input cell with
    // no number, which the wheel must decline and a header click must leave empty.
    const QStringList forces[] = {{"F1", "10", "45"}, {"F2", "2.5", "123"}, {"F3", "", "-12.5"}};
    for (const QStringList& cells : forces) {
        list.AddRow(cells);
        // The row index comes from LastAddedRowIndex rather than a loop counter, so the setup does
        // not depend on where AddRow places the row.
        const int row = list.LastAddedRowIndex();
        list.SetRowTagAt(row, QVariant::fromValue(Color::RGB(220, 230, 240)));
        list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
        // Column 5 gets a computed-looking value in every row, so tests have a filled cell outside
        // the input columns that must never open an editor or take the wheel.
        list.SetCellTextAt(row, 5, QStringLiteral("0.7071"));
    }
    // Row 0's position X sits half a unit below the 100000 bound, so one wheel step with Control
    // lands on "100000.0"; row 1's "abc" is an input cell with no number, which the wheel
    // declines.
    list.SetCellTextAt(0, 9, QStringLiteral("99999.5"));
    list.SetCellTextAt(1, 9, QStringLiteral("abc"));
    // Pending events run before the table is handed to a test, which then asks for cell geometry
    // and sends events to it.
    QApplication::processEvents();
    return list;
}

// visualRect is in viewport coordinates, which suits clicks and wheel events sent to the viewport;
// the window's ListBox1_* handlers get y plus HeaderHeight instead.
QPoint cellPoint(const DesktopListBox& list, int row, int column) {
    return list.visualRect(list.model()->index(row, column)).center();
}

// Yields nullptr both when no edit is open and when the active control is not a QLineEdit, which
// the tests use to tell an open edit from a closed one.
QLineEdit* editor(DesktopListBox& list) {
    return dynamic_cast<QLineEdit*>(list.ActiveTextControl());
}

// "row,column" of the cell being edited.
QString editedCell(DesktopListBox& list) {
    // Scans every cell for the index widget that is the open editor. The null check keeps a closed
    // edit from matching empty cells, so a lost edit shows as "none" in a Tab sequence.
    for (int r = 0; r < list.RowCount(); ++r) {
        for (int c = 0; c < list.ColumnCount(); ++c) {
            QWidget* cell = list.indexWidget(list.model()->index(r, c));
            if (cell != nullptr && cell == editor(list)) {
                return QStringLiteral("%1,%2").arg(r).arg(c);
            }
        }
    }
    return QStringLiteral("none");
}

void typeInto(DesktopListBox& list, const QString& keys) {
    for (const QChar ch : keys) {
        // The editor is looked up again for every key, so each key goes to whatever editor is open
        // at that moment; toLatin1 suits the ASCII inputs used here.
        QTest::keyClick(editor(list), ch.toLatin1());
    }
}

// Counts the canvas's paints, which follow each refresh request.
int* countCanvasPaints(Vektrano& w) {
    // The counter is static because the Paint callback is a captureless lambda. It is reset again
    // after processEvents so paints already pending when the handler is installed are not counted;
    // every call resets the one shared counter.
    static int paints = 0;
    paints = 0;
    w.Canvas1()->Paint = [](Graphics&, const std::vector<QRect>&) { ++paints; };
    QApplication::processEvents();
    paints = 0;
    return &paints;
}

// angleY is in eighths of a degree, so 120 is one ordinary notch. sendEvent delivers
// synchronously, so a test can check the cell right after the call without polling.
void wheel(DesktopListBox& list, const QPoint& viewportPos, int angleY) {
    QWidget* to = list.viewport();
    QWheelEvent event(viewportPos, to->mapToGlobal(viewportPos), QPoint(), QPoint(0, angleY),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &event);
}

}  // namespace

// Each row gives a column, the current text, the selection that the key would replace, the key,
// and whether RefusesCellKey drops it. The rows show the rules: a minus only at position 0, one
// point per text even when the present point lies inside the selection, Backspace and Return
// through while other control characters are refused, any key in columns 0 and 5, and in the angle
// at most three whole digits, with the sign uncounted and selected digits subtracted, so "999"
// with one digit selected still takes "4".
void CellEditingTest::keyFilter_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("refused");
    QTest::newRow("minus at the start") << 1 << "12" << 0 << 0 << "-" << false;
    QTest::newRow("minus after a digit") << 1 << "12" << 1 << 0 << "-" << true;
    QTest::newRow("minus into empty") << 9 << "" << 0 << 0 << "-" << false;
    QTest::newRow("second point") << 1 << "2.5" << 3 << 0 << "." << true;
    QTest::newRow("point over a selected point") << 10 << "2.5" << 0 << 3 << "." << true;
    QTest::newRow("first point") << 1 << "12" << 2 << 0 << "." << false;
    QTest::newRow("digit") << 10 << "12" << 2 << 0 << "7" << false;
    QTest::newRow("letter") << 1 << "12" << 2 << 0 << "a" << true;
    QTest::newRow("comma") << 9 << "1" << 1 << 0 << "," << true;
    QTest::newRow("space") << 1 << "" << 0 << 0 << " " << true;
    QTest::newRow("delete") << 1 << "12" << 0 << 0 << "\x7f" << true;
    QTest::newRow("ctrl+v") << 2 << "12" << 0 << 0 << "\x16" << true;
    QTest::newRow("escape") << 9 << "12" << 0 << 0 << "\x1b" << true;
    QTest::newRow("backspace") << 1 << "12" << 2 << 0 << "\b" << false;
    QTest::newRow("return") << 10 << "12" << 2 << 0 << "\r" << false;
    QTest::newRow("backspace elsewhere") << 0 << "F1" << 2 << 0 << "\b" << false;
    QTest::newRow("letter in the name") << 0 << "F1" << 2 << 0 << "x" << false;
    QTest::newRow("control key elsewhere") << 5 << "0.5" << 0 << 0 << "\x1b" << false;
    QTest::newRow("angle: selected digits replaced") << 2 << "123" << 0 << 3 << "4" << false;
    QTest::newRow("angle: fourth digit") << 2 << "123" << 3 << 0 << "4" << true;
    QTest::newRow("angle: point after three") << 2 << "123" << 3 << 0 << "." << false;
    QTest::newRow("angle: sign not counted") << 2 << "-123" << 4 << 0 << "4" << true;
    QTest::newRow("angle: third digit with sign") << 2 << "-12" << 3 << 0 << "3" << false;
    QTest::newRow("angle: one digit replaced") << 2 << "999" << 1 << 1 << "4" << false;
    QTest::newRow("angle: with fraction") << 2 << "12.5" << 4 << 0 << "4" << false;
    QTest::newRow("angle: letter") << 2 << "" << 0 << 0 << "x" << true;
    QTest::newRow("force: no digit limit") << 1 << "1234" << 4 << 0 << "5" << false;
}

// true from RefusesCellKey means the key is dropped.
void CellEditingTest::keyFilter() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, key);
    QFETCH(bool, refused);
    QCOMPARE(RefusesCellKey(column, text, selStart, selLength, key), refused);
}

// Tab cycles 1, 2, 9, 10 and on to column 1 of the next row; after the last row it wraps to row 0,
// which is why the row count is an input. From any other column it goes to the next input cell to
// the right in the same row, as 0 to 1, 6 to 9 and 8 to 9.
void CellEditingTest::tabOrder_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("nextColumn");
    QTest::newRow("force to angle") << 0 << 1 << 3 << 0 << 2;
    QTest::newRow("angle to position X") << 0 << 2 << 3 << 0 << 9;
    QTest::newRow("position X to Y") << 1 << 9 << 3 << 1 << 10;
    QTest::newRow("position Y to next force") << 1 << 10 << 3 << 2 << 1;
    QTest::newRow("last row back to the first") << 2 << 10 << 3 << 0 << 1;
    QTest::newRow("one row cycles") << 0 << 10 << 1 << 0 << 1;
    QTest::newRow("name to force") << 1 << 0 << 3 << 1 << 1;
    QTest::newRow("computed column to position X") << 1 << 6 << 3 << 1 << 9;
    QTest::newRow("Fy to position X") << 1 << 8 << 3 << 1 << 9;
}

void CellEditingTest::tabOrder() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, rowCount);
    QFETCH(int, nextRow);
    QFETCH(int, nextColumn);
    // The braced TableCell sits in parentheses because QCOMPARE is a macro and the comma inside
    // the braces would otherwise split its arguments.
    QCOMPARE(NextTabCell(row, column, rowCount), (TableCell{nextRow, nextColumn}));
}

void CellEditingTest::wheelStep_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("deltaY");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QString>("stepped");  // empty: the cell does not take the wheel
    QTest::newRow("force 0 down stays 0") << 1 << "0" << -1 << false << "0";
    QTest::newRow("force 0.5 down") << 1 << "0.5" << -1 << false << "0.0";
    QTest::newRow("force up with control") << 1 << "12" << 1 << true << "22";
    QTest::newRow("position to the bound") << 9 << "99995" << 1 << true << "100000";
    QTest::newRow("position at the bound") << 10 << "100000" << 1 << false << "100000";
    QTest::newRow("position half below the bound") << 9 << "99999.5" << 1 << false << "100000.0";
    QTest::newRow("position lower bound") << 10 << "-99999.5" << -2 << false << "-100000.0";
    QTest::newRow("two fraction digits") << 9 << "2.50" << 1 << false << "3.50";
    QTest::newRow("fraction with control") << 10 << "1.2" << 1 << true << "11.2";
    QTest::newRow("angle 359 up") << 2 << "359" << 1 << false << "0";
    QTest::newRow("angle 0 down") << 2 << "0" << -1 << false << "359";
    QTest::newRow("angle 12.5 up") << 2 << "12.5" << 1 << false << "13.5";
    QTest::newRow("angle -12.5 up") << 2 << "-12.5" << 1 << false << "348.5";
    QTest::newRow("angle 0.5 down") << 2 << "0.5" << -1 << false << "359.5";
    QTest::newRow("angle 359.75 up") << 2 << "359.75" << 1 << false << "0.75";
    // With deltaY 0 there is no step, but the angle is still wrapped: 725 minus 720 leaves 5.
    QTest::newRow("angle sideways only") << 2 << "725" << 0 << false << "5";
    QTest::newRow("angle to zero with fraction") << 2 << "-361.0" << 1 << false << "0.0";
    // 1e999 is beyond the range of a double; such a force or angle comes back unchanged, while a
    // position is held at the bound and a force below zero goes to 0.
    QTest::newRow("infinite force stays") << 1 << "1e999" << 1 << false << "1e999";
    QTest::newRow("infinite angle stays") << 2 << "-1e999" << 1 << false << "-1e999";
    QTest::newRow("infinite position to the bound") << 9 << "1e999" << 1 << false << "100000";
    QTest::newRow("force below minus infinity to 0") << 1 << "-1e999" << -1 << false << "0";
    QTest::newRow("name") << 0 << "F1" << 1 << false << "";
    QTest::newRow("computed") << 5 << "0.5" << 1 << false << "";
    QTest::newRow("empty") << 1 << "" << 1 << false << "";
    QTest::newRow("no number") << 9 << "abc" << 1 << false << "";
    QTest::newRow("number and more") << 2 << "12abc" << 1 << false << "";
}

void CellEditingTest::wheelStep() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, deltaY);
    QFETCH(bool, control);
    QFETCH(QString, stepped);
    // A declined step is std::nullopt, which value_or turns into an empty string, so one column
    // covers both outcomes and no row can expect an empty stepped text.
    const std::optional<QString> result = WheelSteppedText(column, text, deltaY, control);
    QCOMPARE(result.value_or(QString()), stepped);
}

void CellEditingTest::typedKeysAreJudgedOnTheLiveText() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    // "2.5" selected as a whole and retyped: the "." is judged on the "3" typed so far.
    list.EditCellAt(1, 1);
    // The second "." is refused because the live text already holds "3.", and "x" is refused as a
    // letter.
    typeInto(list, QStringLiteral("3.7.x"));
    QCOMPARE(editor(list)->text(), QStringLiteral("3.7"));
    // The cell keeps its old text while the edit is open; it changes only when the edit ends.
    QCOMPARE(list.CellTextAt(1, 1), QStringLiteral("2.5"));

    // An angle: three whole digits at most, counted on what is typed.
    list.EditCellAt(2, 2);
    // "4" would be the fourth whole digit of the angle, so it is refused.
    typeInto(list, QStringLiteral("1234"));
    QCOMPARE(editor(list)->text(), QStringLiteral("123"));
    QTest::keyClick(editor(list), Qt::Key_Home);
    // After Home the cursor is at position 0, the only place a minus is taken.
    typeInto(list, QStringLiteral("-"));
    QTest::keyClick(editor(list), Qt::Key_End);
    // At the end the "-" is refused because it is not at the start, while "." and the fraction
    // digit "5" go in, since fraction digits are not counted.
    typeInto(list, QStringLiteral("-.5"));
    QCOMPARE(editor(list)->text(), QStringLiteral("-123.5"));
    // Control keys other than Backspace and Return stay out; Backspace works.
    QTest::keyClick(editor(list), Qt::Key_Home);
    // Delete at Home is refused, so the leading minus stays; Backspace then removes the "5".
    QTest::keyClick(editor(list), Qt::Key_Delete);
    QTest::keyClick(editor(list), Qt::Key_End);
    QTest::keyClick(editor(list), Qt::Key_Backspace);
    QCOMPARE(editor(list)->text(), QStringLiteral("-123."));
    QTest::keyClick(editor(list), Qt::Key_Return);
    // Polled rather than checked once, because the editor may close only after events are
    // processed.
    QTRY_VERIFY(list.ActiveTextControl() == nullptr);
    // The text is committed as typed, trailing point included, with no reformatting.
    QCOMPARE(list.CellTextAt(2, 2), QStringLiteral("-123."));
}

void CellEditingTest::tabMovesTheEditAlongTheInputCells() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    // With two rows, eight Tabs visit all four input cells of both rows and land back on the
    // starting cell.
    list.RemoveRowAt(2);
    list.EditCellAt(0, 1);
    // EditCellAt selects the whole text, so "42" replaces the "10".
    typeInto(list, QStringLiteral("42"));
    QStringList visited;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(editor(list), Qt::Key_Tab);
        visited.append(editedCell(list));
    }
    QCOMPARE(visited, QStringList({"0,2", "0,9", "0,10", "1,1", "1,2", "1,9", "1,10", "0,1"}));
    // The edit that Tab left keeps its text.
    QCOMPARE(list.CellTextAt(0, 1), QStringLiteral("42"));
}

void CellEditingTest::pressOpensOnlyInputCells() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    // Clicks each column of row 1 in turn; every click selects the row, but only the four input
    // columns open an editor. Return closes each editor before the next click, so each iteration
    // starts with no edit open.
    for (int column = 0; column < 11; ++column) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellPoint(list, 1, column));
        const bool input = column == 1 || column == 2 || column == 9 || column == 10;
        QCOMPARE(list.ActiveTextControl() != nullptr, input);
        QCOMPARE(list.SelectedRowIndex(), 1);
        if (input) {
            // A new editor starts with the cell's text, "abc" in column 9 included.
            QCOMPARE(list.ActiveTextControl()->Text(), list.CellTextAt(1, column));
            QTest::keyClick(editor(list), Qt::Key_Return);
            QTRY_VERIFY(list.ActiveTextControl() == nullptr);
        }
    }
}

void CellEditingTest::everyEndedEditRecalculatesAndRepaints() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    int* paints = countCanvasPaints(w.window());
    // A new force's cell accepted as it is still counts as an edit.
    list.EditCellAt(0, 1);
    QTest::keyClick(editor(list), Qt::Key_Return);
    QTRY_VERIFY(*paints > 0);

    // A write by the program is no edit.
    *paints = 0;
    list.SetCellTextAt(0, 1, QStringLiteral("11"));
    list.SetCellTextAt(0, 4, QStringLiteral("225"));
    // The wait lets the event loop run, so a repaint queued by the program's writes would have
    // been counted.
    QTest::qWait(50);
    QCOMPARE(*paints, 0);

    // Nor is an edit that Escape ends: the filter refuses Escape in an input cell, so the
    // edit stays open.
    list.EditCellAt(0, 2);
    QTest::keyClick(editor(list), Qt::Key_Escape);
    QVERIFY(list.ActiveTextControl() != nullptr);
}

void CellEditingTest::newForceIsComputedWhenItsEditEnds() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    // ErstelleKraftEinwirkend adds a single row and opens its editor at once, as the next checks
    // show; the row's computed columns stay empty and no tooltip exists until that edit ends.
    w->ErstelleKraftEinwirkend();
    QCOMPARE(list.RowCount(), 1);
    QVERIFY(editor(list) != nullptr);
    QVERIFY(list.CellTextAt(0, 4).isEmpty());
    QVERIFY(w->tooltips.empty());

    // Accepting the random force unchanged computes the row.
    QTest::keyClick(editor(list), Qt::Key_Return);
    // Exactly one tooltip entry appears once the edit ends and the row is computed.
    QTRY_COMPARE(w->tooltips.size(), std::size_t{1});
    for (int c = 4; c <= 8; ++c) {
        QVERIFY(!list.CellTextAt(0, c).isEmpty());
    }
    // With a single force in the table, ResultierendeKraft equals Val of that force's text.
    QCOMPARE(w->ResultierendeKraft, Val(list.CellTextAt(0, 1)));
    QVERIFY(w->Log.startsWith(QStringLiteral("Berechnung für Kraft F1:\n")));
}

void CellEditingTest::pasteKeepsWhatTheFilterTakes() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    list.EditCellAt(0, 9);
    // Into position X, the comma becomes a point, the newline is dropped and so are the later
    // points, so the digits 1, 5, 2, 5, 3 with one point remain: "1.5253".
    QApplication::clipboard()->setText(QStringLiteral("1,5\n2.5.3"));
    editor(list)->paste();
    QCOMPARE(editor(list)->text(), QStringLiteral("1.5253"));
    // An angle keeps its three-digit rule against a paste as well.
    list.EditCellAt(0, 2);
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    // Only three whole digits fit an angle, so "4" and "5" are dropped.
    editor(list)->paste();
    QCOMPARE(editor(list)->text(), QStringLiteral("123"));
    // Opening the angle's editor ended the position edit, and the pasted text was committed to the
    // cell.
    QCOMPARE(list.CellTextAt(0, 9), QStringLiteral("1.5253"));
}

void CellEditingTest::decimalCommaCountsAsPoint_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<bool>("paste");  // false: typed key by key
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("edited");
    // Typed: a "," is a "." and is judged as one.
    QTest::newRow("typed force") << 1 << "12" << 2 << 0 << false << ",5"
                                 << "12.5";
    QTest::newRow("typed angle after three digits") << 2 << "123" << 3 << 0 << false << ",5"
                                                    << "123.5";
    QTest::newRow("typed position Y from empty") << 10 << "" << 0 << 0 << false << "-,25"
                                                 << "-.25";
    // Only the first "," becomes a point; the later "," and "." would each be a second point and
    // are refused.
    QTest::newRow("typed second separator") << 9 << "2.5" << 3 << 0 << false << ",7,.,"
                                            << "2.57";
    QTest::newRow("typed over a selected point") << 10 << "2.5" << 0 << 3 << false << ","
                                                 << "2.5";
    // With "12" selected, the "," replaces it and becomes ".", then "5" follows.
    QTest::newRow("typed over the selected whole") << 1 << "12" << 0 << 2 << false << ",5"
                                                   << ".5";
    QTest::newRow("typed over a selected digit") << 9 << "125" << 1 << 1 << false << ","
                                                 << "1.5";
    // Column 0 is not a number column, so the comma stays a comma.
    QTest::newRow("typed in the name stays a comma") << 0 << "F1" << 2 << 0 << false << ",a"
                                                     << "F1,a";
    // Pasted: each "," as a "." under the rules of the paste.
    QTest::newRow("pasted 1,5") << 1 << "" << 0 << 0 << true << "1,5"
                                << "1.5";
    QTest::newRow("pasted over the selected whole") << 9 << "2.5" << 0 << 3 << true << "3,75"
                                                    << "3.75";
    // The "." is kept as the point, so the "," would be a second point and is dropped, leaving
    // "1.2345".
    QTest::newRow("pasted with grouping point") << 9 << "" << 0 << 0 << true << "1.234,5"
                                                << "1.2345";
    QTest::newRow("pasted next to a point") << 10 << "2.5" << 3 << 0 << true << ",7"
                                            << "2.57";
    // "4" would be a fourth whole digit and is dropped, while the comma becomes the point before
    // "5".
    QTest::newRow("pasted angle") << 2 << "" << 0 << 0 << true << "1234,5"
                                  << "123.5";
    // The newline is dropped and the second comma, a second point, is dropped too, leaving
    // "1.525".
    QTest::newRow("pasted line of values") << 1 << "" << 0 << 0 << true << "1,5\n2,5"
                                           << "1.525";
}

// A German user's decimal comma: in the number columns the editor and the cell only ever
// hold a ".", wherever the "," came from.
void CellEditingTest::decimalCommaCountsAsPoint() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, edited);
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    // The row is given its own starting text first, so each data row begins from a known cell.
    list.SetCellTextAt(1, column, text);
    list.EditCellAt(1, column);
    QLineEdit* cell = editor(list);
    QVERIFY(cell != nullptr);
    // With an empty selection the cursor is also set explicitly, so keys or paste go in at
    // selStart.
    cell->setSelection(selStart, selLength);
    if (selLength == 0) {
        cell->setCursorPosition(selStart);
    }
    if (paste) {
        QApplication::clipboard()->setText(input);
        cell->paste();
    } else {
        typeInto(list, input);
    }
    QCOMPARE(cell->text(), edited);
    // Return must commit exactly what the editor shows, so the cell ends up with the same text.
    QTest::keyClick(cell, Qt::Key_Return);
    QTRY_VERIFY(list.ActiveTextControl() == nullptr);
    QCOMPARE(list.CellTextAt(1, column), edited);
}

// Control with C, V, X, A and Z in an open editor reach the Edit menu's items, which act
// on the editor; the key filter never sees them, while typed characters still pass it.
void CellEditingTest::editMenuShortcutsActOnTheEditor() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    // The window is made active and the test waits for it, because menu shortcuts only fire in an
    // active window.
    QApplication::setActiveWindow(&w.window());
    QVERIFY(QTest::qWaitForWindowActive(&w.window()));
    // Menu items are found by object name; the spies count their triggers, showing the keys went
    // through the menu rather than only the editor's own shortcuts.
    const auto item = [&](const char* name) {
        return w->menuBar()->findChild<QAction*>(QLatin1String(name));
    };
    QSignalSpy copies(item("EditCopy"), &QAction::triggered);
    QSignalSpy pastes(item("EditPaste"), &QAction::triggered);

    list.EditCellAt(1, 1);  // "2.5", all of it selected
    QLineEdit* cell = editor(list);
    QVERIFY(cell != nullptr && cell->hasFocus());
    const auto ctrl = [&](Qt::Key key) { QTest::keyClick(cell, key, Qt::ControlModifier); };

    // The clipboard is cleared first, so the comparison below proves this copy.
    QApplication::clipboard()->clear();
    ctrl(Qt::Key_C);
    QCOMPARE(copies.count(), 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2.5"));

    // End drops the whole-text selection, so Ctrl+A has to select the text again.
    QTest::keyClick(cell, Qt::Key_End);
    ctrl(Qt::Key_A);
    QCOMPARE(cell->selectedText(), QStringLiteral("2.5"));
    ctrl(Qt::Key_X);
    QCOMPARE(cell->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2.5"));
    // Ctrl+Z undoes the cut and brings back "2.5".
    ctrl(Qt::Key_Z);
    QCOMPARE(cell->text(), QStringLiteral("2.5"));

    // A paste goes through the filter: what a number cell cannot hold stays out.
    QApplication::clipboard()->setText(QStringLiteral("1,5x.7.2"));
    // Select-all first, so the paste replaces "2.5" rather than adding to it.
    ctrl(Qt::Key_A);
    ctrl(Qt::Key_V);
    QCOMPARE(pastes.count(), 1);
    // The comma becomes a point, "x" is dropped and so are the later points, leaving "1.572".
    QCOMPARE(cell->text(), QStringLiteral("1.572"));
    // "a" and "." are refused, the latter as a second point, so only "9" is added.
    typeInto(list, QStringLiteral("a.9"));
    QCOMPARE(cell->text(), QStringLiteral("1.5729"));
    QTest::keyClick(cell, Qt::Key_Return);
    QTRY_VERIFY(list.ActiveTextControl() == nullptr);
    QCOMPARE(list.CellTextAt(1, 1), QStringLiteral("1.5729"));

    // On the table itself, which has nothing to copy, the item does nothing, quietly.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("invokeMethod")));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    // The count rises to 2: the shortcut still reaches the menu item with the table itself
    // focused.
    QCOMPARE(copies.count(), 2);
}

// The Edit menu's Delete removes the selected text of the open editor, although the
// Delete key typed into a number cell is refused.
void CellEditingTest::editMenuDeleteRemovesTheSelection() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    QApplication::setActiveWindow(&w.window());
    QVERIFY(QTest::qWaitForWindowActive(&w.window()));
    QAction* clear = w->menuBar()->findChild<QAction*>(QStringLiteral("EditClear"));
    QVERIFY(clear != nullptr);

    list.EditCellAt(1, 1);  // "2.5"
    QLineEdit* cell = editor(list);
    QVERIFY(cell != nullptr && cell->hasFocus());
    // The Delete key is refused in a number cell, so nothing is removed.
    QTest::keyClick(cell, Qt::Key_Delete);
    QCOMPARE(cell->text(), QStringLiteral("2.5"));
    // Selects ".5", the two characters from index 1.
    cell->setSelection(1, 2);
    clear->trigger();
    QCOMPARE(cell->text(), QStringLiteral("2"));
    QTest::keyClick(cell, Qt::Key_Return);
    QTRY_VERIFY(list.ActiveTextControl() == nullptr);
    QCOMPARE(list.CellTextAt(1, 1), QStringLiteral("2"));
}

void CellEditingTest::wheelStepsTheCellUnderThePointer() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    // Twenty extra rows make the table scrollable, so a scroll bar value of 0 shows that a handled
    // wheel event did not also scroll.
    for (int i = 0; i < 20; ++i) {
        list.AddRow({QStringLiteral("F"), QStringLiteral("1")});
    }
    // The screen position says nothing: the event's own position counts.
    w.services.mouse = QPoint(-500, -500);
    int* paints = countCanvasPaints(w.window());

    // Row 2's angle -12.5 steps up by one and wraps to 348.5, as in the wheelStep data.
    wheel(list, cellPoint(list, 2, 2), 120);
    QCOMPARE(list.CellTextAt(2, 2), QStringLiteral("348.5"));
    QCOMPARE(list.verticalScrollBar()->value(), 0);
    QTRY_VERIFY(*paints > 0);

    // Control is read from the window's services, not from the event, which carries NoModifier.
    w.services.controlKey = true;
    // The force 10 steps down by ten to 0; the following step takes row 0's 99999.5 up against the
    // bound, "100000.0".
    wheel(list, cellPoint(list, 0, 1), -120);
    QCOMPARE(list.CellTextAt(0, 1), QStringLiteral("0"));
    wheel(list, cellPoint(list, 0, 9), 120);
    QCOMPARE(list.CellTextAt(0, 9), QStringLiteral("100000.0"));

    // Over the cell being edited, the live text is stepped and the editor shows it.
    w.services.controlKey = false;
    // The editor selects "123" whole, so the typed "7" replaces it and the wheel steps the live
    // "7" down to "6".
    list.EditCellAt(1, 2);
    typeInto(list, QStringLiteral("7"));
    wheel(list, cellPoint(list, 1, 2), -120);
    QCOMPARE(editor(list)->text(), QStringLiteral("6"));

    // A step that changes nothing still recalculates, repaints and keeps the table still.
    *paints = 0;
    // The force is already 0, so stepping down leaves it at 0.
    wheel(list, cellPoint(list, 0, 1), -120);
    QCOMPARE(list.CellTextAt(0, 1), QStringLiteral("0"));
    QTRY_VERIFY(*paints > 0);
    QCOMPARE(list.verticalScrollBar()->value(), 0);
}

void CellEditingTest::wheelDeclinesWhereItHasNothingToStep() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    for (int i = 0; i < 20; ++i) {
        list.AddRow({QStringLiteral("F"), QStringLiteral("1")});
    }
    const struct {
        int row;
        int column;
    } cells[] = {{0, 0}, {0, 5}, {2, 1}, {1, 9}, {0, 3}};
    for (const auto& cell : cells) {
        const QString before = list.CellTextAt(cell.row, cell.column);
        QVERIFY(!w->ListBox1_MouseWheel(
            list, cellPoint(list, cell.row, cell.column).x(),
            cellPoint(list, cell.row, cell.column).y() + list.HeaderHeight(), 0, 1));
        QCOMPARE(list.CellTextAt(cell.row, cell.column), before);
    }
    // Declined, the table scrolls as usual.
    wheel(list, cellPoint(list, 0, 0), -120);
    QVERIFY(list.verticalScrollBar()->value() > 0);
    // Below the last row and over the header there is no row.
    QVERIFY(!w->ListBox1_MouseWheel(list, 150, list.height() + 50, 0, 1));
    QVERIFY(!w->ListBox1_MouseWheel(list, 150, 2, 0, 1));
    // A disabled table takes no wheel.
    list.SetEnabled(false);
    // F3's force gets a row here, but it is declined only because the table is disabled.
    const QPoint force = cellPoint(list, 3, 1) + QPoint(0, list.HeaderHeight());
    QVERIFY(!w->ListBox1_MouseWheel(list, force.x(), force.y(), 0, 1));
}

void CellEditingTest::escapeClearsTheSelection() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    list.SetSelectedRowIndex(1);
    list.setFocus();
    // Escape on the table itself, with no edit open, clears the row selection to -1.
    QTest::keyClick(&list, Qt::Key_Escape);
    QCOMPARE(list.SelectedRowIndex(), -1);
    // A plain letter is not claimed by the key handler, so default handling goes on.
    QVERIFY(!w->ListBox1_KeyDown(list, QStringLiteral("a")));
}

void CellEditingTest::headerPressesDoNothing() {
    WindowFixture w;
    DesktopListBox& list = forceTable(w.window());
    // A press above HeaderHeight lies in the header and is claimed; at HeaderHeight it is on the
    // first row and is passed on.
    QVERIFY(w->ListBox1_MouseDown(list, 10, list.HeaderHeight() - 1));
    QVERIFY(!w->ListBox1_MouseDown(list, 10, list.HeaderHeight()));
    QVERIFY(w->ListBox1_HeaderPressed(list, 1));

    QHeaderView* header = list.horizontalHeader();
    // After a real click on column 1's header, the order is unchanged, with "10" first and F3's
    // empty force last, and no row is selected.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, 5));
    QCOMPARE(list.CellTextAt(0, 1), QStringLiteral("10"));
    QCOMPARE(list.CellTextAt(2, 1), QString());
    QCOMPARE(list.SelectedRowIndex(), -1);
}

// The test class is declared in this .cpp with Q_OBJECT, so the file's own moc output is included
// after it.
VEKTRANO_TEST_MAIN(CellEditingTest)
#include "test_cell_editing.moc"

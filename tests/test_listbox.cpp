// Tests of the platform's list box (DesktopListBox): column widths, cells, selection, header
// presses, hit tests, pointer and wheel events, tooltips and the paint hooks.
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "platform/base/Color.h"
#include "platform/base/Errors.h"
#include "platform/drawing/Graphics.h"
#include "platform/listbox/DesktopListBox.h"
#include "platform/listbox/ListBoxColumnWidths.h"
#include "support/TestServices.h"

// The list box as a control: columns and their widths, rows and cells, the selection,
// the header band, hit tests, mouse, wheel and tooltip events.
class ListBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test slot and builds a fresh 400×200 list with four headed columns and
    // 30-pixel rows, so the pixel and row numbers in the tests below start from the same layout
    // each time.
    void init();
    void cleanup();

    void columnWidths_data();
    void columnWidths();
    void columnWidthsFillTheListAndFollowItsSize();
    void rowsKeepCellsTagsAndCheckboxes();
    void badRowsAndColumnsRaiseOutOfBounds();
    void selectionChangedFollowsEveryChangeOfTheSelectedRow();
    void headerPressNeitherSortsNorSelects();
    void hitTestsUseControlCoordinates();
    void mouseMoveReportsControlCoordinates();
    void tooltipShowsTheControlTextAndFollowsMoves();
    void wheelUsedByTheHandlerDoesNotScroll();
    void manyRowsKeepTheDefaultHeight();
    void paintHooksGetCellGraphicsAlsoBelowTheLastRow();
    void listPaintsNoSelectionOrFocusOfItsOwn();
    void declinedTextHookLeavesTheDefaultText();
    void cellsPaintedAgainLookTheSame();

  private:
    void addRows(int count);
    QPoint cellPoint(int row, int column) const;  // in viewport coordinates
    void sendWheel(QWidget* to, const QPoint& at, int angleY);

    // Created in init and deleted in cleanup, so each test slot gets its own services object and
    // list.
    TestServices* services_ = nullptr;
    DesktopListBox* list_ = nullptr;
};

void ListBoxTest::init() {
    services_ = new TestServices;
    list_ = new DesktopListBox;
    list_->SetColumnCount(4);
    // The 30-pixel default height underlies the hit-test, wheel and painting arithmetic below, for
    // example the second row starting at HeaderHeight() + 30.
    list_->SetDefaultRowHeight(30);
    for (int i = 0; i < 4; ++i) {
        list_->SetHeaderAt(i, QStringLiteral("H%1").arg(i));
    }
    list_->resize(400, 200);
    list_->show();
    // If the window is never exposed, QVERIFY fails here and the test slot is skipped rather than
    // running against an unpainted list.
    QVERIFY(QTest::qWaitForWindowExposed(list_));
}

void ListBoxTest::cleanup() {
    delete list_;
    list_ = nullptr;
    delete services_;
}

// Each row gets a running name from the current row count, so a second call continues the
// numbering; only the first two columns get text.
void ListBoxTest::addRows(int count) {
    for (int i = 0; i < count; ++i) {
        list_->AddRow({QStringLiteral("F%1").arg(list_->RowCount() + 1), QStringLiteral("1")});
    }
}

QPoint ListBoxTest::cellPoint(int row, int column) const {
    // The center of the cell's visual rectangle lies in the viewport, below the header, so control
    // coordinates differ by HeaderHeight() in y.
    return list_->visualRect(list_->model()->index(row, column)).center();
}

void ListBoxTest::sendWheel(QWidget* to, const QPoint& at, int angleY) {
    // Only a vertical angle delta is set and the pixel delta stays zero, so the list sees a plain
    // wheel rather than a touchpad; 120 units make one step.
    QWheelEvent wheel(at, to->mapToGlobal(at), QPoint(), QPoint(0, angleY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &wheel);
}

// Each row gives a width spec, a column count and the pixels to share. The expected widths match
// rounding each running edge to a pixel and taking differences: three stars over 301 give edges
// 100, 201 and 301, hence 100, 101 and 100.
void ListBoxTest::columnWidths_data() {
    QTest::addColumn<QString>("widths");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("empty: equal shares") << "" << 3 << 300 << QList<int>{100, 100, 100};
    QTest::newRow("stars") << "*,*,*" << 3 << 301 << QList<int>{100, 101, 100};
    QTest::newRow("pixels and stars") << "50, *,*" << 3 << 250 << QList<int>{50, 100, 100};
    QTest::newRow("percentages") << "25%,75%" << 2 << 400 << QList<int>{100, 300};
    // 12.5% of 400 is 50 and "10." reads as 10%, giving 40; the star takes the remaining 310.
    QTest::newRow("fraction and bare point")
        << "12.5%,10.%,*" << 3 << 400 << QList<int>{50, 40, 310};
    // Only the first two entries count for two columns: 10% of 500 is 50 each, and the stars after
    // them are dropped.
    QTest::newRow("surplus entries ignored") << "10%,10%,*,*" << 2 << 500 << QList<int>{50, 50};
    // The single fixed 100 takes its pixels and the two columns without entries share the
    // remaining 200 as stars.
    QTest::newRow("missing entries share") << "100" << 3 << 300 << QList<int>{100, 100, 100};
    // "2*" weighs two shares against one: 300 split in thirds gives 200 and 100.
    QTest::newRow("weighted star") << "2*,*" << 2 << 300 << QList<int>{200, 100};
    QTest::newRow("nonsense counts as a star") << "abc,*" << 2 << 300 << QList<int>{150, 150};
    // A fixed width is not shrunk to fit; the star gets 0 rather than a negative width.
    QTest::newRow("fixed wider than the list") << "500,*" << 2 << 300 << QList<int>{500, 0};
    // The fitted widths of the force table: shares that add up to 100 fill it exactly.
    QTest::newRow("eleven shares")
        << "6.85%,8.3%,8.3%,17.13%,11.17%,7.43%,7.43%,8.3%,8.3%,8.45%,8.34%" << 11 << 1010
        << QList<int>{69, 84, 84, 173, 113, 75, 75, 84, 83, 86, 84};
}

void ListBoxTest::columnWidths() {
    QFETCH(QString, widths);
    QFETCH(int, columns);
    QFETCH(int, available);
    QFETCH(QList<int>, expected);
    // The helper returns a std::vector, which is copied into a QList so QCOMPARE can print both
    // sides on a mismatch.
    const std::vector<int> result = ListBoxColumnWidths(widths, columns, available);
    QCOMPARE(QList<int>(result.begin(), result.end()), expected);
}

void ListBoxTest::columnWidthsFillTheListAndFollowItsSize() {
    // Five entries for four columns: the spec string is kept as given, while the surplus 99% plays
    // no part in the widths.
    list_->SetColumnWidths(QStringLiteral("10%,20%,30%,40%,99%"));
    QCOMPARE(list_->ColumnWidths(), QStringLiteral("10%,20%,30%,40%,99%"));
    const int inner = list_->viewport()->width();
    QCOMPARE(list_->columnWidth(0), qRound(inner * 0.1));
    // The last column takes whatever is left after the first three, so the columns end exactly at
    // the viewport's right edge with no rounding gap.
    QCOMPARE(list_->columnWidth(3),
             inner - list_->columnWidth(0) - list_->columnWidth(1) - list_->columnWidth(2));

    // After a resize the percentages are applied again to the new inner width.
    list_->resize(800, 200);
    QCOMPARE(list_->columnWidth(3), qRound(list_->viewport()->width() * 0.4));

    // Rows that need a scroll bar narrow the inner width; the columns follow.
    addRows(40);
    // QTRY retries until the scroll bar shows, since it appears only once the layout has been
    // updated for the 40 rows.
    QTRY_VERIFY(list_->verticalScrollBar()->isVisible());
    QTRY_COMPARE(list_->columnViewportPosition(3) + list_->columnWidth(3),
                 list_->viewport()->width());
    QVERIFY(!list_->horizontalScrollBar()->isVisible());
}

void ListBoxTest::rowsKeepCellsTagsAndCheckboxes() {
    list_->AddRow({QStringLiteral("F1"), QStringLiteral("12")});
    // An empty initializer makes a row whose cells read back as null strings.
    list_->AddRow({});
    QCOMPARE(list_->RowCount(), 2);
    QCOMPARE(list_->LastAddedRowIndex(), 1);
    QCOMPARE(list_->CellTextAt(0, 1), QStringLiteral("12"));
    QCOMPARE(list_->CellTextAt(1, 3), QString());

    // A cell beyond the shown columns is stored and never shown.
    list_->SetCellTextAt(0, 11, QStringLiteral("-3.5"));
    QCOMPARE(list_->CellTextAt(0, 11), QStringLiteral("-3.5"));
    QCOMPARE(list_->ColumnCount(), 4);
    // The model still reports four columns, so the stored column-11 cell adds no view column.
    QCOMPARE(list_->model()->columnCount(), 4);

    list_->SetRowTagAt(1, QVariant::fromValue(Color::RGB(200, 210, 220)));
    QCOMPARE(list_->RowTagAt(1).value<Color>(), Color::RGB(200, 210, 220));
    // A row that never got a tag returns an invalid QVariant.
    QVERIFY(!list_->RowTagAt(0).isValid());

    list_->SetCellTypeAt(1, 2, DesktopListBox::CellTypes::CheckBox);
    QCOMPARE(list_->CellTypeAt(1, 2), DesktopListBox::CellTypes::CheckBox);
    QCOMPARE(list_->CellTypeAt(0, 2), DesktopListBox::CellTypes::Default);
    list_->SetCellCheckBoxStateAt(1, 2, DesktopListBox::CheckBoxStates::Checked);
    QCOMPARE(list_->CellCheckBoxStateAt(1, 2), DesktopListBox::CheckBoxStates::Checked);
    // A checkbox cell exposes its state through the model's CheckStateRole; an ordinary cell
    // returns no value for that role.
    QCOMPARE(list_->model()->index(1, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!list_->model()->index(0, 2).data(Qt::CheckStateRole).isValid());

    list_->SetColumnAlignmentAt(1, DesktopListBox::Alignments::Right);
    QCOMPARE(list_->ColumnAlignmentAt(1), DesktopListBox::Alignments::Right);
    QCOMPARE(list_->ColumnAlignmentAt(0), DesktopListBox::Alignments::Default);

    list_->RemoveRowAt(0);
    QCOMPARE(list_->RowCount(), 1);
    // Removing row 0 moves the checkbox cell of former row 1 up with its row.
    QCOMPARE(list_->CellTypeAt(0, 2), DesktopListBox::CellTypes::CheckBox);
    QCOMPARE(list_->LastAddedRowIndex(), 0);
    list_->RemoveAllRows();
    QCOMPARE(list_->RowCount(), 0);
    QCOMPARE(list_->LastAddedRowIndex(), -1);
}

void ListBoxTest::badRowsAndColumnsRaiseOutOfBounds() {
    addRows(2);
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->CellTextAt(2, 0));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->CellTextAt(-1, 0));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->CellTextAt(0, -1));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->SetCellTextAt(5, 1, {}));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->RowTagAt(2));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->RemoveRowAt(2));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->SetSelectedRowIndex(2));
    QVERIFY_THROWS_EXCEPTION(OutOfBoundsException, list_->EditCellAt(0, 11));
    QCOMPARE(list_->RowCount(), 2);
}

void ListBoxTest::selectionChangedFollowsEveryChangeOfTheSelectedRow() {
    addRows(4);
    QList<int> seen;
    // The handler records the selected index at the moment each SelectionChanged fires, so the
    // list of seen values shows both order and count of the events.
    list_->SelectionChanged = [&] { seen.append(list_->SelectedRowIndex()); };

    list_->SetSelectedRowIndex(2);
    list_->SetSelectedRowIndex(2);  // no change, no event
    QCOMPARE(seen, QList<int>({2}));
    list_->SetSelectedRowIndex(-1);
    QCOMPARE(seen, QList<int>({2, -1}));

    // A mouse click on row 3 fires the event just as a programmatic change does.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellPoint(3, 1));
    QCOMPARE(seen, QList<int>({2, -1, 3}));
    // Removing a row above moves the selected row up; removing it clears the selection.
    list_->RemoveRowAt(0);
    // Row 3 moves to 2 when row 0 goes, and that shift is reported as a change.
    QCOMPARE(seen, QList<int>({2, -1, 3, 2}));
    list_->RemoveRowAt(2);
    QCOMPARE(seen, QList<int>({2, -1, 3, 2, -1}));
    QCOMPARE(list_->SelectedRowIndex(), -1);

    list_->SetSelectedRowIndex(1);
    list_->RemoveAllRows();
    // Selecting row 1 adds 1; clearing all rows then reports -1.
    QCOMPARE(seen, QList<int>({2, -1, 3, 2, -1, 1, -1}));
    // Single selection: a second row replaces the first.
    addRows(3);
    list_->SetSelectedRowIndex(0);
    // A control-click does not extend the selection: row 2 replaces row 0 and exactly one row
    // stays selected.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, cellPoint(2, 0));
    QCOMPARE(list_->SelectedRowIndex(), 2);
    QCOMPARE(list_->selectionModel()->selectedRows().size(), 1);
}

void ListBoxTest::headerPressNeitherSortsNorSelects() {
    list_->AddRow({QStringLiteral("b")});
    list_->AddRow({QStringLiteral("a")});
    QStringList events;
    list_->MouseDown = [&](int x, int y) {
        // The y is in control coordinates, so a press in the header band reports y below
        // HeaderHeight(), written as 1.
        events.append(QStringLiteral("down %1 %2").arg(x).arg(y < list_->HeaderHeight()));
        return false;
    };
    list_->HeaderPressed = [&](int column) {
        events.append(QStringLiteral("header %1").arg(column));
        // The handler returning false would let the press go on, yet the rows "b","a" below stay
        // in their order and no row is selected.
        return false;  // even so: no sorting
    };
    QHeaderView* header = list_->horizontalHeader();
    QVERIFY(list_->HeaderHeight() > 0);
    QCOMPARE(header->height(), list_->HeaderHeight());
    const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    // The double click sends further presses; only the first two recorded events are checked.
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    // The x reaches MouseDown unchanged from the header's viewport position.
    QCOMPARE(events.first(), QStringLiteral("down %1 1").arg(at.x()));
    QCOMPARE(events.at(1), QStringLiteral("header 1"));
    QCOMPARE(list_->CellTextAt(0, 0), QStringLiteral("b"));
    QCOMPARE(list_->SelectedRowIndex(), -1);
    QVERIFY(list_->selectionModel()->selectedIndexes().isEmpty());

    // A press that MouseDown takes reaches nothing else.
    events.clear();
    // A MouseDown that returns true keeps HeaderPressed from running, so nothing is recorded.
    list_->MouseDown = [&](int, int) { return true; };
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(events.isEmpty());

    list_->SetHasHeader(false);
    QCOMPARE(list_->HeaderHeight(), 0);
}

void ListBoxTest::hitTestsUseControlCoordinates() {
    addRows(2);
    // Four 50-pixel columns span x 0 to 199: x 120 falls in column 2, x 250 and negative x in
    // none.
    list_->SetColumnWidths(QStringLiteral("50,50,50,50"));
    const int top = list_->HeaderHeight();
    QCOMPARE(list_->RowFromXY(10, top + 1), 0);
    // Rows are 30 high, so y top+31 is in row 1 and top+61 would be row 2, which does not exist.
    QCOMPARE(list_->RowFromXY(10, top + 31), 1);
    QCOMPARE(list_->RowFromXY(10, top - 1), -1);   // header band
    QCOMPARE(list_->RowFromXY(10, top + 61), -1);  // below the last row
    QCOMPARE(list_->ColumnFromXY(120, top + 1), 2);
    QCOMPARE(list_->ColumnFromXY(120, 2), 2);  // the header band has columns
    QCOMPARE(list_->ColumnFromXY(250, top + 1), -1);
    QCOMPARE(list_->ColumnFromXY(-3, top + 1), -1);
}

void ListBoxTest::mouseMoveReportsControlCoordinates() {
    addRows(1);
    QList<QPoint> moves;
    list_->MouseMove = [&](int x, int y) { moves.append(QPoint(x, y)); };
    const QPoint inCell(20, 10);
    QMouseEvent move(QEvent::MouseMove, inCell, list_->viewport()->mapToGlobal(inCell),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list_->viewport(), &move);
    QWidget* band = list_->horizontalHeader()->viewport();
    QMouseEvent overHeader(QEvent::MouseMove, QPointF(30, 4), band->mapToGlobal(QPointF(30, 4)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(band, &overHeader);
    // A viewport point is reported shifted down by HeaderHeight(), while a header point (30,4) is
    // reported as is, since the header band is at the top of the control.
    QCOMPARE(moves, QList<QPoint>({QPoint(20, 10 + list_->HeaderHeight()), QPoint(30, 4)}));
}

void ListBoxTest::tooltipShowsTheControlTextAndFollowsMoves() {
    addRows(2);
    list_->SetTooltip(QStringLiteral("Fx = 3 kN"));
    const QPoint at = cellPoint(0, 1);
    QHelpEvent help(QEvent::ToolTip, at, list_->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list_->viewport(), &help);
    // QTRY waits because the tooltip is shown through the event loop.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Fx = 3 kN"));

    // A move whose handler changes the text changes the tooltip on show, at once.
    list_->MouseMove = [&](int, int y) {
        // The y is in control coordinates: the move to row 1's center is expected to be above 60
        // and clears the text, while row 0's center keeps "Fy = 4 kN".
        list_->SetTooltip(y > 60 ? QString() : QStringLiteral("Fy = 4 kN"));
    };
    QMouseEvent move(QEvent::MouseMove, at, list_->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list_->viewport(), &move);
    QCOMPARE(QToolTip::text(), QStringLiteral("Fy = 4 kN"));
    const QPoint below = cellPoint(1, 1);
    QMouseEvent away(QEvent::MouseMove, below, list_->viewport()->mapToGlobal(below), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list_->viewport(), &away);
    // An empty tooltip text hides the visible tooltip.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void ListBoxTest::wheelUsedByTheHandlerDoesNotScroll() {
    addRows(30);
    QList<QList<int>> wheels;
    bool use = true;
    list_->MouseWheel = [&](int x, int y, int dx, int dy) {
        wheels.append({x, y, dx, dy});
        return use;
    };
    const QPoint at = cellPoint(1, 2);
    sendWheel(list_->viewport(), at, -120);
    // One wheel of -120 units reaches the handler as dy -1 with control coordinates; since the
    // handler returns true, the list does not scroll.
    QCOMPARE(wheels, QList<QList<int>>({{at.x(), at.y() + list_->HeaderHeight(), 0, -1}}));
    QCOMPARE(list_->verticalScrollBar()->value(), 0);

    // Half a step from a fine wheel is kept until the step is whole.
    sendWheel(list_->viewport(), at, 60);
    QCOMPARE(wheels.size(), 1);
    sendWheel(list_->viewport(), at, 60);
    QCOMPARE(wheels.last().at(3), 1);

    use = false;
    // With the handler declining, -240 is reported as two steps and the list scrolls by itself.
    sendWheel(list_->viewport(), at, -240);
    QCOMPARE(wheels.last().at(3), -2);
    QVERIFY(list_->verticalScrollBar()->value() > 0);
}

void ListBoxTest::manyRowsKeepTheDefaultHeight() {
    addRows(5000);
    QCOMPARE(list_->RowCount(), 5000);
    QCOMPARE(list_->rowHeight(4999), 30);
    // A fixed resize mode keeps every row at the default height without the header measuring 5000
    // rows.
    QCOMPARE(list_->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    list_->scrollToBottom();
    // Two pixels above the bottom of the scrolled control hits the last row.
    QCOMPARE(list_->RowFromXY(5, list_->height() - 2), 4999);
}

void ListBoxTest::paintHooksGetCellGraphicsAlsoBelowTheLastRow() {
    addRows(2);
    // Three fixed 100-pixel columns; the star takes the rest of the viewport, read back through
    // columnWidth(3).
    list_->SetColumnWidths(QStringLiteral("100,100,100,*"));
    QStringList backgrounds;
    QStringList texts;
    QFont seenFont;
    list_->PaintCellBackground = [&](Graphics& g, int row, int column) {
        backgrounds.append(
            QStringLiteral("%1,%2 %3x%4").arg(row).arg(column).arg(g.Width()).arg(g.Height()));
        seenFont = g.CurrentFont();
        return true;
    };
    list_->PaintCellText = [&](Graphics&, int row, int column, int, int) {
        texts.append(QStringLiteral("%1,%2").arg(row).arg(column));
        return true;
    };
    QFont font = list_->font();
    font.setPixelSize(17);
    list_->setFont(font);
    // grab() paints the widget at once, so the hooks run before the checks.
    list_->grab();
    QVERIFY(backgrounds.contains(QStringLiteral("0,0 100x30")));
    QVERIFY(backgrounds.contains(QStringLiteral("1,3 %1x30").arg(list_->columnWidth(3))));
    // The empty area below the rows is painted in rows of the default height.
    const int rowsShown = (list_->viewport()->height() + 29) / 30;
    QVERIFY(backgrounds.contains(QStringLiteral("2,0 100x30")));
    QVERIFY(backgrounds.contains(QStringLiteral("%1,2 100x30").arg(rowsShown - 1)));
    QVERIFY(!backgrounds.contains(QStringLiteral("%1,2 100x30").arg(rowsShown)));
    // Text is painted for real rows only.
    QCOMPARE(texts.size(), 8);
    QVERIFY(!texts.contains(QStringLiteral("2,0")));
    // The hook's graphics start with the list's font as set after the hooks were installed.
    QCOMPARE(seenFont.pixelSize(), 17);
}

void ListBoxTest::listPaintsNoSelectionOrFocusOfItsOwn() {
    addRows(3);
    list_->PaintCellBackground = [](Graphics& g, int row, int) {
        // The selected row 1 is painted green; any selection color or focus frame drawn by the
        // list would show in the corners checked below.
        g.DrawingColor = row == 1 ? Color::RGB(10, 200, 10) : Color::White();
        g.FillRectangle(0, 0, g.Width(), g.Height());
        return true;
    };
    list_->SetSelectedRowIndex(1);
    list_->setCurrentIndex(list_->model()->index(1, 2));
    list_->setFocus();
    const QImage image = list_->viewport()->grab().toImage();
    // Row 1, column 2 is both the selected row and the current index, where a focus frame would be
    // drawn.
    const QRect cell = list_->visualRect(list_->model()->index(1, 2));
    // Away from the text: exactly what the hook painted, in every corner of the cell.
    for (const QPoint p : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight(),
                           QPoint(cell.right() - 2, cell.center().y())}) {
        QCOMPARE(image.pixelColor(p), QColor(10, 200, 10));
    }
}

void ListBoxTest::cellsPaintedAgainLookTheSame() {
    addRows(3);
    list_->SetCellTypeAt(1, 2, DesktopListBox::CellTypes::CheckBox);
    list_->SetCellCheckBoxStateAt(1, 2, DesktopListBox::CheckBoxStates::Checked);
    list_->SetCellTextAt(2, 3, QStringLiteral("rechts"));
    list_->SetColumnAlignmentAt(3, DesktopListBox::Alignments::Right);
    list_->PaintCellBackground = [](Graphics& g, int row, int) {
        GraphicsKey key;
        // The key holds the name and the row parity, so rows of the same parity share one key.
        key << QStringLiteral("stripe") << static_cast<double>(row % 2);
        g.DrawGroup(key, QRectF(0, 0, g.Width(), g.Height()), [row](Graphics& c) {
            c.DrawingColor = row % 2 == 0 ? Color::RGB(234, 242, 248) : Color::White();
            c.FillRectangle(0, 0, c.Width(), c.Height());
            c.DrawingColor = Color::RGB(100, 100, 100);
            c.DrawRoundRectangle(2, 2, c.Width() - 4, c.Height() - 4, 10, 10);
        });
        return true;
    };
    // The first paints draw every cell; the later ones draw the cells from what was kept.
    const QImage first = list_->viewport()->grab().toImage();
    // Four more grabs must match the first image pixel for pixel.
    for (int paint = 0; paint < 4; ++paint) {
        QCOMPARE(list_->viewport()->grab().toImage(), first);
    }
    // A changed cell shows its new text.
    list_->SetCellTextAt(0, 1, QStringLiteral("neu"));
    // A changed cell's text must show up in the next paint, so the image differs.
    QVERIFY(list_->viewport()->grab().toImage() != first);
}

void ListBoxTest::declinedTextHookLeavesTheDefaultText() {
    list_->AddRow({QStringLiteral("\u2588\u2588\u2588\u2588")});
    bool draw = false;
    // Returning false declines the hook and the list paints its own text; returning true means the
    // hook painted, here nothing.
    list_->PaintCellText = [&](Graphics&, int, int, int, int) { return draw; };
    const QRect cell = list_->visualRect(list_->model()->index(0, 0));
    const auto darkPixels = [&] {
        const QImage image = list_->viewport()->grab(cell).toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels with lightness below 100 of 255 count as dark, which the cell's own text
                // gives and the plain background does not.
                dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            }
        }
        return dark;
    };
    // More than 20 dark pixels show the default text was drawn while the hook declined.
    QVERIFY(darkPixels() > 20);
    draw = true;
    QCOMPARE(darkPixels(), 0);
}

// QTEST_MAIN builds the application and runs every private slot in turn, each one between init and
// cleanup.
QTEST_MAIN(ListBoxTest)
#include "test_listbox.moc"

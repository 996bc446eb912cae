// Tests of how the force table is painted (stripes, tint, name and input boxes, repaints,
// long texts), of its selection mirror for the diagrams and of its tooltips.
#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <cmath>

#include "app/Formatting.h"
#include "platform/base/Color.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

// The force table's look, the selection mirror for the diagrams and the cell tooltips.
class CellPaintingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void rowsAreStripedWithLinesOnEvenRows_data();
    void rowsAreStripedWithLinesOnEvenRows();
    void selectionTintLiesUnderTheBoxes();
    void nameBoxTakesTheRowColour_data();
    void nameBoxTakesTheRowColour();
    void rowsBelowTheLastGetStripesOnly();
    void inputTextsAndNamesAreDrawnByHand();
    void otherTextsAreLeftToTheList();
    void theTableShowsTheLook();
    void theTableHasABorder();
    void aRecalculationRepaintsOnlyTheCellsThatChanged();
    void longTextsCostOnlyWhatTheCellShows();
    void selectionIsMirroredForTheDiagrams();
    void tooltipShowsTheCalculatedTextOfTheCell();

  private:
    QString fill(double x, double y, double w, double h, Color c) const;
    QString box(const char* call, double x, double y, double w, double h, Color c) const;

    WindowFixture* w_ = nullptr;
    DesktopListBox* list_ = nullptr;
    int paints_ = 0;
};

namespace {

constexpr Color kStripe = Color::RGB(234, 242, 248);
constexpr Color kLine = Color::RGB(196, 198, 204);
constexpr Color kTint = Color::RGB(0, 90, 180, 60);
constexpr Color kInputBox = Color::RGB(255, 255, 204);
constexpr Color kInputLine = Color::RGB(153, 153, 122);
constexpr Color kRowColour = Color::RGB(210, 230, 250);

QString color(Color c) {
    return RecordingGraphics::colorText(c);
}

// Numbers as the recording writes them.
QString num(double v) {
    return QString::number(v, 'g', 10);
}

QStringList stripe(int row, double w = 100, double h = 30) {
    if (row % 2 == 1) {
        return {QStringLiteral("FillRectangle(0,0,%1,%2) ").arg(w).arg(h) + color(Color::White())};
    }
    return {QStringLiteral("FillRectangle(0,0,%1,%2) ").arg(w).arg(h) + color(kStripe),
            QStringLiteral("DrawLine(0,0,%1,0) ").arg(w) + color(kLine),
            QStringLiteral("DrawLine(0,%2,%1,%2) ").arg(w).arg(h - 1) + color(kLine)};
}

}  // namespace

QString CellPaintingTest::fill(double x, double y, double w, double h, Color c) const {
    return QStringLiteral("FillRectangle(%1,%2,%3,%4) ").arg(x).arg(y).arg(w).arg(h) + color(c);
}

QString CellPaintingTest::box(const char* call, double x, double y, double w, double h,
                              Color c) const {
    return QStringLiteral("%1(%2,%3,%4,%5,10,10) ")
               .arg(QLatin1String(call), num(x), num(y), num(w), num(h)) +
           color(c);
}

void CellPaintingTest::init() {
    w_ = new WindowFixture;
    list_ = (*w_)->ListBox1();
    list_->SetColumnCount(11);
    list_->SetDefaultRowHeight(30);
    const QStringList rows[] = {{"F1", "10", "45"}, {"F2", "2.5", "123"}, {"F3", "7", "0"}};
    for (const QStringList& cells : rows) {
        list_->AddRow(cells);
        list_->SetRowTagAt(list_->LastAddedRowIndex(), QVariant::fromValue(kRowColour));
    }
    paints_ = 0;
    (*w_)->Canvas1()->Paint = [this](Graphics&, const std::vector<QRect>&) { ++paints_; };
    QApplication::processEvents();
    paints_ = 0;
}

void CellPaintingTest::cleanup() {
    delete w_;
    w_ = nullptr;
}

void CellPaintingTest::rowsAreStripedWithLinesOnEvenRows_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("row 0") << 0;
    QTest::newRow("row 1") << 1;
    QTest::newRow("row 2") << 2;
}

void CellPaintingTest::rowsAreStripedWithLinesOnEvenRows() {
    QFETCH(int, row);
    // Columns 3 to 8 get the stripe alone and leave text and checkbox to the list.
    for (int column = 3; column <= 8; ++column) {
        RecordingGraphics g(100, 30);
        QVERIFY((*w_)->ListBox1_PaintCellBackground(*list_, g, row, column));
        QCOMPARE(g.calls(), stripe(row));
    }
}

void CellPaintingTest::selectionTintLiesUnderTheBoxes() {
    list_->SetSelectedRowIndex(1);
    RecordingGraphics g(100, 30);
    QVERIFY((*w_)->ListBox1_PaintCellBackground(*list_, g, 1, 9));
    QCOMPARE(g.calls(),
             stripe(1) + QStringList({fill(0, 0, 100, 30, kTint),
                                      box("FillRoundRectangle", 2, 2, 96, 26, kInputBox),
                                      box("DrawRoundRectangle", 2, 2, 96, 26, kInputLine)}));
    // Another row: no tint.
    RecordingGraphics other(80, 24);
    (*w_)->ListBox1_PaintCellBackground(*list_, other, 2, 10);
    QCOMPARE(other.calls(),
             stripe(2, 80, 24) + QStringList({
                                     box("FillRoundRectangle", 2, 2, 76, 20, kInputBox),
                                     box("DrawRoundRectangle", 2, 2, 76, 20, kInputLine),
                                 }));
}

void CellPaintingTest::nameBoxTakesTheRowColour_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<Color>("expected");
    QTest::newRow("row colour") << 0 << QVariant::fromValue(Color::RGB(200, 220, 254))
                                << Color::RGB(200, 220, 254);
    QTest::newRow("no tag, even row") << 2 << QVariant() << Color::RGB(245, 248, 255);
    QTest::newRow("no tag, odd row") << 1 << QVariant() << Color::White();
    QTest::newRow("tag without a colour") << 1 << QVariant(16) << Color::White();
}

void CellPaintingTest::nameBoxTakesTheRowColour() {
    QFETCH(int, row);
    QFETCH(QVariant, tag);
    QFETCH(Color, expected);
    list_->SetRowTagAt(row, tag);
    list_->SetCellTextAt(row, 0, QStringLiteral("F12345"));
    RecordingGraphics g(100, 30);
    QVERIFY((*w_)->ListBox1_PaintCellBackground(*list_, g, row, 0));
    // The box grows with the name: 8 wider and higher than its measure, from (5, 5).
    const double w = g.TextWidth(QStringLiteral("F12345")) + 8;
    const double h = g.TextHeight() + 8;
    QCOMPARE(g.calls(),
             stripe(row) + QStringList({
                               box("FillRoundRectangle", 5, 5, w, h, expected),
                               box("DrawRoundRectangle", 5, 5, w, h, DarkerColor(expected, 0.5)),
                           }));
}

void CellPaintingTest::rowsBelowTheLastGetStripesOnly() {
    list_->SetSelectedRowIndex(2);
    for (int row : {3, 4}) {
        for (int column : {0, 1, 2, 9, 10}) {
            RecordingGraphics g(100, 30);
            QVERIFY((*w_)->ListBox1_PaintCellBackground(*list_, g, row, column));
            QCOMPARE(g.calls(), stripe(row));
        }
    }
}

void CellPaintingTest::inputTextsAndNamesAreDrawnByHand() {
    RecordingGraphics g(100, 30);
    QVERIFY((*w_)->ListBox1_PaintCellText(*list_, g, 1, 1, 3, 4));
    const double baseline = 0.5 * 30 + 0.5 * g.TextHeight() - 2;
    QCOMPARE(
        g.calls(),
        QStringList({QStringLiteral("DrawText(\"2.5\",%1,%2,0) ")
                         .arg(num(100 - g.StringWidth(QStringLiteral("2.5")) - 5), num(baseline)) +
                     color(Color::Black())}));

    RecordingGraphics name(100, 30);
    QVERIFY((*w_)->ListBox1_PaintCellText(*list_, name, 2, 0, 3, 4));
    QCOMPARE(name.calls(),
             QStringList({QStringLiteral("DrawText(\"F3\",5,%1,0) ").arg(num(baseline)) +
                          color(DarkerColor(kRowColour, 0.5))}));
    // The list's font stays as it came.
    QCOMPARE(name.FontSize, 0.0);
    QVERIFY(!name.Bold);
}

void CellPaintingTest::otherTextsAreLeftToTheList() {
    for (int column = 3; column <= 8; ++column) {
        RecordingGraphics g(100, 30);
        QVERIFY(!(*w_)->ListBox1_PaintCellText(*list_, g, 0, column, 3, 4));
        QVERIFY(g.calls().isEmpty());
    }
}

void CellPaintingTest::theTableShowsTheLook() {
    list_->SetColumnWidths(QStringLiteral("100,100,100,*"));
    const QImage image = list_->viewport()->grab().toImage();
    const auto at = [&](int row, int column, int x, int y) {
        const QRect cell = list_->visualRect(list_->model()->index(row, column));
        return image.pixelColor(cell.topLeft() + QPoint(x, y));
    };
    QCOMPARE(at(0, 4, 50, 10), kStripe.toQColor());
    QCOMPARE(at(1, 4, 50, 10), QColor(Qt::white));
    QCOMPARE(at(1, 1, 50, 4), kInputBox.toQColor());
    QCOMPARE(at(1, 1, 0, 0), QColor(Qt::white));
    // Below the last row the stripes go on: row 4 is striped.
    const int below = list_->rowViewportPosition(2) + 2 * 30 + 10;
    QCOMPARE(image.pixelColor(list_->columnViewportPosition(4) + 50, below), kStripe.toQColor());
}

void CellPaintingTest::theTableHasABorder() {
    QVERIFY(list_->HasBorder());
    QVERIFY(list_->frameWidth() > 0);
    // The frame lies around the header and the rows; its line differs from the cells.
    list_->resize(400, 200);
    const QImage image = list_->grab().toImage();
    QVERIFY(image.pixelColor(list_->width() / 2, list_->height() - 1) != kStripe.toQColor());
    QVERIFY(image.pixelColor(list_->width() / 2, list_->height() - 1) != QColor(Qt::white));
    // Rows and header keep their coordinates: the header band ends where the rows begin.
    QCOMPARE(list_->RowFromXY(50, list_->HeaderHeight()), 0);
    QCOMPARE(list_->RowFromXY(50, list_->HeaderHeight() - 1), -1);
}

// A move-mode tick turns one angle and recalculates: only the cells whose texts changed
// are painted again, unless the fitted column widths change.
void CellPaintingTest::aRecalculationRepaintsOnlyTheCellsThatChanged() {
    for (int i = 3; i < 12; ++i) {
        list_->AddRow(
            {QStringLiteral("F%1").arg(i + 1), QStringLiteral("10"), QStringLiteral("30")});
        list_->SetRowTagAt(i, QVariant::fromValue(kRowColour));
    }
    (*w_)->BerechneWerte();
    QVERIFY(QTest::qWaitForWindowExposed(&w_->window()));
    QTest::qWait(20);
    QSet<QPair<int, int>> painted;
    list_->PaintCellBackground = [this, &painted](Graphics& g, int row, int column) {
        painted.insert({row, column});
        return (*w_)->ListBox1_PaintCellBackground(*list_, g, row, column);
    };
    const auto tick = [&](int row, int column, const char* text) {
        QApplication::processEvents();
        painted.clear();
        list_->SetCellTextAt(row, column, QString::fromLatin1(text));
        (*w_)->BerechneWerte();
        QApplication::processEvents();
    };

    tick(4, 2, "30.3");  // same widths; the angle and the five computed cells change
    QSet<QPair<int, int>> expected;
    for (int column : {2, 4, 5, 6, 7, 8}) {
        expected.insert({4, column});
    }
    QCOMPARE(painted, expected);

    // Nothing changed: nothing is painted.
    tick(4, 2, "30.3");
    QVERIFY(painted.isEmpty());

    // A wider text widens its column: the columns move and the whole table is painted.
    tick(4, 1, "123456789.123");
    QTRY_VERIFY(painted.contains({0, 0}) && painted.contains({2, 10}));
}

// A text of a million digits costs what its cell can show: a right-aligned force draws
// only its end, where the whole text would have put it, a name only its start; on screen
// the cell looks as with any other text too long for it.
void CellPaintingTest::longTextsCostOnlyWhatTheCellShows() {
    const QString force = QString(1000000, u'1') + QStringLiteral("2345");
    list_->SetCellTextAt(0, 1, force);
    list_->SetCellTextAt(0, 0, QStringLiteral("F") + QString(1000000, u'7'));
    const auto drawn = [](const RecordingGraphics& g) {
        const QStringList texts = g.callsStartingWith(QStringLiteral("DrawText("));
        return texts.size() == 1 ? texts.first() : QString();
    };

    RecordingGraphics g(100, 30);
    QVERIFY((*w_)->ListBox1_PaintCellText(*list_, g, 0, 1, 0, 0));
    const QString call = drawn(g);
    const QString text = call.section(u'"', 1, 1);
    QVERIFY2(text.size() > 10 && text.size() < 1000, qPrintable(QString::number(text.size())));
    QVERIFY(text.endsWith(QStringLiteral("12345")));
    const double x = call.section(u'"', 2).section(u',', 1, 1).toDouble();
    QVERIFY(x < 0);
    QVERIFY(std::abs(x + g.StringWidth(text) - 95) < 0.01);

    RecordingGraphics name(100, 30);
    QVERIFY((*w_)->ListBox1_PaintCellText(*list_, name, 0, 0, 0, 0));
    const QString nameText = drawn(name).section(u'"', 1, 1);
    QVERIFY(nameText.startsWith(QStringLiteral("F777")) && nameText.size() < 1000);
    RecordingGraphics box(100, 30);
    QVERIFY((*w_)->ListBox1_PaintCellBackground(*list_, box, 0, 0));
    const QString fill = box.callsStartingWith(QStringLiteral("FillRoundRectangle(")).value(0);
    const double boxWidth = fill.section(u'(', 1).section(u',', 2, 2).toDouble();
    QVERIFY(boxWidth > 100 && boxWidth < 20000);

    // The same cell on screen as one whose shorter text also overflows it, with the same
    // end; also where the list draws the text itself (cos α).
    list_->SetCellTextAt(2, 1, QString(60, u'1') + QStringLiteral("2345"));
    list_->SetCellTextAt(0, 5, QString(1000000, u'3'));
    list_->SetCellTextAt(2, 5, QString(200, u'3'));
    list_->SetColumnWidths(QStringLiteral("60,60,60,60,60,60,60,60,60,60,60"));
    const QImage image = list_->viewport()->grab().toImage();
    for (int column : {1, 5}) {
        const QRect first = list_->visualRect(list_->model()->index(0, column));
        const QRect third = list_->visualRect(list_->model()->index(2, column));
        QCOMPARE(image.copy(first), image.copy(third));
    }
}

void CellPaintingTest::selectionIsMirroredForTheDiagrams() {
    list_->SetSelectedRowIndex(2);
    QCOMPARE((*w_)->Zeile, 2);
    QVERIFY((*w_)->ZeileMaus);
    QTRY_VERIFY(paints_ > 0);

    // The same row once more: nothing to do.
    QTest::qWait(20);
    paints_ = 0;
    (*w_)->ListBox1_SelectionChanged(*list_);
    QTest::qWait(20);
    QCOMPARE(paints_, 0);

    list_->SetSelectedRowIndex(-1);
    QCOMPARE((*w_)->Zeile, -1);
    QVERIFY(!(*w_)->ZeileMaus);
    QTRY_VERIFY(paints_ > 0);
}

void CellPaintingTest::tooltipShowsTheCalculatedTextOfTheCell() {
    (*w_)->tooltips.resize(2);
    (*w_)->tooltips[1][7] = QStringLiteral("Fx = F · cos α\n= 1.7678 kN");
    (*w_)->tooltips[1][4] = QStringLiteral("Referenzwinkel");
    const auto moveTo = [&](int row, int column) {
        QPoint p = list_->visualRect(list_->model()->index(row, column)).center();
        QMouseEvent move(QEvent::MouseMove, p, list_->viewport()->mapToGlobal(p), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list_->viewport(), &move);
        return list_->Tooltip();
    };
    QCOMPARE(moveTo(1, 7), QStringLiteral("Fx = F · cos α\n= 1.7678 kN"));
    QCOMPARE(moveTo(1, 2), QString());  // no entry for the column: cleared at once
    QCOMPARE(moveTo(1, 4), QStringLiteral("Referenzwinkel"));
    QCOMPARE(moveTo(2, 7), QString());  // a row that the calculation has not seen yet

    list_->SetTooltip(QStringLiteral("stale"));
    (*w_)->ListBox1_MouseMove(*list_, 20, 2);  // over the header
    QCOMPARE(list_->Tooltip(), QString());
    list_->SetTooltip(QStringLiteral("stale"));
    (*w_)->ListBox1_MouseMove(*list_, 20, list_->height() - 2);  // below the rows
    QCOMPARE(list_->Tooltip(), QString());
    QVERIFY(w_->services.debugLog.isEmpty());
}

VEKTRANO_TEST_MAIN(CellPaintingTest)
#include "test_cell_painting.moc"

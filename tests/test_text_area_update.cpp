// Tests of DesktopTextArea's line-by-line update of a long text: the changed lines, the text
// shown, place and undo kept, and which lines are repainted and laid out.
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/controls/DesktopTextArea.h"
#include "platform/controls/LineChanges.h"
#include "support/TestMain.h"

namespace {

// Builds count lines "Zeile 0" up to "Zeile count-1", each followed by mark and joined by '\n'
// with no newline after the last. For example, count 3 gives "Zeile 0\nZeile 1\nZeile 2", and
// count 0 gives an empty string.
QString numberedLines(int count, const QString& mark = QString()) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << QStringLiteral("Zeile %1%2").arg(i).arg(mark);
    }
    return lines.join(QLatin1Char('\n'));
}

// Collects what a widget repaints.
class PaintSpy : public QObject {
  public:
    // The filter starts recording as soon as the spy is built. A test must therefore build it only
    // after earlier paints are done, or those paints count too.
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

  protected:
    // Every paint region is added to painted. Returning false lets the paint still reach the
    // widget, so the spy only watches.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

}  // namespace

// A long text that follows the table is brought up to date line by line; whatever way
// it takes, the area then shows exactly the new text.
class TextAreaUpdateTest : public QObject {
    Q_OBJECT

  private slots:
    void changedLines_data();
    void changedLines();
    void areaShowsTheNewText_data();
    void areaShowsTheNewText();
    void replacedLinesKeepThePlaceAndAddNoUndo();
    void changedLineIsRepaintedAlone();
    void lineChangedOutOfViewIsLaidOutWhenShown();
};

void TextAreaUpdateTest::changedLines_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("changes");  // "first+count:text;…", "-" when no changes list
    // An empty expected string means an empty list of changes. That is not the same as "-", which
    // means ChangedLines returns no list at all.
    QTest::newRow("same") << "a\nb"
                          << "a\nb"
                          << "";
    QTest::newRow("one line") << "a\nb\nc"
                              << "a\nB\nc"
                              << "1+1:B";
    QTest::newRow("two runs") << "a\nb\nc\nd\ne"
                              << "A\nb\nC\nD\ne"
                              << "0+1:A;2+2:C\nD";
    QTest::newRow("last line") << "a\nb"
                               << "a\n"
                               << "1+1:";
    QTest::newRow("single line") << "x"
                                 << "y"
                                 << "0+1:y";
    // When the two texts have different line counts, ChangedLines gives no list. The last two rows
    // check this.
    QTest::newRow("more lines") << "a\nb"
                                << "a\nb\nc"
                                << "-";
    QTest::newRow("fewer lines") << "a\nb"
                                 << "a"
                                 << "-";
}

void TextAreaUpdateTest::changedLines() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, changes);
    // found is tested for presence before use, and *found is the list of runs, in line order.
    const auto found = ChangedLines(before, after);
    if (changes == QLatin1String("-")) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QStringList shown;
    for (const LineChange& c : *found) {
        shown << QStringLiteral("%1+%2:%3").arg(c.firstLine).arg(c.lineCount).arg(c.text);
    }
    QCOMPARE(shown.join(QLatin1Char(';')), changes);
}

// Rows cover the line-by-line path and the other kinds of update: changed line counts, empty
// texts, and a carriage return or U+2029 paragraph separator inside a line.
void TextAreaUpdateTest::areaShowsTheNewText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString many = numberedLines(300);
    QString someChanged = many;
    someChanged.replace(QStringLiteral("Zeile 17\n"), QStringLiteral("Zeile 17 → ↻\n"));
    someChanged.replace(QStringLiteral("Zeile 299"), QStringLiteral("Ende"));
    QTest::newRow("a few lines") << many << someChanged;
    QTest::newRow("every line") << many << numberedLines(300, QStringLiteral(" neu"));
    QTest::newRow("lines added") << many << numberedLines(310);
    QTest::newRow("lines dropped") << many << numberedLines(3);
    QTest::newRow("to empty") << many << QString();
    QTest::newRow("from empty") << QString() << many;
    QTest::newRow("a line emptied") << "a\nbcd\ne"
                                    << "a\n\ne";
    QTest::newRow("empty lines") << "a\n\n\nb"
                                 << "a\nx\n\nb";
    QTest::newRow("carriage return") << "a\nb"
                                     << "a\r\nc";
    QTest::newRow("paragraph separator") << "a\nb" << QStringLiteral("a\nc\u2029d");
}

// Text() must equal the new string exactly. The area's document must also match one filled in a
// single setPlainText call, in text and in block count, so an update made line by line builds the
// same blocks as a full load.
void TextAreaUpdateTest::areaShowsTheNewText() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    DesktopTextArea area;
    area.SetText(before);
    area.SetText(after);
    QCOMPARE(area.Text(), after);
    DesktopTextArea fresh;
    fresh.setPlainText(after);
    QCOMPARE(area.toPlainText(), fresh.toPlainText());
    QCOMPARE(area.document()->blockCount(), fresh.document()->blockCount());
}

void TextAreaUpdateTest::replacedLinesKeepThePlaceAndAddNoUndo() {
    DesktopTextArea area;
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QString text = numberedLines(400);
    area.SetText(text);
    QTRY_VERIFY(area.verticalScrollBar()->maximum() > 100);
    area.verticalScrollBar()->setValue(100);
    QString changed = text;
    changed.replace(QStringLiteral("Zeile 5\n"), QStringLiteral("Zeile fünf\n"));
    changed.replace(QStringLiteral("Zeile 350\n"), QStringLiteral("Zeile 350 geändert\n"));
    area.SetText(changed);
    QCOMPARE(area.verticalScrollBar()->value(), 100);
    QCOMPARE(area.toPlainText(), changed);
    QVERIFY(!area.document()->isUndoAvailable());
}

void TextAreaUpdateTest::changedLineIsRepaintedAlone() {
    DesktopTextArea area;
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QString text = numberedLines(100);
    area.SetText(text);
    QCoreApplication::processEvents();
    const PaintSpy spy(area.viewport());
    QString changed = text;
    changed.replace(QStringLiteral("Zeile 3\n"), QStringLiteral("Zeile 3 geändert\n"));
    changed.replace(QStringLiteral("Zeile 90\n"), QStringLiteral("nicht zu sehen\n"));
    area.SetText(changed);
    // The repaint may arrive later, so QTRY waits until something has been painted.
    QTRY_VERIFY(!spy.painted.isEmpty());
    QCOMPARE(area.toPlainText(), changed);
    // The changed line that shows, not the lines around it.
    QVERIFY(spy.painted.boundingRect().height() < area.viewport()->height() / 3);
}

// Both areas have the same size and are shown. area gets the long line through an update after its
// first text has been laid out, while fresh gets the changed text directly, which gives the layout
// to compare against.
void TextAreaUpdateTest::lineChangedOutOfViewIsLaidOutWhenShown() {
    const QString text = numberedLines(400);
    QString changed = text;
    // Far below the view, and too long for one line of the area.
    const QString longLine = QStringLiteral("lang ").repeated(40);
    changed.replace(QStringLiteral("Zeile 350\n"), longLine + QLatin1Char('\n'));
    DesktopTextArea area;
    DesktopTextArea fresh;
    for (DesktopTextArea* a : {&area, &fresh}) {
        a->resize(300, 200);
        a->show();
        QVERIFY(QTest::qWaitForWindowExposed(a));
    }
    area.SetText(text);
    QCoreApplication::processEvents();
    area.SetText(changed);
    fresh.SetText(changed);
    // Scrolled to it, it is laid out over several lines, as if the text had come whole.
    for (DesktopTextArea* a : {&area, &fresh}) {
        a->verticalScrollBar()->setValue(348);
        // repaint makes each area lay out the blocks that are now in view, including the long
        // line.
        a->repaint();
    }
    QCOMPARE(area.toPlainText(), changed);
    // Block numbers start at 0, so block 350 is the replaced line.
    QVERIFY(area.document()->findBlockByNumber(350).layout()->lineCount() > 1);
    // The document line count and the scroll range must match fresh, so the wrapped line is
    // counted once it is laid out.
    QCOMPARE(area.document()->lineCount(), fresh.document()->lineCount());
    QCOMPARE(area.verticalScrollBar()->maximum(), fresh.verticalScrollBar()->maximum());
}

VEKTRANO_TEST_MAIN(TextAreaUpdateTest)
#include "test_text_area_update.moc"

// The force table: its columns, adding, deleting and clearing forces, the row colours
// and the fitting of the column widths.

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "platform/base/FolderItem.h"
#include "platform/base/Text.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

namespace {

// Logged when a colour history is emptied. Tests look for it with contains, since other lines can
// share the log.
const QString kResetNotice =
    QStringLiteral("Die Sammlung wurde zurückgesetzt, da sie die maximale Grösse erreicht hat.");
// Logged once when none of the 100 candidates is far enough from the history.
const QString kWarning =
    QStringLiteral("Warnung: Eine ausreichend einzigartige Farbe konnte nicht gefunden werden.");

// Expected header of each of the 11 columns, in order. Each header is also the first text measured
// when a column's width is fitted.
const QStringList kHeaders{"Name",
                           "Kraft [kN]",
                           "Winkel [°]",
                           "Referenzwinkel verwenden",
                           "Referenzwinkel [°]",
                           "cos α",
                           "sin α",
                           "Fx [kN]",
                           "Fy [kN]",
                           "Position X",
                           "Position Y"};

// Texts of column 0 of every row, top to bottom; an empty table gives an empty list.
QStringList namesOf(const DesktopListBox& list) {
    QStringList names;
    for (int r = 0; r < list.RowCount(); ++r) {
        names.append(list.CellTextAt(r, 0));
    }
    return names;
}

// Makes the unit random source return the values in turn and count the draws.
class ScriptedUnit {
  public:
    // The lambda keeps this, so the object has to stay alive while the window draws. The index
    // wraps with modulo, so with three values the fourth draw gives the first again.
    explicit ScriptedUnit(std::vector<double> values) : values_(std::move(values)) {
        Services().randomUnit = [this] {
            const double v = values_[draws_ % values_.size()];
            ++draws_;
            return v;
        };
    }
    // Counts every draw, including those that wrapped round, so tests can tell how many candidates
    // were made at three draws each.
    std::size_t draws() const { return draws_; }

  private:
    std::vector<double> values_;
    std::size_t draws_ = 0;
};

// The unit value that the generator turns into the channel value c.
double unitFor(int channel) {
    // Each channel from 200 to 254 owns a slice 1/55 wide, starting at (c - 200) / 55. The +0.5
    // picks the middle of the slice, away from both edges: 210 gives 10.5 / 55, about 0.1909.
    return (channel - 200 + 0.5) / 55.0;
}

// Three units per colour, in red, green, blue order, one for each channel draw of a candidate.
std::vector<double> unitsFor(std::initializer_list<Color> colours) {
    std::vector<double> out;
    for (const Color& c : colours) {
        out.insert(out.end(), {unitFor(c.Red), unitFor(c.Green), unitFor(c.Blue)});
    }
    return out;
}

// The widths text the table should get: each column's widest text in the default font,
// truncated, plus 10, as a share of the sum.
QString expectedWidths(const QList<QStringList>& columns) {
    // Uses the default application font the table is measured in; another font would give other
    // widths.
    const QFontMetricsF metrics(QGuiApplication::font());
    std::vector<std::int64_t> widths;
    std::int64_t total = 0;
    for (const QStringList& texts : columns) {
        std::int64_t width = 0;
        for (const QString& t : texts) {
            // A text's width is its advance with the fraction cut off, plus 10 padding: an advance
            // of 37.8 gives 47. The maximum starts at 0, so an empty text list yields 0.
            width = std::max(
                width, static_cast<std::int64_t>(std::trunc(metrics.horizontalAdvance(t))) + 10);
        }
        widths.push_back(width);
        total += width;
    }
    QStringList shares;
    for (std::int64_t w : widths) {
        // Each width becomes its share of the total in percent with at most two decimals, so
        // widths 30, 45 and 25 give 30%,45%,25%.
        shares.append(Format(static_cast<double>(w) / static_cast<double>(total) * 100,
                             QStringLiteral("0.##")) +
                      QStringLiteral("%"));
    }
    return shares.join(u',');
}

}  // namespace

// Each slot builds its own WindowFixture, so no window, table or colour history carries over from
// one slot to the next.
class ForceTableTest : public QObject {
    Q_OBJECT

  private slots:
    void openingSetsUpTheColumns();
    void newForceRow();
    void newForceDrawsWholeNumbersWithinBounds();
    void namesCountTheRows();
    void deletingWithoutSelectionKeepsTheRows();
    void clearingResetsThePanButNotTheZoom();

    void firstColourIsTakenAtOnce();
    void colourDistance_data();
    void colourDistance();
    void crowdedHistoryWarnsAndTakesTheLastTry();
    void historyResetsAtFiftyEntries_data();
    void historyResetsAtFiftyEntries();
    void addingAndImportingKeepSeparateHistories();

    void widthsOfAnEmptyTableComeFromTheHeaders();
    void widestTextDecidesAndHiddenCellIsIgnored();
    void overlongTextsCountAsWideAsTheWidestTable();
    void everyFitFollowsTheTextsAsTheyAreNow();

    void reversal_data();
    void reversal();
};

void ForceTableTest::openingSetsUpTheColumns() {
    WindowFixture w;
    const DesktopListBox& list = *w->ListBox1();
    // The first column keeps the default alignment and the other ten are right-aligned; a freshly
    // opened window shows no message.
    QCOMPARE(list.ColumnCount(), 11);
    QCOMPARE(list.DefaultRowHeight(), 30);
    for (int c = 0; c < 11; ++c) {
        QCOMPARE(list.HeaderAt(c), kHeaders[c]);
        QCOMPARE(list.ColumnAlignmentAt(c),
                 c == 0 ? DesktopListBox::Alignments::Default : DesktopListBox::Alignments::Right);
    }
    QCOMPARE(list.RowCount(), 0);
    QCOMPARE(w.services.messages, QStringList());
}

void ForceTableTest::newForceRow() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    // A pan set before adding must survive the three new rows.
    w->OffsetX = 0.5;
    for (int i = 0; i < 3; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    QCOMPARE(namesOf(list), (QStringList{"F1", "F2", "F3"}));
    for (int r = 0; r < 3; ++r) {
        bool ok = false;
        // Force and angle cells must hold whole numbers, since toInt fails on any decimal text.
        const int force = list.CellTextAt(r, 1).toInt(&ok);
        QVERIFY(ok && force >= 10 && force <= 50);
        const int angle = list.CellTextAt(r, 2).toInt(&ok);
        QVERIFY(ok && angle >= 0 && angle <= 360);
        QCOMPARE(list.CellTypeAt(r, 3), DesktopListBox::CellTypes::CheckBox);
        QCOMPARE(list.CellCheckBoxStateAt(r, 3), DesktopListBox::CheckBoxStates::Unchecked);
        // c runs to 11, one past the last of the 11 columns, so the hidden twelfth cell must be
        // empty too, along with columns 3 to 10.
        for (int c = 3; c <= 11; ++c) {
            QCOMPARE(list.CellTextAt(r, c), QString());
        }
        const QVariant tag = list.RowTagAt(r);
        // The row tag carries the row's colour as a Color value.
        QVERIFY(tag.metaType() == QMetaType::fromType<Color>());
        const Color colour = tag.value<Color>();
        for (int channel : {colour.Red, colour.Green, colour.Blue}) {
            QVERIFY(channel >= 200 && channel <= 254);
        }
        // Alpha is 0 on every new row colour.
        QCOMPARE(colour.Alpha, 0);
    }
    QCOMPARE(w->OffsetX, 0.5);  // adding is no clearing
    QCOMPARE(w.services.messages, QStringList());
}

// The force comes from 10 to 50 and the angle from 0 to 360, both bounds reachable.
void ForceTableTest::newForceDrawsWholeNumbersWithinBounds() {
    WindowFixture w;
    QList<QPair<qint64, qint64>> draws;
    bool high = false;
    // The stub records every range asked for and returns its low bound for the first force and its
    // top bound for the second, so both ends must reach the cells unchanged.
    Services().randomInRange = [&](std::int64_t low, std::int64_t top) {
        draws.append({low, top});
        return high ? top : low;
    };
    w->ErstelleKraftEinwirkend();
    high = true;
    w->ErstelleKraftEinwirkend();
    const DesktopListBox& list = *w->ListBox1();
    // Force is drawn before angle, once each per new force.
    QCOMPARE(draws, (QList<QPair<qint64, qint64>>{{10, 50}, {0, 360}, {10, 50}, {0, 360}}));
    QCOMPARE(list.CellTextAt(0, 1), QStringLiteral("10"));
    QCOMPARE(list.CellTextAt(0, 2), QStringLiteral("0"));
    QCOMPARE(list.CellTextAt(1, 1), QStringLiteral("50"));
    QCOMPARE(list.CellTextAt(1, 2), QStringLiteral("360"));
}

void ForceTableTest::namesCountTheRows() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    for (int i = 0; i < 3; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    // With rows F1, F2 and F3, the middle row is selected for deletion.
    list.SetSelectedRowIndex(1);
    QCOMPARE(list.SelectedRowIndex(), 1);
    w->LöscheZeile();
    QCOMPARE(namesOf(list), (QStringList{"F1", "F3"}));
    w->ErstelleKraftEinwirkend();
    // The new name follows the row count, so two remaining rows give F3 again, duplicating the
    // existing F3.
    QCOMPARE(namesOf(list), (QStringList{"F1", "F3", "F3"}));
}

void ForceTableTest::deletingWithoutSelectionKeepsTheRows() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    for (int i = 0; i < 2; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    // Index -1 means no row is selected; deleting then removes nothing and shows no message.
    list.SetSelectedRowIndex(-1);
    QCOMPARE(list.SelectedRowIndex(), -1);
    w->LöscheZeile();
    QCOMPARE(namesOf(list), (QStringList{"F1", "F2"}));
    QCOMPARE(w.services.messages, QStringList());
}

void ForceTableTest::clearingResetsThePanButNotTheZoom() {
    WindowFixture w;
    for (int i = 0; i < 2; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    w->Zoom = 1.7;
    // A nonzero pan is present before clearing, so the zeros below prove a reset.
    QCOMPARE(w->OffsetX, 0.5);
    w->LöscheListbox();
    QCOMPARE(w->ListBox1()->RowCount(), 0);
    QCOMPARE(w->OffsetX, 0.0);
    QCOMPARE(w->OffsetY, 0.0);
    QCOMPARE(w->LastMouseX, 0.0);
    QCOMPARE(w->LastMouseY, 0.0);
    // The zoom of 1.7 set above survives the clear.
    QCOMPARE(w->Zoom, 1.7);
}

void ForceTableTest::firstColourIsTakenAtOnce() {
    WindowFixture w;
    // The second colour is never reached: against an empty history the first candidate is taken
    // after its three draws.
    const ScriptedUnit unit(unitsFor({Color::RGB(201, 230, 254), Color::RGB(250, 250, 250)}));
    std::vector<Color> history;
    const Color colour = w->GeneriereEinzigartigeFarbe(history);
    QCOMPARE(colour, Color::RGB(201, 230, 254));
    QCOMPARE(unit.draws(), std::size_t{3});
    QCOMPARE(history, std::vector<Color>{colour});
    QCOMPARE(w.services.debugLog, QStringList());
}

void ForceTableTest::colourDistance_data() {
    QTest::addColumn<Color>("stored");
    QTest::addColumn<Color>("candidate");
    QTest::addColumn<bool>("taken");
    // Distance is the sum of the channel differences. Here 33 + 33 + 33 = 99 falls short of 100,
    // while 34 + 33 + 33 = 100 in the next row is enough.
    QTest::newRow("99 apart") << Color::RGB(200, 200, 200) << Color::RGB(233, 233, 233) << false;
    QTest::newRow("100 apart") << Color::RGB(200, 200, 200) << Color::RGB(234, 233, 233) << true;
    // 54 + 54 + 0 = 108 counts as far enough; signed differences would cancel to 0.
    QTest::newRow("differences add up as magnitudes")
        << Color::RGB(200, 254, 227) << Color::RGB(254, 200, 227) << true;
    QTest::newRow("stored alpha plays no part")
        << Color::RGB(200, 200, 200, 255) << Color::RGB(234, 233, 233) << true;
}

// A candidate closer than 100 to a stored colour is drawn again; the second candidate
// here is far from everything.
void ForceTableTest::colourDistance() {
    QFETCH(Color, stored);
    QFETCH(Color, candidate);
    QFETCH(bool, taken);
    WindowFixture w;
    // The fallback is at least 100 from every stored colour in the table: 108 from (200, 200, 200)
    // and 135 from (200, 254, 227).
    const Color far = Color::RGB(254, 200, 254);
    const ScriptedUnit unit(unitsFor({candidate, far}));
    std::vector<Color> history{stored};
    const Color colour = w->GeneriereEinzigartigeFarbe(history);
    QCOMPARE(colour, taken ? candidate : far);
    // An accepted candidate costs 3 draws; a rejected one forces a second candidate, for 6 draws.
    QCOMPARE(unit.draws(), std::size_t{taken ? 3u : 6u});
    // The history holds the stored colour plus the chosen one, whichever it was.
    QCOMPARE(history.size(), std::size_t{2});
    QCOMPARE(w.services.debugLog, QStringList());
}

// Every pastel colour lies within 81 of (227, 227, 227): all 100 tries fail, the warning
// is logged and the 100th candidate is taken.
void ForceTableTest::crowdedHistoryWarnsAndTakesTheLastTry() {
    WindowFixture w;
    // 297 units make 99 candidates of (210, 210, 210), each 17 × 3 = 51 from the stored grey. The
    // last, (201, 202, 203), is 26 + 25 + 24 = 75 away, still too close, yet it is taken as the
    // 100th.
    std::vector<double> units(297, unitFor(210));
    const std::vector<double> last = unitsFor({Color::RGB(201, 202, 203)});
    units.insert(units.end(), last.begin(), last.end());
    const ScriptedUnit unit(units);
    std::vector<Color> history{Color::RGB(227, 227, 227)};
    const Color colour = w->GeneriereEinzigartigeFarbe(history);
    QCOMPARE(colour, Color::RGB(201, 202, 203));
    QCOMPARE(unit.draws(), std::size_t{300});
    // The warning is the only log line; no reset notice appears, since the history holds a single
    // entry.
    QCOMPARE(w.services.debugLog, QStringList{kWarning});
    // The fallback colour is still appended to the history.
    QCOMPARE(history.back(), colour);
}

void ForceTableTest::historyResetsAtFiftyEntries_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("reset");
    // Below 50 entries nothing is reset; at 50 or more the history is cleared.
    QTest::newRow("49") << 49 << false;
    QTest::newRow("50") << 50 << true;
    QTest::newRow("63") << 63 << true;
}

void ForceTableTest::historyResetsAtFiftyEntries() {
    QFETCH(int, entries);
    QFETCH(bool, reset);
    WindowFixture w;
    // Entries far from (254, 254, 254), so the one candidate is taken at once.
    std::vector<Color> history(static_cast<std::size_t>(entries), Color::RGB(200, 200, 200));
    // (254, 254, 254) is 54 × 3 = 162 from every entry.
    const ScriptedUnit unit(unitsFor({Color::RGB(254, 254, 254)}));
    w->GeneriereEinzigartigeFarbe(history);
    // A reset leaves only the new colour, so the clearing happens before the new entry is
    // appended.
    QCOMPARE(history.size(), std::size_t(reset ? 1 : entries + 1));
    QCOMPARE(w.services.debugLog.contains(kResetNotice), reset);
    QCOMPARE(unit.draws(), std::size_t{3});
}

// Each new force and each imported row put their colour twice into their own history, so
// each history is emptied every 25 of its own rows, whatever the other one does.
void ForceTableTest::addingAndImportingKeepSeparateHistories() {
    WindowFixture w;
    // The data folder comes from the VEKTRANO_TEST_DATA environment variable.
    const FolderItem oneRow(qEnvironmentVariable("VEKTRANO_TEST_DATA") +
                            QStringLiteral("/taskfiles/blank_line.csv"));
    QList<int> addResets;
    QList<int> importResets;
    int adds = 0;
    for (int imports = 0; imports < 60; ++imports) {
        // Two new forces for every imported row: a shared history would reset far sooner.
        for (int i = 0; i < 2; ++i, ++adds) {
            // Clearing the log before each action ties a reset notice to that action alone.
            w.services.debugLog.clear();
            w->ErstelleKraftEinwirkend();
            if (w.services.debugLog.contains(kResetNotice)) {
                addResets.append(adds);
            }
        }
        w.services.debugLog.clear();
        w->ImportiereCSVInListBox(*w->ListBox1(), &oneRow);
        if (w.services.debugLog.contains(kResetNotice)) {
            importResets.append(imports);
        }
    }
    QCOMPARE(w.services.messages, QStringList());
    // At 50 entries and two per row, 120 new forces give at least four resets and 60 imports at
    // least two.
    QVERIFY2(addResets.size() >= 4, qPrintable(QString::number(addResets.size())));
    QVERIFY2(importResets.size() >= 2, qPrintable(QString::number(importResets.size())));
    for (int i = 1; i < addResets.size(); ++i) {
        QCOMPARE(addResets[i] - addResets[i - 1], 25);
    }
    for (int i = 1; i < importResets.size(); ++i) {
        QCOMPARE(importResets[i] - importResets[i - 1], 25);
    }
}

void ForceTableTest::widthsOfAnEmptyTableComeFromTheHeaders() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    w->PasseSpaltenbreitenAn(list);
    // With no rows, only the headers are measured.
    const QStringList entries = list.ColumnWidths().split(u',');
    QCOMPARE(entries.size(), 11);
    const QRegularExpression share(QStringLiteral("^\\d+(\\.\\d{1,2})?%$"));
    double sum = 0;
    for (const QString& entry : entries) {
        QVERIFY2(share.match(entry).hasMatch(), qPrintable(entry));
        sum += entry.chopped(1).toDouble();
    }
    // Each of the 11 shares is rounded to two decimals, off by at most 0.005, so the sum may stray
    // up to 11 × 0.005 = 0.055 from 100.
    QVERIFY(std::abs(sum - 100) < 0.06);
    QList<QStringList> columns;
    for (const QString& header : kHeaders) {
        columns.append({header});
    }
    QCOMPARE(list.ColumnWidths(), expectedWidths(columns));
}

// A column is as wide as its widest text; the hidden twelfth cell never counts, and the
// list keeps eleven entries.
void ForceTableTest::widestTextDecidesAndHiddenCellIsIgnored() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    for (int i = 0; i < 3; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    const QString wide = QStringLiteral("123456789.123456789");
    list.SetCellTextAt(1, 1, wide);
    list.SetCellTextAt(2, 9, QStringLiteral("-42"));
    w->PasseSpaltenbreitenAn(list);
    const QString widths = list.ColumnWidths();

    QList<QStringList> columns;
    for (int c = 0; c < 11; ++c) {
        QStringList texts{kHeaders[c]};
        for (int r = 0; r < list.RowCount(); ++r) {
            texts.append(list.CellTextAt(r, c));
        }
        columns.append(texts);
    }
    QCOMPARE(widths, expectedWidths(columns));
    // The 19-character text in the force column must give it a larger share than the angle column.
    QVERIFY(widths.split(u',')[1].chopped(1).toDouble() >
            widths.split(u',')[2].chopped(1).toDouble());

    // Column 11 is the hidden twelfth cell; 500 W characters there leave every share as it was.
    list.SetCellTextAt(0, 11, QString(500, u'W'));
    w->PasseSpaltenbreitenAn(list);
    QCOMPARE(list.ColumnWidths(), widths);
}

// No table is wider than 32000 pixels, its window's largest width: a text wider than
// that counts as that wide, and only as much of it as a table can show is measured. A
// force of a million digits and one of five million fit alike, and the other columns
// keep their shares.
void ForceTableTest::overlongTextsCountAsWideAsTheWidestTable() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    for (int i = 0; i < 3; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    list.SetCellTextAt(1, 1, QString(1000000, u'8'));
    w->PasseSpaltenbreitenAn(list);
    const QString widths = list.ColumnWidths();
    // Five million digits give the same widths as one million, since both exceed the cap.
    list.SetCellTextAt(1, 1, QString(5000000, u'8'));
    w->PasseSpaltenbreitenAn(list);
    QCOMPARE(list.ColumnWidths(), widths);

    const QFontMetricsF metrics(QGuiApplication::font());
    std::vector<std::int64_t> columns;
    std::int64_t total = 0;
    for (int c = 0; c < 11; ++c) {
        // The force column is capped at 32000, plus the 10 padding every text gets.
        std::int64_t width = 32010;
        if (c != 1) {
            width =
                static_cast<std::int64_t>(std::trunc(metrics.horizontalAdvance(kHeaders[c]))) + 10;
            for (int r = 0; r < list.RowCount(); ++r) {
                width = std::max(width, static_cast<std::int64_t>(std::trunc(
                                            metrics.horizontalAdvance(list.CellTextAt(r, c)))) +
                                            10);
            }
        }
        columns.push_back(width);
        total += width;
    }
    QStringList shares;
    for (std::int64_t width : columns) {
        shares.append(Format(static_cast<double>(width) / static_cast<double>(total) * 100,
                             QStringLiteral("0.##")) +
                      QStringLiteral("%"));
    }
    // The other columns keep their measured widths, so only their shares shrink against the capped
    // force column.
    QCOMPARE(widths, shares.join(u','));
}

// Widths are kept from one fit to the next while texts stay; every changed text is
// measured again, a typed one once its edit has ended.
void ForceTableTest::everyFitFollowsTheTextsAsTheyAreNow() {
    WindowFixture w;
    DesktopListBox& list = *w->ListBox1();
    for (int i = 0; i < 3; ++i) {
        w->ErstelleKraftEinwirkend();
    }
    list.SetCellTextAt(0, 1, QStringLiteral("12"));
    // Fits the columns and returns the resulting widths text.
    const auto fitted = [&] {
        w->PasseSpaltenbreitenAn(list);
        return list.ColumnWidths();
    };
    // Rebuilds the expectation from the texts the cells hold now, header first.
    const auto expected = [&] {
        QList<QStringList> columns;
        for (int c = 0; c < 11; ++c) {
            QStringList texts{kHeaders[c]};
            for (int r = 0; r < list.RowCount(); ++r) {
                texts.append(list.CellTextAt(r, c));
            }
            columns.append(texts);
        }
        return expectedWidths(columns);
    };
    const QString narrow = fitted();
    QCOMPARE(narrow, expected());
    list.SetCellTextAt(0, 1, QStringLiteral("123456789012345678901234567890"));
    const QString wide = fitted();
    QCOMPARE(wide, expected());
    QVERIFY(wide != narrow);
    // Back to the short text, the widths return to the narrow ones; no earlier, wider fit is kept.
    list.SetCellTextAt(0, 1, QStringLiteral("12"));
    QCOMPARE(fitted(), narrow);

    // Text typed into a cell counts once the edit has ended with it.
    list.EditCellAt(2, 10);
    // EditCellAt opens a line edit as the active text control.
    auto* editor = dynamic_cast<QLineEdit*>(list.ActiveTextControl());
    QVERIFY(editor != nullptr);
    editor->setText(QStringLiteral("-98765432109876543210.5"));
    // While the editor is open its text has not reached the cell, so the fit is unchanged.
    QCOMPARE(fitted(), narrow);
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE retries while events run, so the committed text may arrive through the event
    // loop after Return.
    QTRY_COMPARE(list.CellTextAt(2, 10), QStringLiteral("-98765432109876543210.5"));
    QCOMPARE(fitted(), expected());
    QVERIFY(list.ColumnWidths() != narrow);
}

void ForceTableTest::reversal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reversed");
    QTest::newRow("three letters") << "abc"
                                   << "cba";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("umlauts") << "Kräfte"
                             << "etfärK";
    // Reversal works on whole characters: each surrogate pair keeps its two halves in order.
    QTest::newRow("characters beyond 16 bits stay whole")
        << QString::fromUtf16(u"a\U0001D405b\U0001F600")
        << QString::fromUtf16(u"\U0001F600b\U0001D405a");
}

void ForceTableTest::reversal() {
    QFETCH(QString, text);
    QFETCH(QString, reversed);
    WindowFixture w;
    QCOMPARE(w->lolStringRueckwaerts(text), reversed);
}

VEKTRANO_TEST_MAIN(ForceTableTest)
#include "test_force_table.moc"

// A force typed into the table but not yet accepted: the pictures, the tooltips and the
// solution text keep to the accepted values, and a press on the canvas, on the splitter
// bar or on a toolbar button first ends the edit as leaving the cell does.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"
#include "support/ForceRows.h"
#include "support/RecordingGraphics.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"

namespace {

// Where the press that should end the edit goes.
enum class PressOn { AngleDiagram, ForcePolygon, SplitterBar, SwitchButton, DecimalsMenu, Open };

// The shown main window with F1 = 10 kN at 0° and F2 = 20 kN at 90°, computed.
class Fixture {
  public:
    Fixture() : list(*w->ListBox1()), canvas(*w->Canvas1()) {
        w->show();
        QApplication::setActiveWindow(&w.window());
        if (!QTest::qWaitForWindowActive(&w.window())) {
            qWarning("main window not active");
        }
        FillForces(w.window(), {{"10", "0"}, {"20", "90"}});
        QApplication::processEvents();
    }

    QLineEdit* editor() const { return dynamic_cast<QLineEdit*>(list.ActiveTextControl()); }

    QPoint cellPoint(int row, int column) const {
        return list.visualRect(list.model()->index(row, column)).center();
    }

    // Opens the force of F1 with a click, which also picks its row.
    void openForce() {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellPoint(0, 1));
        QVERIFY(editor() != nullptr);
        QApplication::processEvents();
    }

    // Types over the text of the open force.
    void typeForce(const QString& keys) {
        for (const QChar ch : keys) {
            QTest::keyClick(editor(), ch.toLatin1());
        }
        QCOMPARE(editor()->text(), keys);
    }

    // Every drawing call of one paint of the canvas.
    QStringList paintCalls() {
        RecordingGraphics g(canvas.Width(), canvas.Height());
        w->Canvas1_Paint(canvas, g, {});
        return g.calls();
    }

    QToolButton* button(const std::shared_ptr<DesktopToolbarButton>& item) {
        return qobject_cast<QToolButton*>(w->Toolbar11()->widgetForAction(item->action()));
    }

    WindowFixture w;
    DesktopListBox& list;
    DesktopCanvas& canvas;
};

}  // namespace

class OpenEditTest : public QObject {
    Q_OBJECT

  private slots:
    void typedTextStaysOutOfPicturesAndResults();
    void pressElsewhereEndsTheEditFirst_data();
    void pressElsewhereEndsTheEditFirst();
};

void OpenEditTest::typedTextStaysOutOfPicturesAndResults() {
    Fixture f;
    f.openForce();
    f.w->LagePlan = true;
    const QStringList angleDiagram = f.paintCalls();
    const QImage shown = f.canvas.grab().toImage();
    f.w->LagePlan = false;
    const QStringList forcePolygon = f.paintCalls();
    const std::vector<Dictionary> tooltips = f.w->tooltips;
    const QString log = f.w->Log;

    f.typeForce(QStringLiteral("77"));
    // The cell keeps its accepted text, and both diagrams stay as they were.
    QCOMPARE(f.list.CellTextAt(0, 1), QStringLiteral("10"));
    QCOMPARE(f.paintCalls(), forcePolygon);
    f.w->LagePlan = true;
    QCOMPARE(f.paintCalls(), angleDiagram);
    QVERIFY(f.paintCalls().filter(QStringLiteral("F1 = 10 kN, 0°")).size() == 1);
    // The canvas as shown, too.
    QCOMPARE(f.canvas.grab().toImage(), shown);

    // A recalculation meanwhile (the wheel steps F2 to 21 kN) takes F1 as accepted.
    const QPoint at = f.cellPoint(1, 1);
    QWidget* viewport = f.list.viewport();
    QWheelEvent turn(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &turn);
    QCOMPARE(f.list.CellTextAt(1, 1), QStringLiteral("21"));
    QVERIFY(std::abs(f.w->ResultierendeKraft - std::hypot(10.0, 21.0)) < 1e-6);
    QVERIFY(!f.w->Log.contains(QStringLiteral("77")));
    QVERIFY(f.w->Log != log);
    QCOMPARE(f.w->tooltips.size(), tooltips.size());
    QCOMPARE(f.w->tooltips[0].at(7), tooltips[0].at(7));
    QCOMPARE(f.editor()->text(), QStringLiteral("77"));

    // Return accepts the typed force: now it is everywhere.
    QTest::keyClick(f.editor(), Qt::Key_Return);
    QTRY_VERIFY(std::abs(f.w->ResultierendeKraft - std::hypot(77.0, 21.0)) < 1e-6);
    QVERIFY(f.paintCalls().filter(QStringLiteral("F1 = 77 kN, 0°")).size() == 1);
}

void OpenEditTest::pressElsewhereEndsTheEditFirst_data() {
    QTest::addColumn<PressOn>("where");
    QTest::newRow("canvas, angle diagram") << PressOn::AngleDiagram;
    QTest::newRow("canvas, force polygon: the pan starts") << PressOn::ForcePolygon;
    QTest::newRow("splitter bar: the drag starts") << PressOn::SplitterBar;
    QTest::newRow("toolbar, diagram switch") << PressOn::SwitchButton;
    QTest::newRow("toolbar, decimal places menu") << PressOn::DecimalsMenu;
    QTest::newRow("toolbar, open (cancelled)") << PressOn::Open;
}

// The cell action runs first (recalculation and canvas refresh with the typed force),
// then the press's own command, which sees the edit ended.
void OpenEditTest::pressElsewhereEndsTheEditFirst() {
    QFETCH(PressOn, where);
    Fixture f;
    f.w->LagePlan = where != PressOn::ForcePolygon;
    Kelo_Splitter& bar = *f.w->Kelo_Splitter1();
    Toolbar1& toolbar = *f.w->Toolbar11();

    // What the press's own command changes, as a text.
    const auto commandState = [&] {
        return QStringLiteral("plan %1, mouse %2 %3, grab %4, decimals %5")
            .arg(f.w->LagePlan)
            .arg(f.w->LastMouseX)
            .arg(f.w->LastMouseY)
            .arg(bar.StartY())
            .arg(f.w->Dezimalstellen);
    };
    // At the first canvas refresh: the edit, the resultant and the command's state.
    struct AtRefresh {
        bool editing = false;
        double resultant = 0;
        QString command;
    };
    f.openForce();
    f.typeForce(QStringLiteral("77"));
    std::optional<AtRefresh> first;
    f.canvas.RefreshRequested = [&](bool) {
        if (!first) {
            first = AtRefresh{f.list.ActiveTextControl() != nullptr, f.w->ResultierendeKraft,
                              commandState()};
        }
    };
    const QString before = commandState();
    const double typedResultant = std::hypot(77.0, 20.0);

    const QPoint onCanvas(300, 200);
    const QPoint onBar(500, 6);
    switch (where) {
        case PressOn::AngleDiagram:
        case PressOn::ForcePolygon:
            QTest::mousePress(&f.canvas, Qt::LeftButton, {}, onCanvas);
            break;
        case PressOn::SplitterBar:
            QTest::mousePress(&bar, Qt::LeftButton, {}, onBar);
            break;
        case PressOn::SwitchButton:
            QTest::mouseClick(f.button(toolbar.ToolItemSwitch), Qt::LeftButton);
            break;
        case PressOn::DecimalsMenu: {
            // The press opens the menu with the edit already ended; the third entry is
            // chosen with the keyboard.
            bool menuSeen = false;
            QTimer::singleShot(50, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                menuSeen = menu != nullptr && f.list.ActiveTextControl() == nullptr &&
                           std::abs(f.w->ResultierendeKraft - typedResultant) < 1e-6;
                if (menu != nullptr) {
                    QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, Qt::Key_Return);
                }
            });
            QTest::mouseClick(f.button(toolbar.ToolItemDezimal), Qt::LeftButton);
            QTRY_COMPARE(f.w->Dezimalstellen, 2);
            QVERIFY(menuSeen);
            break;
        }
        case PressOn::Open:
            QTest::mouseClick(f.button(toolbar.ToolItemOeffnen), Qt::LeftButton);
            QCOMPARE(f.w.services.dialogFilters.size(), 1);
            break;
    }

    // The edit has ended with its text kept, at once, and the results follow it.
    QVERIFY(f.list.ActiveTextControl() == nullptr);
    QCOMPARE(f.list.CellTextAt(0, 1), QStringLiteral("77"));
    QVERIFY(std::abs(f.w->ResultierendeKraft - typedResultant) < 1e-6);
    if (f.w->LagePlan) {
        QCOMPARE(f.paintCalls().filter(QStringLiteral("F1 = 77 kN, 0°")).size(), 1);
    }
    QVERIFY(f.w->Log.contains(QStringLiteral("77")));
    // The cell action's refresh came before the command acted.
    QVERIFY(first.has_value());
    QVERIFY(!first->editing);
    QVERIFY(std::abs(first->resultant - typedResultant) < 1e-6);
    QCOMPARE(first->command, before);

    // Then the command itself.
    switch (where) {
        case PressOn::AngleDiagram:
        case PressOn::Open:
            QCOMPARE(commandState(), before);
            break;
        case PressOn::ForcePolygon: {
            QCOMPARE(f.w->LastMouseX, double(onCanvas.x()));
            const double offset = f.w->OffsetX;
            QTest::mouseMove(&f.canvas, onCanvas + QPoint(30, 0));
            QCOMPARE(f.w->OffsetX, offset + 30);
            QTest::mouseRelease(&f.canvas, Qt::LeftButton, {}, onCanvas + QPoint(30, 0));
            break;
        }
        case PressOn::SplitterBar: {
            QCOMPARE(bar.StartY(), onBar.y());
            const int top = bar.Top();
            QTest::mouseMove(&bar, onBar + QPoint(0, 20));
            QVERIFY(bar.Top() > top);
            QTest::mouseRelease(&bar, Qt::LeftButton, {}, onBar + QPoint(0, 20));
            break;
        }
        case PressOn::SwitchButton:
            QCOMPARE(f.w->LagePlan, false);
            break;
        case PressOn::DecimalsMenu:
            QCOMPARE(f.w->Dezimalstellen, 2);
            break;
    }
    QCOMPARE(f.list.CellTextAt(0, 1), QStringLiteral("77"));
}

VEKTRANO_TEST_MAIN(OpenEditTest)
#include "test_open_edit.moc"

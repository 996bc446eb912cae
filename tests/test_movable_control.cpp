// Tests of MovableControl: reading and writing the rectangle of every kind of control, and
// zero for other objects and for destroyed controls.
#include <QTest>
#include <memory>

#include "platform/base/Dictionary.h"
#include "platform/controls/ControlFamilies.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopToolbar.h"
#include "platform/controls/Timer.h"
#include "platform/drawing/Picture.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"
#include "splitter/MovableControl.h"
#include "support/TestMain.h"

namespace {

// Reads the object's own rectangle, whatever its family.
QRect ownRectangle(Object* item) {
    if (auto* rect = dynamic_cast<RectControl*>(item)) {
        return QRect(int(rect->Left()), int(rect->Top()), int(rect->Width()), int(rect->Height()));
    }
    if (auto* ui = dynamic_cast<DesktopUIControl*>(item)) {
        return QRect(ui->Left(), ui->Top(), ui->Width(), ui->Height());
    }
    auto* window = dynamic_cast<::Window*>(item);
    return QRect(int(window->Left()), int(window->Top()), int(window->Width()),
                 int(window->Height()));
}

QRect wrapped(const MovableControl& m) {
    return QRect(int(m.Left()), int(m.Top()), int(m.Width()), int(m.Height()));
}

}  // namespace

class MovableControlTest : public QObject {
    Q_OBJECT

  private slots:
    void reachesEveryFamily_data();
    void reachesEveryFamily();
    void otherObjectsReadZero_data();
    void otherObjectsReadZero();
    void valuesReachThePlatformUnchanged();
    void destroyedControlReadsZero();
    void toolbarIsReachedThroughItsWidget();
};

void MovableControlTest::reachesEveryFamily_data() {
    QTest::addColumn<std::shared_ptr<Object>>("item");
    QTest::newRow("list box") << std::shared_ptr<Object>(std::make_shared<DesktopListBox>());
    QTest::newRow("canvas") << std::shared_ptr<Object>(std::make_shared<DesktopCanvas>());
    QTest::newRow("splitter") << std::shared_ptr<Object>(std::make_shared<Kelo_Splitter>());
    QTest::newRow("rect control") << std::shared_ptr<Object>(std::make_shared<RectControl>());
    QTest::newRow("container control")
        << std::shared_ptr<Object>(std::make_shared<ContainerControl>());
}

// Writes through the wrapper land in the object's own members, and the wrapper reads
// what the object reports at that moment.
void MovableControlTest::reachesEveryFamily() {
    QFETCH(std::shared_ptr<Object>, item);
    MovableControl m = item.get();
    m.SetLeft(11);
    m.SetTop(22);
    m.SetWidth(33);
    m.SetHeight(44);
    QCOMPARE(ownRectangle(item.get()), QRect(11, 22, 33, 44));
    m.SetTop(-7);
    m.SetHeight(45);
    QCOMPARE(ownRectangle(item.get()), QRect(11, -7, 33, 45));
    QCOMPARE(wrapped(m), QRect(11, -7, 33, 45));
    if (auto* ui = dynamic_cast<DesktopUIControl*>(item.get())) {
        ui->SetLeft(5);
        QCOMPARE(m.Left(), 5);
        QCOMPARE(ui->widget()->geometry(), QRect(5, -7, 33, 45));
    }
}

void MovableControlTest::otherObjectsReadZero_data() {
    QTest::addColumn<std::shared_ptr<Object>>("item");
    QTest::newRow("picture") << std::shared_ptr<Object>(std::make_shared<Picture>(20, 10));
    QTest::newRow("dictionary") << std::shared_ptr<Object>(std::make_shared<Dictionary>());
    QTest::newRow("timer") << std::shared_ptr<Object>(std::make_shared<Timer>());
    QTest::newRow("plain object") << std::make_shared<Object>();
    QTest::newRow("nothing") << std::shared_ptr<Object>();
}

void MovableControlTest::otherObjectsReadZero() {
    QFETCH(std::shared_ptr<Object>, item);
    MovableControl m = item.get();
    QCOMPARE(wrapped(m), QRect(0, 0, 0, 0));
    m.SetLeft(3);
    m.SetTop(4);
    m.SetWidth(50);
    m.SetHeight(60);
    QCOMPARE(wrapped(m), QRect(0, 0, 0, 0));
    if (auto* picture = dynamic_cast<Picture*>(item.get())) {
        QCOMPARE(picture->Width(), 20);
        QCOMPARE(picture->Height(), 10);
    }
}

// The wrapper neither clamps nor checks: a negative size goes to the control, which
// keeps what it can hold.
void MovableControlTest::valuesReachThePlatformUnchanged() {
    RectControl rect;
    MovableControl r = &rect;
    r.SetHeight(-5);
    QCOMPARE(rect.Height(), -5);
    r.SetWidth(std::int64_t{1} << 40);
    QCOMPARE(r.Width(), std::int64_t{1} << 40);

    DesktopCanvas canvas;
    MovableControl c = &canvas;
    c.SetHeight(-5);
    QCOMPARE(c.Height(), 0);
    QCOMPARE(canvas.height(), 0);
    c.SetWidth(std::int64_t{1} << 40);  // beyond an int: the largest one the control holds
    QCOMPARE(canvas.Width(), std::numeric_limits<int>::max());
}

// Controls belong to their window; a wrapper outliving its control reads it as gone.
void MovableControlTest::destroyedControlReadsZero() {
    auto* canvas = new DesktopCanvas();
    canvas->SetHeight(40);
    MovableControl m = canvas;
    QCOMPARE(m.Height(), 40);
    QCOMPARE(m.Item(), static_cast<Object*>(canvas));
    delete canvas;
    QVERIFY(m.Item() == nullptr);
    QCOMPARE(m.Height(), 0);
    m.SetHeight(10);
    QCOMPARE(m.Height(), 0);
}

// The toolbar's rectangle is its widget's; writes move and resize it, never below 0.
void MovableControlTest::toolbarIsReachedThroughItsWidget() {
    DesktopToolbar bar;
    MovableControl m = &bar;
    m.SetLeft(3);
    m.SetTop(4);
    m.SetWidth(200);
    m.SetHeight(40);
    QCOMPARE(bar.geometry(), QRect(3, 4, 200, 40));
    QCOMPARE(wrapped(m), QRect(3, 4, 200, 40));
    m.SetHeight(-5);
    QCOMPARE(m.Height(), 0);
}

VEKTRANO_TEST_MAIN(MovableControlTest)
#include "test_movable_control.moc"

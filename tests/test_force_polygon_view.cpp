// The force polygon on the shown window: real wheel and mouse events over the canvas zoom
// and pan the picture, and switching to the angle diagram and back keeps both.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include "diagrams/ForcePolygonLayout.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "support/ForceRows.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"

namespace {

void sendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// A wheel turn of `angleY` eighths of a degree; positive: away from the user.
void sendWheel(QWidget* to, QPoint at, int angleY) {
    QWheelEvent event(QPointF(at), to->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angleY),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &event);
}

// The box around the red first force: its start dot and arrow.
QRect redBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

}  // namespace

class ForcePolygonViewTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void wheelZoomsThePicture();
    void dragPansThePicture();
    void switchingDiagramsKeepsZoomAndPan();

  private:
    QImage picture();
    PolygonLayout expectedLayout();
    void verifyRedForce(const QImage& image);

    WindowFixture* w_ = nullptr;
    DesktopCanvas* canvas_ = nullptr;
};

void ForcePolygonViewTest::init() {
    w_ = new WindowFixture;
    Vektrano& w = w_->window();
    canvas_ = w.Canvas1();
    AddForceRow(*w.ListBox1(), "20", "0");
    AddForceRow(*w.ListBox1(), "20", "90");
    w.BerechneWerte();
    w.OffsetX = 0;
    w.OffsetY = 0;
    w.LagePlan = false;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void ForcePolygonViewTest::cleanup() {
    delete w_;
    w_ = nullptr;
}

QImage ForcePolygonViewTest::picture() {
    QApplication::processEvents();
    return canvas_->grab().toImage();
}

PolygonLayout ForcePolygonViewTest::expectedLayout() {
    const Vektrano& w = w_->window();
    PolygonView view;
    view.width = canvas_->Width();
    view.height = canvas_->Height();
    view.zoom = w.Zoom;
    view.offsetX = w.OffsetX;
    view.offsetY = w.OffsetY;
    return LayOutForcePolygon({{20, 0}, {20, 90}}, view);
}

// The red force runs from the axis point to the right, the reference length long; foot
// dots in the row colour cover its start dot and its tip.
void ForcePolygonViewTest::verifyRedForce(const QImage& image) {
    const PolygonLayout layout = expectedLayout();
    const QRect red = redBox(image);
    QVERIFY2(!red.isEmpty(), "no red force");
    QVERIFY2(
        std::abs(red.left() - (layout.axisX + 2.5)) <= 2,
        qPrintable(QStringLiteral("red from x %1, axis at %2").arg(red.left()).arg(layout.axisX)));
    QVERIFY2(
        std::abs(red.center().y() - layout.axisY) <= 2,
        qPrintable(
            QStringLiteral("red at y %1, axis at %2").arg(red.center().y()).arg(layout.axisY)));
    QVERIFY2(std::abs((red.right() - layout.axisX) - layout.reference) <= 6,
             qPrintable(QStringLiteral("red %1 px long, reference %2")
                            .arg(red.right() - layout.axisX)
                            .arg(layout.reference)));
}

void ForcePolygonViewTest::wheelZoomsThePicture() {
    const QImage before = picture();
    verifyRedForce(before);
    const QPoint middle(canvas_->Width() / 2, canvas_->Height() / 2);
    sendWheel(canvas_, middle, 120);  // away from the user: larger
    sendWheel(canvas_, middle, 120);
    QCOMPARE(w_->window().Zoom, 0.6000000000000001);
    const QImage larger = picture();
    verifyRedForce(larger);
    QVERIFY(redBox(larger).width() > redBox(before).width() + 20);
    sendWheel(canvas_, middle, -120);
    sendWheel(canvas_, middle, -120);
    sendWheel(canvas_, middle, -120);
    const QImage smaller = picture();
    verifyRedForce(smaller);
    QVERIFY(redBox(smaller).width() < redBox(before).width());
}

void ForcePolygonViewTest::dragPansThePicture() {
    const QRect before = redBox(picture());
    sendMouse(canvas_, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseMove, QPoint(110, 50), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseMove, QPoint(130, 70), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseButtonRelease, QPoint(130, 70), Qt::NoButton);
    QCOMPARE(w_->window().OffsetX, 30.0);
    QCOMPARE(w_->window().OffsetY, 20.0);
    const QImage after = picture();
    verifyRedForce(after);
    // The chain reaches right of its start: it follows a drag to the right one and a half
    // times, and one going down once.
    QCOMPARE(redBox(after).left() - before.left(), 45);
    QCOMPARE(redBox(after).top() - before.top(), 20);
}

void ForcePolygonViewTest::switchingDiagramsKeepsZoomAndPan() {
    Vektrano& w = w_->window();
    sendWheel(canvas_, QPoint(50, 50), 120);
    sendMouse(canvas_, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseMove, QPoint(80, 60), Qt::LeftButton);
    sendMouse(canvas_, QEvent::MouseButtonRelease, QPoint(80, 60), Qt::NoButton);
    const QImage polygon = picture();

    w.LagePlan = true;
    canvas_->Refresh(false);
    QVERIFY(picture() != polygon);
    w.LagePlan = false;
    canvas_->Refresh(false);
    QCOMPARE(w.Zoom, 0.55);
    QCOMPARE(w.OffsetX, -20.0);
    QCOMPARE(w.OffsetY, 10.0);
    QCOMPARE(picture(), polygon);
}

VEKTRANO_TEST_MAIN(ForcePolygonViewTest)
#include "test_force_polygon_view.moc"

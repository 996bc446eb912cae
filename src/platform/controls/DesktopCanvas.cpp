// The canvas control: see DesktopCanvas.h.

#include "platform/controls/DesktopCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/base/EventGuard.h"
#include "platform/controls/EditEnding.h"
#include "platform/drawing/PainterGraphics.h"

DesktopCanvas::DesktopCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void DesktopCanvas::paintEvent(QPaintEvent* event) {
    if (!Paint) {
        return;
    }
    QPainter painter(this);
    PainterGraphics g(painter, width(), height(), font());
    std::vector<QRect> areas(event->region().begin(), event->region().end());
    Guarded("Canvas paint", [&] { Paint(g, areas); });
}

// A drag belongs to the button whose press was claimed: presses and releases of other
// buttons while it is held neither end nor restart it. A press after the drag's button
// was let go unseen (its release went elsewhere) starts afresh.
void DesktopCanvas::mousePressEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & dragButton_)) {
        event->accept();
        return;
    }
    EndOpenEdit(*this);
    const QPoint p = event->position().toPoint();
    dragging_ = MouseDown && Guarded("Canvas mouse down", [&] { return MouseDown(p.x(), p.y()); });
    dragButton_ = event->button();
    event->setAccepted(dragging_);
}

void DesktopCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & dragButton_) && MouseDrag) {
        const QPoint p = event->position().toPoint();
        Guarded("Canvas mouse drag", [&] { MouseDrag(p.x(), p.y()); });
    }
}

void DesktopCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != dragButton_) {
        return;
    }
    dragging_ = false;
    if (MouseUp) {
        const QPoint p = event->position().toPoint();
        Guarded("Canvas mouse up", [&] { MouseUp(p.x(), p.y()); });
    }
}

void DesktopCanvas::wheelEvent(QWheelEvent* event) {
    const QPoint steps = wheel_.take(*event);
    if (!MouseWheel || steps.isNull()) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    // WheelSteps counts turns away from the user as positive; a page scrolls the other way.
    const bool used = Guarded("Canvas mouse wheel",
                              [&] { return MouseWheel(p.x(), p.y(), steps.x(), -steps.y()); });
    event->setAccepted(used);
}

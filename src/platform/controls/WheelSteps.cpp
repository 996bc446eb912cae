// Wheel angles to whole steps: see WheelSteps.h.

#include "platform/controls/WheelSteps.h"

#include <QWheelEvent>

namespace {

int wholeSteps(int& pending) {
    const int steps = pending / 120;
    pending -= steps * 120;
    return steps;
}

}  // namespace

QPoint WheelSteps::take(const QWheelEvent& event) {
    const QPoint angle = event.angleDelta();
    // A change of direction drops what was collected the other way.
    if ((angle.x() > 0) != (pending_.x() > 0)) {
        pending_.setX(0);
    }
    if ((angle.y() > 0) != (pending_.y() > 0)) {
        pending_.setY(0);
    }
    pending_ += angle;
    int x = pending_.x();
    int y = pending_.y();
    const QPoint steps(wholeSteps(x), wholeSteps(y));
    pending_ = QPoint(x, y);
    return steps;
}

QPoint WheelSteps::takeFor(const QWheelEvent& event, bool keep) {
    if (keep) {
        return take(event);
    }
    pending_ = QPoint();
    const QPoint steps = take(event);
    pending_ = QPoint();
    return steps;
}

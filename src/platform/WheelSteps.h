#pragma once

#include <QPoint>

class QWheelEvent;

// Turns Qt's wheel angles (eighths of a degree) into whole wheel steps, positive when
// the wheel turns away from the user (or to the right). Fine-grained devices send small
// angles; they are added up until a step of 15 degrees is complete.
class WheelSteps {
  public:
    QPoint take(const QWheelEvent& event);

  private:
    QPoint pending_;
};

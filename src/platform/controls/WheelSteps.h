// WheelSteps: mouse wheel angles collected into whole steps for the controls.

#pragma once

#include <QPoint>

class QWheelEvent;

// Turns Qt's wheel angles (eighths of a degree) into whole wheel steps, positive when
// the wheel turns away from the user (or to the right). Fine-grained devices send small
// angles; they are added up until a step of 15 degrees is complete.
class WheelSteps {
  public:
    QPoint take(const QWheelEvent& event);
    // For a control that keeps partial turns only where its handler would use a whole step:
    // with keep, as take(); without, only the event's own whole steps count and what was
    // collected before is dropped, so that partial turns scrolled elsewhere never add up to a
    // step at a later point.
    QPoint takeFor(const QWheelEvent& event, bool keep);

  private:
    QPoint pending_;
};

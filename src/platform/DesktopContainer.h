#pragma once

#include <QCursor>
#include <functional>

#include "platform/DesktopCanvas.h"

// A control made from a class of the program's own: it paints itself, takes the mouse
// and tells when the pointer enters and leaves it.
class DesktopContainer : public DesktopCanvas {
  public:
    explicit DesktopContainer(QWidget* parent = nullptr) : DesktopCanvas(parent) {}

    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    void SetMouseCursor(const QCursor& cursor) { setCursor(cursor); }

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

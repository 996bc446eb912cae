// DesktopCanvas: the control that program code paints on, reporting mouse and wheel.

#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/controls/DesktopControl.h"
#include "platform/controls/WheelSteps.h"
#include "platform/drawing/Graphics.h"

// A drawing surface. Paint hands a Graphics for the whole canvas and the rectangles to
// repaint. MouseDown claims a press by returning true, after which moves with that button
// held arrive as MouseDrag and its release as MouseUp; other buttons pressed and released
// meanwhile are ignored. MouseWheel gets the pointer and the wheel turns in whole steps,
// as a page scrolls: positive deltaY when the wheel turns toward the user (the page would
// move down), negative when it turns away; it returns true when it used the event.
// A press first ends an edit open elsewhere in the window, as leaving it would (see
// EndOpenEdit): the canvas takes no focus.
class DesktopCanvas : public QWidget, public DesktopUIControl {
  public:
    explicit DesktopCanvas(QWidget* parent = nullptr);

    std::function<void(Graphics& g, const std::vector<QRect>& areas)> Paint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void(int x, int y)> MouseDrag;
    std::function<void(int x, int y)> MouseUp;
    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;

    QWidget* widget() override { return this; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool dragging_ = false;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    WheelSteps wheel_;
};

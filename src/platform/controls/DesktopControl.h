// The base classes of controls: DesktopControl (named, held by a window) and
// DesktopUIControl (a widget placed in the window's content area, with edge locks).

#pragma once

#include <QString>
#include <functional>

#include "platform/base/Object.h"

class QObject;
class QWidget;
class DesktopWindow;

// Anything a window holds under a name: visible controls, timers, the toolbar.
class DesktopControl : public Object {
  public:
    virtual ~DesktopControl() = default;

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    // The window that holds the control, or nothing before it was added to one.
    DesktopWindow* Window() const { return window_; }

    // Raised once, after the window has created all of its controls.
    std::function<void()> Opening;
    void RaiseOpening();

    virtual QObject* qobject() = 0;

  private:
    friend class DesktopWindow;
    QString name_;
    DesktopWindow* window_ = nullptr;
};

// A control with a place in the window: position, size, edge locks, enabled and
// visible state, tooltip and refresh.
//
// Locks tie an edge to the same edge of the window's content area. With both edges of
// a pair locked the control grows with the window; with only the far edge locked it
// moves with it.
class DesktopUIControl : public DesktopControl {
  public:
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);

    bool LockLeft() const { return lockLeft_; }
    bool LockTop() const { return lockTop_; }
    bool LockRight() const { return lockRight_; }
    bool LockBottom() const { return lockBottom_; }
    void SetLockLeft(bool on);
    void SetLockTop(bool on);
    void SetLockRight(bool on);
    void SetLockBottom(bool on);

    bool Enabled() const;
    void SetEnabled(bool on);
    bool Visible() const;
    void SetVisible(bool on);
    QString Tooltip() const;
    void SetTooltip(const QString& text);
    // Asks for a repaint: later when immediately is false, at once when true.
    void Refresh(bool immediately = false);
    // Raised by every Refresh before it asks for the repaint (lets tests see when).
    std::function<void(bool immediately)> RefreshRequested;

    virtual QWidget* widget() = 0;
    const QWidget* widget() const { return const_cast<DesktopUIControl*>(this)->widget(); }
    QObject* qobject() override;

    // Called with the content area's new size before any control follows it: a control
    // may place itself and others anew here, their margins still measured in the size
    // they were laid out in. Does nothing unless a control class overrides it.
    virtual void ContainerResizing(int containerWidth, int containerHeight);
    // Follows a new size of the content area that holds the control.
    void FollowContainer(int containerWidth, int containerHeight);

  private:
    void place();
    void rememberMargins();

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool lockLeft_ = true;
    bool lockTop_ = true;
    bool lockRight_ = false;
    bool lockBottom_ = false;
    int rightMargin_ = 0;
    int bottomMargin_ = 0;
    // The content area's size that the control last followed; -1 before it ever did.
    int followedWidth_ = -1;
    int followedHeight_ = -1;
    bool visible_ = true;
};

// DesktopContainer, a canvas with enter and exit events, pointer shapes and design-time
// settings, and the StandardCursor shapes.

#pragma once

#include <QCursor>
#include <functional>

#include "platform/base/Color.h"
#include "platform/controls/DesktopCanvas.h"

// The pointer shapes a control can ask for: the ordinary arrow, or the left-right or
// up-down resize arrow.
enum class StandardCursor { Ordinary, ArrowEastWest, ArrowNorthSouth };

// A control made from a class of the program's own: it paints itself, takes the mouse
// and tells when the pointer enters and leaves it.
class DesktopContainer : public DesktopCanvas {
  public:
    explicit DesktopContainer(QWidget* parent = nullptr) : DesktopCanvas(parent) {}

    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    void SetMouseCursor(const QCursor& cursor) { setCursor(cursor); }
    // The pointer's shape over the control; Ordinary leaves it to the window.
    StandardCursor MouseCursor() const { return mouseCursor_; }
    void SetMouseCursor(StandardCursor cursor);

    // Design-time settings. The background colour fills the control only while
    // HasBackgroundColor is on; AllowFocus lets it take the keyboard focus. Transparent,
    // AllowTabs and TabIndex are kept for the class's own use.
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const ColorGroup& color);
    bool HasBackgroundColor() const { return autoFillBackground(); }
    void SetHasBackgroundColor(bool on) { setAutoFillBackground(on); }
    bool AllowFocus() const { return focusPolicy() != Qt::NoFocus; }
    void SetAllowFocus(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
    bool AllowTabs() const { return allowTabs_; }
    void SetAllowTabs(bool on) { allowTabs_ = on; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    StandardCursor mouseCursor_ = StandardCursor::Ordinary;
    Color backgroundColor_ = Color::White();
    bool allowTabs_ = true;
    bool transparent_ = false;
    int tabIndex_ = 0;
};

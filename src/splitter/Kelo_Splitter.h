// Kelo_Splitter, the bar that shares space between the controls on its two sides; defined in
// Kelo_Splitter.cpp, SplitterAttach.cpp, SplitterDrag.cpp and SplitterPainting.cpp.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/DesktopContainer.h"
#include "splitter/MovableControl.h"

class Graphics;
class Picture;

// A thin bar between two groups of a window's controls. The controls registered before
// it (above a horizontal bar, left of a vertical one) grow when it is dragged away from
// them; those after it move and shrink by the same amount. The bar is horizontal when
// it is wider than high and vertical when it is higher than wide; a square bar moves
// nothing.
class Kelo_Splitter : public DesktopContainer {
  public:
    Kelo_Splitter();
    ~Kelo_Splitter() override;

    // Centred on the picture that DrawControl composes; nothing is drawn when empty.
    std::shared_ptr<Picture> DragImage;
    // The size along the drag axis at or below which a control on the after (before)
    // side stops the bar from moving towards it.
    std::int64_t MinAfter = 100;
    std::int64_t MinBefore = 100;

    // Events for whoever places the bar. Paint draws on the picture that DrawControl
    // composes; SplitterMoved follows every drag step that was not refused.
    std::function<void(Graphics& g)> Paint;
    std::function<void()> SplitterMoved;

    // Registers any control or container on the after (before) side and raises that
    // side's minimum to minimumSize when it is larger. Raises
    // UnsupportedOperationException, before anything changes, for anything else.
    virtual void AddControlAfter(Object* control, std::int64_t minimumSize);
    virtual void AddControlBefore(Object* control, std::int64_t minimumSize);

    const std::vector<MovableControl>& AfterControls() const { return afterControls_; }
    const std::vector<MovableControl>& BeforeControls() const { return beforeControls_; }
    // Where the bar was last pressed, in its own coordinates.
    std::int64_t StartX() const { return startX_; }
    std::int64_t StartY() const { return startY_; }

    // Handlers of the container's own events.
    virtual bool Event_MouseDown(std::int64_t x, std::int64_t y);
    virtual void Event_MouseDrag(std::int64_t x, std::int64_t y);
    virtual void Event_MouseEnter();
    virtual void Event_MouseExit();
    virtual void Event_Paint(Graphics& g, const std::vector<QRect>& areas);

    // A content area too short (narrow) for the bar where it is moves the bar and the
    // controls after it back by as much as the bar lies outside, as a drag would.
    void ContainerResizing(int containerWidth, int containerHeight) override;

  protected:
    virtual void _LinkCC() {}
    // The class's own design-time settings; the placing window's settings follow.
    virtual void Layout();
    virtual void CreateControls() {}

  private:
    friend struct Kelo_SplitterTestAccess;

    bool IsEventImplemented(const QString& eventName) const;
    bool CheckControlObject(Object* item) const;
    void DrawControl(Graphics* g);

    std::int64_t boundedStep(std::int64_t step, bool vertical) const;
    void moveBy(std::int64_t step, bool vertical);

    std::vector<MovableControl> afterControls_;
    std::vector<MovableControl> beforeControls_;
    std::int64_t startX_ = 0;
    std::int64_t startY_ = 0;
};

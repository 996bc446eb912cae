// The splitter bar's construction, its own layout settings and the events it handles
// (class in Kelo_Splitter.h).
#include "splitter/Kelo_Splitter.h"

#include "platform/drawing/Picture.h"

Kelo_Splitter::Kelo_Splitter() {
    // The container's own events are handled by the class and not passed on.
    DesktopCanvas::Paint = [this](Graphics& g, const std::vector<QRect>& areas) {
        Event_Paint(g, areas);
    };
    MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    MouseDrag = [this](int x, int y) { Event_MouseDrag(x, y); };
    MouseEnter = [this] { Event_MouseEnter(); };
    MouseExit = [this] { Event_MouseExit(); };
    _LinkCC();
    Layout();
    CreateControls();
}

Kelo_Splitter::~Kelo_Splitter() {
    afterControls_.clear();
    beforeControls_.clear();
    DragImage.reset();
}

void Kelo_Splitter::Layout() {
    SetBackgroundColor(ColorGroup(Color::RGB(255, 255, 255)));
    SetWidth(300);
    SetHeight(300);
    SetLeft(0);
    SetTop(0);
    SetLockLeft(true);
    SetLockTop(true);
    SetLockRight(false);
    SetLockBottom(false);
    SetTabIndex(0);
    SetEnabled(true);
    SetTooltip(QString());
    // Visible stays as the control starts, visible: showing a bar that has no window
    // yet would open it as a window of its own. The window shows it when it adds it.
    SetHasBackgroundColor(false);
    SetAllowFocus(false);
    SetAllowTabs(true);
    SetTransparent(true);
}

bool Kelo_Splitter::IsEventImplemented(const QString& eventName) const {
    if (eventName == QLatin1String("Opening")) {
        return static_cast<bool>(Opening);
    }
    if (eventName == QLatin1String("Paint")) {
        return static_cast<bool>(Paint);
    }
    if (eventName == QLatin1String("SplitterMoved")) {
        return static_cast<bool>(SplitterMoved);
    }
    return false;
}

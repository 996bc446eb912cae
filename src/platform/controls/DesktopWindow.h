// DesktopWindow, the top-level window with named controls, and ImplicitInstance for
// windows that exist once.

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Errors.h"
#include "platform/controls/DesktopControl.h"

class DesktopMenuBar;
class DesktopToolbar;

// A top-level window in the toolkit's terms. Its size is the size of its content area
// (menu bar and toolbar lie outside it). Controls are entered under a name, placed by
// Left/Top/Width/Height and follow the content area's size through their locks.
//
// Construction runs in this order: Layout(), CreateControls(), the Opening event of each
// control in creation order, Event_Opening(), then the window is shown when Visible.
class DesktopWindow : public QMainWindow {
  public:
    DesktopWindow();
    ~DesktopWindow() override;

    // Builds the window: the construction hooks, the opening events, showing.
    void Construct();

    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title) { setWindowTitle(title); }

    int Width() const { return contentWidth_; }
    int Height() const { return contentHeight_; }
    void SetWidth(int width);
    void SetHeight(int height);
    int MinimumWidth() const;
    int MinimumHeight() const;
    int MaximumWidth() const;
    int MaximumHeight() const;
    void SetMinimumWidth(int width);
    void SetMinimumHeight(int height);
    void SetMaximumWidth(int width);
    void SetMaximumHeight(int height);
    // The content area's position on the screen.
    int Left() const;
    int Top() const;

    void SetBackgroundColor(const ColorGroup& color);
    void SetHasBackgroundColor(bool on);
    void SetResizeable(bool on);
    void SetHasCloseButton(bool on);
    void SetHasMaximizeButton(bool on);
    void SetHasMinimizeButton(bool on);
    // 0 as given, 1 centred on the main screen, 2 centred on the main screen (document
    // placement); the window is centred whenever the value is not 0.
    void SetDefaultLocation(int location) { defaultLocation_ = location; }
    bool Visible() const { return visibleWanted_; }
    void SetVisible(bool on);

    DesktopMenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(DesktopMenuBar* bar);

    void Show();
    void Refresh(bool immediately = false);

    void AddControl(const QString& name, DesktopControl* control);
    // The control entered under the name; raises NilObjectException when there is none.
    DesktopControl* ControlByName(const QString& name) const;
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    DesktopControl* ControlAt(int index) const;

    // The control entered under the name, cast to T; raises NilObjectException for an
    // unknown name and IllegalCastException for a control of another class.
    template <class T>
    T* ControlAs(const QString& name) const {
        DesktopControl* control = ControlByName(name);
        if (auto* typed = dynamic_cast<T*>(control)) {
            return typed;
        }
        throw IllegalCastException(QStringLiteral("Control %1 has another class").arg(name));
    }

    // Every open window of the program, in the order they were made.
    static const std::vector<DesktopWindow*>& Windows();

    // True once the window has begun to close; a closed window is never shown again.
    bool IsClosed() const { return closing_; }

  protected:
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Opening() {}
    virtual void Event_Closing() {}

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applyContentSize();
    void rebuildMenuBar();

    QWidget* content_;
    std::vector<DesktopControl*> controls_;
    DesktopMenuBar* menuBar_ = nullptr;
    int contentWidth_ = 300;
    int contentHeight_ = 300;
    int defaultLocation_ = 0;
    bool visibleWanted_ = true;
    bool constructed_ = false;  // construction has begun
    bool built_ = false;        // construction has ended
    bool closing_ = false;
    bool applying_ = false;
};

// The one window of class W, kept in slot: made and built when there is none (or, with
// replaceClosed, when the last one has begun to close), the same window otherwise. The
// window is registered before it is built, so code running while it is built reaches it
// instead of making another.
template <class W>
W& ImplicitInstance(QPointer<W>& slot, bool replaceClosed) {
    if (slot.isNull() || (replaceClosed && slot->IsClosed())) {
        auto* made = new W();
        slot = made;
        try {
            made->Construct();
        } catch (...) {
            slot.clear();
            delete made;
            throw;
        }
    }
    return *slot;
}

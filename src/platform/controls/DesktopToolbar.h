// DesktopToolbar: a window's toolbar of DesktopToolbarItem buttons, with its Pressed and
// MenuItemSelected events.

#pragma once

#include <QByteArray>
#include <QToolBar>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/DesktopControl.h"
#include "platform/controls/DesktopToolbarButton.h"
#include "platform/drawing/KeptPicture.h"

class DesktopMenuItem;

// The window's toolbar. A window shows the toolbar it is given above its content area,
// each button with its caption under its icon.
//
// Pressing a push button raises Pressed with the button (the object that was added);
// choosing an entry of a drop-down button's menu raises MenuItemSelected with the button
// and the entry. The toolbar's Opening event comes with the window's other controls.
// A press on a button, and every Pressed and MenuItemSelected, first ends an edit open
// elsewhere in the window, as leaving it would (see EndOpenEdit).
class DesktopToolbar : public QToolBar, public DesktopControl {
  public:
    explicit DesktopToolbar(QWidget* parent = nullptr);
    ~DesktopToolbar() override;
    QObject* qobject() override { return this; }

    // Appends the item at the end of the bar. Raises NilObjectException for no item and
    // UnsupportedOperationException for an item that is on a bar already.
    virtual void AddButton(std::shared_ptr<DesktopToolbarItem> item);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    // The item at the index, in the order added; OutOfBoundsException outside the range.
    DesktopToolbarItem* ItemAt(int index) const;

    // A button was pressed; a drop-down menu's item was chosen.
    std::function<void(DesktopToolbarItem& item)> Pressed;
    std::function<void(DesktopToolbarItem& item, DesktopMenuItem& choice)> MenuItemSelected;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The style draws the bar's edge lines through the raster engine's thread pool, which
    // costs more than all the rest of the bar: while the bar looks the same, what it
    // painted is drawn again. (The buttons are widgets of their own.)
    void paintEvent(QPaintEvent* event) override;

  private:
    friend class DesktopToolbarItem;
    friend class DesktopToolbarButton;

    QAction* makeAction(DesktopToolbarItem& item);
    void placed(DesktopToolbarItem& item);
    void itemChanged(DesktopToolbarItem& item);
    void restyle(DesktopToolbarItem& item);
    void raisePressed(DesktopToolbarItem& item);
    void raiseMenuItemSelected(DesktopToolbarItem& item, DesktopMenuItem& choice);
    DesktopToolbarItem* itemOf(const QAction* action) const;

    std::vector<std::shared_ptr<DesktopToolbarItem>> items_;
    QByteArray paintedFor_;  // what the bar's kept painting depends on
    KeptPicture painted_;
};

// The items of a toolbar: DesktopToolbarItem and DesktopToolbarButton (push button,
// drop-down, separator, space).

#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <memory>

class DesktopMenuItem;
class DesktopToolbar;
class Picture;

// An item of a toolbar: a name to find it by, a caption shown under its icon, the
// enabled state and a tooltip (an empty one shows none). Changes show at once on the bar
// that holds the item.
class DesktopToolbarItem {
  public:
    DesktopToolbarItem() = default;
    virtual ~DesktopToolbarItem();
    DesktopToolbarItem(const DesktopToolbarItem&) = delete;
    DesktopToolbarItem& operator=(const DesktopToolbarItem&) = delete;

    const QString& Name() const { return name_; }
    void SetName(const QString& name);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    const QString& Tooltip() const { return tooltip_; }
    void SetTooltip(const QString& text);

    // The bar that shows the item, or nothing before it was added to one.
    DesktopToolbar* Toolbar() const;
    // The action that stands for the item on its bar, or nothing.
    QAction* action() const { return action_.data(); }

  protected:
    // Shows the item's current settings on its bar.
    void changed();

  private:
    friend class DesktopToolbar;
    QString name_;
    QString caption_;
    bool enabled_ = true;
    QString tooltip_;
    QPointer<DesktopToolbar> toolbar_;
    QPointer<QAction> action_;
};

// A toolbar button. Its style decides what it is on the bar:
//   PushButton (0)     pressing it raises the bar's Pressed event with the button;
//   Separator (1)      a dividing line;
//   DropDown (3)       a button that opens its Menu; choosing an entry raises the bar's
//                      MenuItemSelected event with the button and the entry;
//   Space (5)          a fixed blank gap;
//   FlexibleSpace (6)  a blank gap that takes up the bar's free width.
// Other values act as push buttons. The style counts from the moment the button is
// added to a bar; changing it later rebuilds the button in its place.
//
// The button owns its menu. Assigning a menu replaces the one before; the old menu is
// kept, silent, until the next replacement, so a menu may be replaced while one of its
// own entries is being chosen.
class DesktopToolbarButton : public DesktopToolbarItem {
  public:
    enum ButtonStyles { PushButton = 0, Separator = 1, DropDown = 3, Space = 5, FlexibleSpace = 6 };

    DesktopToolbarButton();
    ~DesktopToolbarButton() override;

    int ButtonStyle() const { return style_; }
    void SetButtonStyle(int style);
    const std::shared_ptr<Picture>& Icon() const { return icon_; }
    void SetIcon(std::shared_ptr<Picture> picture);
    // The drop-down menu's root item (its children are the entries), or nothing.
    DesktopMenuItem* Menu() const;
    void SetMenu(std::unique_ptr<DesktopMenuItem> root);

    // The Qt menu that shows the current Menu, or nothing.
    QMenu* menuWidget() const { return qmenu_.data(); }

  private:
    friend class DesktopToolbar;
    void entryChosen(DesktopMenuItem& entry);

    int style_ = PushButton;
    std::shared_ptr<Picture> icon_;
    QPointer<QMenu> qmenu_;
    QPointer<QMenu> retired_;
};

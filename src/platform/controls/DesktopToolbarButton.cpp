// Toolbar items and buttons, with a button's drop-down menu: see DesktopToolbarButton.h.

#include "platform/controls/DesktopToolbarButton.h"

#include <QAction>
#include <QMenu>
#include <utility>

#include "platform/controls/DesktopMenuItem.h"
#include "platform/controls/DesktopToolbar.h"
#include "platform/drawing/Picture.h"

namespace {

// The Qt menu of a drop-down button. It owns the menu's items, so an entry handed to a
// handler lives as long as the menu, also after the button has taken a newer menu.
class ToolbarMenu : public QMenu {
  public:
    explicit ToolbarMenu(std::unique_ptr<DesktopMenuItem> root) : root_(std::move(root)) {}

    DesktopMenuItem* root() const { return root_.get(); }

    // Shows the children of the item in the menu, submenus for items with children.
    void fill(QMenu& menu, const DesktopMenuItem& item,
              const std::function<void(DesktopMenuItem&)>& chosen) {
        for (int i = 0; i < item.Count(); ++i) {
            DesktopMenuItem* entry = item.MenuAt(i);
            if (!entry->Visible) {
                continue;
            }
            if (entry->IsSeparator()) {
                menu.addSeparator();
                continue;
            }
            QString text = entry->Text;
            text.replace(QLatin1Char('&'), QLatin1String("&&"));
            if (entry->Count() > 0) {
                QMenu* sub = menu.addMenu(text);
                fill(*sub, *entry, chosen);
                continue;
            }
            QAction* action = menu.addAction(text);
            action->setEnabled(entry->Enabled);
            if (entry->HasCheckMark) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            QObject::connect(action, &QAction::triggered, this,
                             [chosen, entry] { chosen(*entry); });
        }
    }

  private:
    std::unique_ptr<DesktopMenuItem> root_;
};

}  // namespace

DesktopToolbarItem::~DesktopToolbarItem() = default;

DesktopToolbar* DesktopToolbarItem::Toolbar() const {
    return toolbar_.data();
}

void DesktopToolbarItem::SetName(const QString& name) {
    name_ = name;
    changed();
}

void DesktopToolbarItem::SetCaption(const QString& caption) {
    caption_ = caption;
    changed();
}

void DesktopToolbarItem::SetEnabled(bool on) {
    enabled_ = on;
    changed();
}

void DesktopToolbarItem::SetTooltip(const QString& text) {
    tooltip_ = text;
    changed();
}

void DesktopToolbarItem::changed() {
    if (DesktopToolbar* bar = Toolbar()) {
        bar->itemChanged(*this);
    }
}

DesktopToolbarButton::DesktopToolbarButton() = default;

DesktopToolbarButton::~DesktopToolbarButton() {
    delete qmenu_.data();
    delete retired_.data();
}

void DesktopToolbarButton::SetButtonStyle(int style) {
    if (style == style_) {
        return;
    }
    style_ = style;
    if (DesktopToolbar* bar = Toolbar()) {
        bar->restyle(*this);
    }
}

void DesktopToolbarButton::SetIcon(std::shared_ptr<Picture> picture) {
    icon_ = std::move(picture);
    changed();
}

DesktopMenuItem* DesktopToolbarButton::Menu() const {
    if (const auto* menu = static_cast<const ToolbarMenu*>(qmenu_.data())) {
        return menu->root();
    }
    return nullptr;
}

void DesktopToolbarButton::SetMenu(std::unique_ptr<DesktopMenuItem> root) {
    // The menu replaced last time is surely idle by now.
    delete retired_.data();
    retired_ = qmenu_;
    qmenu_.clear();
    if (root) {
        auto* menu = new ToolbarMenu(std::move(root));
        menu->fill(*menu, *menu->root(), [this](DesktopMenuItem& entry) { entryChosen(entry); });
        qmenu_ = menu;
    }
    changed();
    if (!retired_.isNull()) {
        // The replaced menu may be the one whose entry is being chosen right now, with
        // Qt still inside its event handling: it stays until the next replacement (or
        // the button's end), and its entries no longer reach this button.
        for (QAction* action : retired_->findChildren<QAction*>()) {
            QObject::disconnect(action, &QAction::triggered, retired_.data(), nullptr);
        }
    }
}

void DesktopToolbarButton::entryChosen(DesktopMenuItem& entry) {
    if (DesktopToolbar* bar = Toolbar()) {
        bar->raiseMenuItemSelected(*this, entry);
    }
}

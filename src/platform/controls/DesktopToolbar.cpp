// The toolbar control: see DesktopToolbar.h.

#include "platform/controls/DesktopToolbar.h"

#include <QDataStream>
#include <QEvent>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSizePolicy>
#include <QStyleOptionToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/base/Errors.h"
#include "platform/base/EventGuard.h"
#include "platform/controls/DesktopMenuItem.h"
#include "platform/controls/EditEnding.h"
#include "platform/drawing/Picture.h"

namespace {

// A blank gap on the bar: fixed, or taking up the free width.
class SpaceAction : public QWidgetAction {
  public:
    SpaceAction(bool flexible, QObject* parent) : QWidgetAction(parent), flexible_(flexible) {}

  protected:
    QWidget* createWidget(QWidget* parent) override {
        auto* gap = new QWidget(parent);
        if (flexible_) {
            gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        } else {
            gap->setFixedWidth(12);
        }
        return gap;
    }

  private:
    bool flexible_;
};

// Captions are shown as written: "&" is no mnemonic marker on the bar.
QString shownText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

}  // namespace

DesktopToolbar::DesktopToolbar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    // The window would offer to hide the bar on a right click.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

DesktopToolbar::~DesktopToolbar() {
    for (const auto& item : items_) {
        item->toolbar_.clear();
    }
}

void DesktopToolbar::AddButton(std::shared_ptr<DesktopToolbarItem> item) {
    if (!item) {
        throw NilObjectException(QStringLiteral("No toolbar item to add"));
    }
    if (!item->toolbar_.isNull()) {
        throw UnsupportedOperationException(
            QStringLiteral("The toolbar item %1 is on a toolbar already").arg(item->Name()));
    }
    items_.push_back(item);
    item->toolbar_ = this;
    addAction(makeAction(*item));
    placed(*item);
}

DesktopToolbarItem* DesktopToolbar::ItemAt(int index) const {
    if (index < 0 || index >= ItemCount()) {
        throw OutOfBoundsException(QStringLiteral("No toolbar item at index %1").arg(index));
    }
    return items_[static_cast<std::size_t>(index)].get();
}

QAction* DesktopToolbar::makeAction(DesktopToolbarItem& item) {
    const auto* button = dynamic_cast<DesktopToolbarButton*>(&item);
    const int style = button != nullptr ? button->ButtonStyle() : DesktopToolbarButton::PushButton;
    QAction* action = nullptr;
    switch (style) {
        case DesktopToolbarButton::Separator:
            action = new QAction(this);
            action->setSeparator(true);
            break;
        case DesktopToolbarButton::Space:
        case DesktopToolbarButton::FlexibleSpace:
            action = new SpaceAction(style == DesktopToolbarButton::FlexibleSpace, this);
            break;
        case DesktopToolbarButton::DropDown:
            action = new QAction(this);
            break;
        default:
            action = new QAction(this);
            connect(action, &QAction::triggered, this, [this, &item] { raisePressed(item); });
            break;
    }
    item.action_ = action;
    return action;
}

// Settings that need the action on the bar: its look and the tool button's behaviour.
void DesktopToolbar::placed(DesktopToolbarItem& item) {
    itemChanged(item);
    if (QWidget* shown = widgetForAction(item.action())) {
        shown->installEventFilter(this);
    }
}

void DesktopToolbar::itemChanged(DesktopToolbarItem& item) {
    QAction* action = item.action();
    if (action == nullptr) {
        return;
    }
    action->setObjectName(item.Name());
    action->setEnabled(item.Enabled());
    action->setToolTip(item.Tooltip());
    if (action->isSeparator() || qobject_cast<QWidgetAction*>(action) != nullptr) {
        return;
    }
    action->setText(shownText(item.Caption()));
    action->setIconText(shownText(item.Caption()));
    if (auto* button = dynamic_cast<DesktopToolbarButton*>(&item)) {
        action->setIcon(button->Icon() ? button->Icon()->ToIcon() : QIcon());
        if (button->ButtonStyle() == DesktopToolbarButton::DropDown) {
            if (QMenu* menu = button->menuWidget()) {
                // The bar owns what it shows; the window frees it with the bar.
                if (menu->parent() != this) {
                    menu->setParent(this, menu->windowFlags());
                }
            }
            action->setMenu(button->menuWidget());
            // The whole button opens the menu: a click on the caption or the icon.
            if (auto* tool = qobject_cast<QToolButton*>(widgetForAction(action))) {
                tool->setPopupMode(QToolButton::InstantPopup);
            }
        }
    }
}

void DesktopToolbar::restyle(DesktopToolbarItem& item) {
    QAction* old = item.action();
    if (old == nullptr) {
        return;
    }
    QAction* replacement = makeAction(item);
    insertAction(old, replacement);
    removeAction(old);
    old->deleteLater();
    placed(item);
}

void DesktopToolbar::raisePressed(DesktopToolbarItem& item) {
    EndOpenEdit(*this);
    if (Pressed) {
        Guarded("Toolbar pressed", [&] { Pressed(item); });
    }
}

void DesktopToolbar::raiseMenuItemSelected(DesktopToolbarItem& item, DesktopMenuItem& choice) {
    EndOpenEdit(*this);
    if (MenuItemSelected) {
        Guarded("Toolbar menu item selected", [&] { MenuItemSelected(item, choice); });
    }
}

DesktopToolbarItem* DesktopToolbar::itemOf(const QAction* action) const {
    for (const auto& item : items_) {
        if (item->action() == action) {
            return item.get();
        }
    }
    return nullptr;
}

bool DesktopToolbar::eventFilter(QObject* watched, QEvent* event) {
    // The buttons take no focus: a press ends an open edit before the button acts or
    // opens its menu.
    if (event->type() == QEvent::MouseButtonPress) {
        if (const auto* button = qobject_cast<QToolButton*>(watched);
            button != nullptr && button->isEnabled()) {
            EndOpenEdit(*this);
        }
    }
    // An empty tooltip shows no tooltip (Qt would show the caption instead).
    if (event->type() == QEvent::ToolTip) {
        if (const auto* tool = qobject_cast<QToolButton*>(watched)) {
            const DesktopToolbarItem* item = itemOf(tool->defaultAction());
            if (item != nullptr && item->Tooltip().isEmpty()) {
                return true;
            }
        }
    }
    return QToolBar::eventFilter(watched, event);
}

void DesktopToolbar::paintEvent(QPaintEvent* event) {
    // An expanded or floating bar paints a background and frame of its own: painted as
    // it comes. So is a bar on a screen that scales.
    const auto* extension =
        findChild<QToolButton*>(QStringLiteral("qt_toolbarext_button"), Qt::FindDirectChildrenOnly);
    if (isWindow() || (extension != nullptr && extension->isVisible()) || devicePixelRatio() != 1) {
        QToolBar::paintEvent(event);
        return;
    }
    QStyleOptionToolBar option;
    initStyleOption(&option);
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << size() << static_cast<int>(option.state) << static_cast<int>(option.toolBarArea)
            << static_cast<int>(option.positionOfLine)
            << static_cast<int>(option.positionWithinLine) << static_cast<int>(option.features)
            << option.lineWidth << option.midLineWidth << palette().cacheKey()
            << static_cast<int>(layoutDirection()) << reinterpret_cast<quintptr>(style());
    }
    if (key != paintedFor_) {
        // What the bar paints of itself, as QToolBar paints it.
        QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            QStyle* shown = style();
            shown->drawControl(QStyle::CE_ToolBar, &option, &painter, this);
            option.rect = shown->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
            if (option.rect.isValid()) {
                shown->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
            }
        }
        painted_ = KeptPicture::of(picture);
        paintedFor_ = key;
    }
    if (!painted_.image.isNull()) {
        QPainter painter(this);
        painted_.drawOn(painter, QPointF(painted_.at));
    }
}

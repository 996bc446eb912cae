// The top-level window: see DesktopWindow.h.

#include "platform/controls/DesktopWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "platform/base/EventGuard.h"
#include "platform/controls/DesktopMenuItem.h"
#include "platform/controls/MenuBarBuilder.h"

namespace {

// The registry is a function-local static, built on first use. It holds every live window in the
// order the windows were made. The constructor appends to it, the destructor removes from it, and
// Windows() hands it out.
std::vector<DesktopWindow*>& registry() {
    static std::vector<DesktopWindow*> windows;
    return windows;
}

}  // namespace

// content_ is the central widget, and its size is what Width and Height describe. The window
// filters content_'s events so that its resizes reach eventFilter. Its background stays unpainted
// until SetHasBackgroundColor(true).
DesktopWindow::DesktopWindow() : content_(new QWidget(this)) {
    setCentralWidget(content_);
    content_->installEventFilter(this);
    content_->setAutoFillBackground(false);
    registry().push_back(this);
}

DesktopWindow::~DesktopWindow() {
    auto& windows = registry();
    // Erase-remove drops every entry for this window, so a destroyed window never stays in
    // Windows().
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

const std::vector<DesktopWindow*>& DesktopWindow::Windows() {
    return registry();
}

// constructed_ is set before the hooks run, so a call from Layout, CreateControls or an opening
// event returns at once and the window is never built twice.
void DesktopWindow::Construct() {
    if (constructed_) {
        return;
    }
    constructed_ = true;
    Layout();
    CreateControls();
    for (DesktopControl* control : controls_) {
        control->RaiseOpening();
    }
    Guarded("Window opening", [this] { Event_Opening(); });
    // built_ turns true only after Event_Opening, so SetVisible during construction just records
    // the wish, and the window is shown here if it is still wanted.
    built_ = true;
    if (visibleWanted_) {
        Show();
    }
}

void DesktopWindow::SetWidth(int width) {
    // Clamped to the content area's limits. With a minimum of 200, SetWidth(100) stores 200, and
    // applyContentSize then resizes the window to match.
    contentWidth_ = std::clamp(width, MinimumWidth(), MaximumWidth());
    applyContentSize();
}

void DesktopWindow::SetHeight(int height) {
    contentHeight_ = std::clamp(height, MinimumHeight(), MaximumHeight());
    applyContentSize();
}

int DesktopWindow::MinimumWidth() const {
    return content_->minimumWidth();
}
int DesktopWindow::MinimumHeight() const {
    return content_->minimumHeight();
}
int DesktopWindow::MaximumWidth() const {
    return content_->maximumWidth();
}
int DesktopWindow::MaximumHeight() const {
    return content_->maximumHeight();
}

void DesktopWindow::SetMinimumWidth(int width) {
    // A negative minimum becomes 0.
    content_->setMinimumWidth(std::max(width, 0));
}
void DesktopWindow::SetMinimumHeight(int height) {
    content_->setMinimumHeight(std::max(height, 0));
}
void DesktopWindow::SetMaximumWidth(int width) {
    // Kept within 0 and QWIDGETSIZE_MAX, Qt's largest widget size.
    content_->setMaximumWidth(std::clamp(width, 0, QWIDGETSIZE_MAX));
}
void DesktopWindow::SetMaximumHeight(int height) {
    content_->setMaximumHeight(std::clamp(height, 0, QWIDGETSIZE_MAX));
}

int DesktopWindow::Left() const {
    // Mapping content_'s origin gives the content area's screen position, below the menu bar and
    // toolbars rather than at the frame.
    return content_->mapToGlobal(QPoint(0, 0)).x();
}
int DesktopWindow::Top() const {
    return content_->mapToGlobal(QPoint(0, 0)).y();
}

void DesktopWindow::SetBackgroundColor(const ColorGroup& color) {
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, color.ToColor().toQColor());
    content_->setPalette(palette);
}

void DesktopWindow::SetHasBackgroundColor(bool on) {
    content_->setAutoFillBackground(on);
}

void DesktopWindow::SetResizeable(bool on) {
    // Only switching it off acts: the content area is fixed at the stored size. Switching it on
    // changes nothing.
    if (!on) {
        content_->setFixedSize(contentWidth_, contentHeight_);
    }
}

void DesktopWindow::SetHasCloseButton(bool on) {
    setWindowFlag(Qt::WindowCloseButtonHint, on);
}

void DesktopWindow::SetHasMaximizeButton(bool on) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, on);
}

void DesktopWindow::SetHasMinimizeButton(bool on) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, on);
}

void DesktopWindow::SetVisible(bool on) {
    visibleWanted_ = on;
    // Before construction ends, only visibleWanted_ changes. Construct shows the window later if
    // the value is still true.
    if (built_) {
        setVisible(on);
    }
}

void DesktopWindow::SetMenuBar(DesktopMenuBar* bar) {
    menuBar_ = bar;
    // A null bar installs an empty QMenuBar. Either way the bar's height changes, so the window is
    // resized to keep the content area's size.
    setMenuBar(bar != nullptr ? BuildMenuBar(*bar, this) : new QMenuBar(this));
    applyContentSize();
}

void DesktopWindow::Show() {
    if (!isVisible()) {
        // Menu bar and toolbar take their final heights once polished.
        ensurePolished();
        applyContentSize();
    }
    // Centring happens only before the first showing, and only when a default location is set. The
    // frame is centred on the primary screen's available area. For example, a 400×300 window on a
    // 1920×1080 area moves to (760, 390).
    if (!isVisible() && defaultLocation_ != 0) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(0, 0), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    // show() lays the window out, and the resizes it causes reach eventFilter outside
    // applyContentSize, which overwrites the stored size. The wanted size is therefore saved, put
    // back and applied again.
    const int wantedWidth = contentWidth_;
    const int wantedHeight = contentHeight_;
    show();
    contentWidth_ = wantedWidth;
    contentHeight_ = wantedHeight;
    applyContentSize();
    // The window is brought to the front and activated on every call, even if it is already
    // visible.
    raise();
    activateWindow();
}

void DesktopWindow::Refresh(bool immediately) {
    if (immediately) {
        // repaint paints at once; update schedules a paint with the event loop.
        repaint();
    } else {
        update();
    }
}

void DesktopWindow::AddControl(const QString& name, DesktopControl* control) {
    // A null control raises NilObjectException that names it. Duplicate names are accepted, and
    // ControlByName then finds the first one added.
    if (control == nullptr) {
        throw NilObjectException(QStringLiteral("No control to add as %1").arg(name));
    }
    control->SetName(name);
    control->window_ = this;
    QObject* object = control->qobject();
    object->setObjectName(name);
    if (auto* toolbar = qobject_cast<QToolBar*>(object)) {
        // Toolbars sit outside the content area, so the window grows to keep the content size.
        addToolBar(Qt::TopToolBarArea, toolbar);
        applyContentSize();
    } else if (auto* ui = dynamic_cast<DesktopUIControl*>(control)) {
        // UI controls' widgets become children of content_, so they are placed in content
        // coordinates. Other controls are parented to the window only.
        ui->widget()->setParent(content_);
        ui->widget()->show();
    } else {
        object->setParent(this);
    }
    controls_.push_back(control);
}

DesktopControl* DesktopWindow::ControlByName(const QString& name) const {
    // A linear search in the order controls were added: the first match wins.
    for (DesktopControl* control : controls_) {
        if (control->Name() == name) {
            return control;
        }
    }
    throw NilObjectException(QStringLiteral("No control named %1").arg(name));
}

DesktopControl* DesktopWindow::ControlAt(int index) const {
    if (index < 0 || index >= ControlCount()) {
        throw OutOfBoundsException(QStringLiteral("No control at index %1").arg(index));
    }
    return controls_[static_cast<std::size_t>(index)];
}

void DesktopWindow::closeEvent(QCloseEvent* event) {
    // closing_ makes Event_Closing run once, even if close events repeat. The close is always
    // accepted.
    if (!closing_) {
        closing_ = true;
        Guarded("Window closing", [this] { Event_Closing(); });
    }
    event->accept();
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event) {
    // Each UI control first gets ContainerResizing. Then the stored size follows the new size,
    // unless applyContentSize is running. Then every UI control gets FollowContainer. The event is
    // never swallowed.
    if (watched == content_ && event->type() == QEvent::Resize) {
        const QSize size = content_->size();
        for (DesktopControl* control : controls_) {
            if (auto* ui = dynamic_cast<DesktopUIControl*>(control)) {
                Guarded("Control resizing",
                        [&] { ui->ContainerResizing(size.width(), size.height()); });
            }
        }
        if (!applying_) {
            contentWidth_ = size.width();
            contentHeight_ = size.height();
        }
        for (DesktopControl* control : controls_) {
            if (auto* ui = dynamic_cast<DesktopUIControl*>(control)) {
                ui->FollowContainer(size.width(), size.height());
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void DesktopWindow::applyContentSize() {
    const QSize wanted(contentWidth_, contentHeight_);
    applying_ = true;
    // applying_ keeps eventFilter from overwriting the wanted size while the window is resized
    // here.
    if (!isVisible()) {
        // Not laid out yet: add the heights that menu bar and toolbars ask for.
        int chrome = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
        for (QToolBar* toolbar : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
            const Qt::ToolBarArea area = toolBarArea(toolbar);
            if (!toolbar->isHidden() &&
                (area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea)) {
                chrome += toolbar->sizeHint().height();
            }
        }
        // Example: a 300×300 content area with a 24-pixel menu bar and a 32-pixel top toolbar
        // gives a 300×356 window.
        resize(wanted + QSize(0, chrome));
    } else {
        // Laid out: grow or shrink the window by what the content area lacks.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (layout() != nullptr) {
                layout()->activate();
            }
            const QSize lacking = wanted - content_->size();
            if (lacking.isNull()) {
                break;
            }
            resize(size() + lacking);
        }
    }
    applying_ = false;
    // The stored size stays what was asked for, even when the window could not reach it.
    contentWidth_ = wanted.width();
    contentHeight_ = wanted.height();
}

// Menus from menu item models, with the quit and Edit commands: see MenuBarBuilder.h.

#include "platform/controls/MenuBarBuilder.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QWidget>

#include "platform/base/EventGuard.h"
#include "platform/controls/DesktopApplication.h"
#include "platform/controls/DesktopMenuItem.h"

namespace {

// What the standard Edit items do: the focused text control's own command.
void runEditCommand(const QString& name) {
    // With no focused widget, no Edit command acts.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return;
    }
    if (name == QLatin1String("EditClear")) {
        // A line editor removes its selection directly: its key filter may refuse the
        // Delete key itself.
        if (auto* line = qobject_cast<QLineEdit*>(focus)) {
            if (!line->isReadOnly() && line->hasSelectedText()) {
                line->del();
            }
            return;
        }
        // Any other widget gets a synthetic Delete key press, delivered synchronously.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        return;
    }
    // Item names map to slot names that are invoked by name on the focused widget. A name not in
    // the table does nothing.
    static const char* const commands[][2] = {{"EditUndo", "undo"},
                                              {"EditCut", "cut"},
                                              {"EditCopy", "copy"},
                                              {"EditPaste", "paste"},
                                              {"EditSelectAll", "selectAll"}};
    for (const auto& entry : commands) {
        if (name == QLatin1String(entry[0])) {
            // Only a control that has the command (a text control) acts; the table itself
            // has no copy or paste of its own.
            const QByteArray signature = QByteArray(entry[1]) + "()";
            // indexOfMethod with the "()" signature leaves widgets without that slot untouched.
            if (focus->metaObject()->indexOfMethod(signature.constData()) >= 0) {
                QMetaObject::invokeMethod(focus, entry[1]);
            }
            return;
        }
    }
}

// The action is owned by parent. A check mark sets both checkable and checked; without one, the
// action is not checkable.
QAction* makeAction(const DesktopMenuItem& item, QObject* parent) {
    auto* action = new QAction(item.Text, parent);
    action->setObjectName(item.Name);
    action->setShortcut(ShortcutFromText(item.Shortcut));
    action->setEnabled(item.Enabled);
    action->setVisible(item.Visible);
    if (item.HasCheckMark) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    // Quit items get QAction's QuitRole and quit with code 0.
    if (item.IsQuitItem()) {
        action->setMenuRole(QAction::QuitRole);
        QObject::connect(action, &QAction::triggered,
                         [] { Guarded("Quit menu item", [] { QuitApplication(0); }); });
    } else {
        // Every other item runs runEditCommand with its name, which is copied into the lambda so
        // it outlives the model item. Names outside the Edit set do nothing here.
        const QString name = item.Name;
        QObject::connect(action, &QAction::triggered,
                         [name] { Guarded("Edit menu item", [&name] { runEditCommand(name); }); });
    }
    return action;
}

}  // namespace

QKeySequence ShortcutFromText(const QString& text) {
    // An empty text gives an empty key sequence.
    if (text.isEmpty()) {
        return {};
    }
    QString portable = text;
    // The "Cmd+" replacement ignores case before the text is parsed in portable form. For example,
    // "cmd+Shift+Z" becomes Ctrl+Shift+Z.
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(portable, QKeySequence::PortableText);
}

void FillMenu(QMenu& menu, const DesktopMenuItem& item) {
    for (int i = 0; i < item.Count(); ++i) {
        const DesktopMenuItem& child = *item.MenuAt(i);
        // The separator test comes first, then children. An item with children becomes a submenu
        // filled recursively, and a leaf becomes an action.
        if (child.IsSeparator()) {
            QAction* separator = menu.addSeparator();
            separator->setObjectName(child.Name);
            continue;
        }
        if (child.Count() > 0) {
            QMenu* sub = menu.addMenu(child.Text);
            sub->setObjectName(child.Name);
            FillMenu(*sub, child);
            continue;
        }
        menu.addAction(makeAction(child, &menu));
    }
}

QMenuBar* BuildMenuBar(const DesktopMenuItem& bar, QWidget* parent) {
    auto* menuBar = new QMenuBar(parent);
    // Each top-level child becomes a menu even when it has no children. Its Visible flag is set on
    // menuAction, so hiding it hides the title in the bar.
    for (int i = 0; i < bar.Count(); ++i) {
        const DesktopMenuItem& menuItem = *bar.MenuAt(i);
        QMenu* menu = menuBar->addMenu(menuItem.Text);
        menu->setObjectName(menuItem.Name);
        menu->menuAction()->setVisible(menuItem.Visible);
        FillMenu(*menu, menuItem);
    }
    return menuBar;
}

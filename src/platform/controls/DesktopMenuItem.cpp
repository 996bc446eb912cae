// The menu item model: see DesktopMenuItem.h.

#include "platform/controls/DesktopMenuItem.h"

#include <utility>

#include "platform/base/Errors.h"

DesktopMenuItem::DesktopMenuItem(QString text, QVariant tag)
    : Text(std::move(text)), Tag(std::move(tag)) {}

// Rejects a null item before taking it over, so children_ never holds null; MenuAt and Child use
// entries without checking.
void DesktopMenuItem::AddMenu(std::unique_ptr<DesktopMenuItem> item) {
    if (!item) {
        throw NilObjectException(QStringLiteral("No menu item to add"));
    }
    children_.push_back(std::move(item));
}

DesktopMenuItem* DesktopMenuItem::MenuAt(int index) const {
    if (index < 0 || index >= Count()) {
        throw OutOfBoundsException(QStringLiteral("No menu item at index %1").arg(index));
    }
    return children_[static_cast<std::size_t>(index)].get();
}

DesktopMenuItem* DesktopMenuItem::Child(const QString& name) const {
    for (const auto& child : children_) {
        if (child->Name == name) {
            return child.get();
        }
        // Searches this child's whole subtree before later siblings, so a grandchild under the
        // first child beats a direct second child of the same name; this item itself is never
        // compared.
        if (DesktopMenuItem* found = child->Child(name)) {
            return found;
        }
    }
    return nullptr;
}

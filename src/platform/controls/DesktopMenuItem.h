// DesktopMenuItem, the model of menus and menu bars, and its quit item and menu bar classes.

#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// A menu entry in the toolkit's terms: a named item with a caption ("&" before the
// mnemonic letter; "-" makes a separator), a shortcut written as text ("Cmd+Q", where
// Cmd is the Control key here) and children. A menu bar is the root item; its children
// are the menus.
class DesktopMenuItem {
  public:
    DesktopMenuItem() = default;
    explicit DesktopMenuItem(QString text, QVariant tag = {});
    virtual ~DesktopMenuItem() = default;
    DesktopMenuItem(const DesktopMenuItem&) = delete;
    DesktopMenuItem& operator=(const DesktopMenuItem&) = delete;

    QString Name;
    QString Text;
    QString Shortcut;
    QVariant Tag;
    bool AutoEnabled = true;
    bool Enabled = true;
    bool Visible = true;
    bool HasCheckMark = false;

    // Appends an item as the last child and takes it over.
    void AddMenu(std::unique_ptr<DesktopMenuItem> item);
    int Count() const { return static_cast<int>(children_.size()); }
    // The child at the index; raises OutOfBoundsException outside 0..Count()-1.
    DesktopMenuItem* MenuAt(int index) const;
    // The first item of that name below this one, searched depth first, or nothing.
    DesktopMenuItem* Child(const QString& name) const;

    bool IsSeparator() const { return Text == QLatin1String("-"); }
    // Quit items quit the application when chosen.
    virtual bool IsQuitItem() const { return false; }

  private:
    std::vector<std::unique_ptr<DesktopMenuItem>> children_;
};

class DesktopQuitMenuItem : public DesktopMenuItem {
  public:
    bool IsQuitItem() const override { return true; }
};

class DesktopMenuBar : public DesktopMenuItem {};

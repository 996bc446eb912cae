// ListBoxCellEditor: the QLineEdit that edits a list box cell and filters what goes in.

#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

#include "platform/listbox/DesktopListBox.h"
#include "platform/listbox/ListBoxInsertFilter.h"

class QKeyEvent;
class QValidator;

// The line editor of a list box cell.
//
// Typed keys reach it only after the list box's key filter has passed them. Everything
// else that puts text into it (pasting from the context menu or the Edit menu, dropping,
// input methods) is checked character by character with `insertCheck`, the same decision
// as for keys, against the live text.
//
// While a check runs, Text() and the selection describe the text as it would stand
// before the character in question, so the decision reads the same state as for a key.
//
// A key that is the shortcut of an enabled action of the window (the Edit menu's Control
// with C, V, X, A or Z) goes to that action, which then acts on the editor; the editor
// does not claim it for itself.
class ListBoxCellEditor : public QLineEdit, public DesktopTextControl {
  public:
    explicit ListBoxCellEditor(QWidget* parent = nullptr);

    // Decides what goes in for a character at the current caret or selection: the
    // character itself, a stand-in for it, or nothing.
    std::function<std::optional<QChar>(QChar ch)> insertCheck;

    QString Text() const override;
    int SelectionStart() const override;
    int SelectionLength() const override;

    // Puts a text in place without checking it: the cell's own text, written by the
    // program. Selects all of it when selectAll is true.
    void setTextUnchecked(const QString& text, bool selectAll);
    // Whether the editor has been given its cell's text.
    bool filled() const { return filled_; }
    // Handles a key as if it typed `text` in place of its own, for a key that the list
    // box's key filter has passed with a stand-in.
    void typeInstead(const QKeyEvent& key, const QString& text);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class Check;
    struct State {
        QString text;
        int start = 0;
        int length = 0;
    };

    State currentState() const;
    void remember();
    void rememberSelection();
    FilteredEdit filter(const QString& proposed);

    Check* check_ = nullptr;
    bool filled_ = false;
    bool checking_ = false;  // off while the program writes or a passed key types
    State last_;             // the state after the last change, before the next one
    std::optional<State> probe_;
};

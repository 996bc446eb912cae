// The cell editor: see ListBoxCellEditor.h.

#include "platform/listbox/ListBoxCellEditor.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>

namespace {

// Whether the key is the shortcut of an action of the window that would run now.
bool windowShortcut(const QWidget& editor, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    const QList<QAction*> actions = editor.window()->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (action->isEnabled() && action->isVisible() && action->shortcuts().contains(pressed)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Sees every change to the text, however it came, before the editor takes it.
class ListBoxCellEditor::Check : public QValidator {
  public:
    explicit Check(ListBoxCellEditor& editor) : QValidator(&editor), editor_(editor) {}

    State validate(QString& input, int& pos) const override {
        if (editor_.checking_) {
            const FilteredEdit kept = editor_.filter(input);
            if (kept.text != input) {
                input = kept.text;
                pos = kept.cursor;
            }
        }
        editor_.last_.text = input;
        return Acceptable;
    }

  private:
    ListBoxCellEditor& editor_;
};

ListBoxCellEditor::ListBoxCellEditor(QWidget* parent) : QLineEdit(parent) {
    check_ = new Check(*this);
    setValidator(check_);
    setFrame(false);
    // last_ holds the text as it stood after the last change, taken when that change was
    // checked, and the caret or selection as last reported. Some changes report their
    // new caret before they are checked; the filter then finds the changed stretch by
    // comparing the texts.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { rememberSelection(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { rememberSelection(); });
}

ListBoxCellEditor::State ListBoxCellEditor::currentState() const {
    const bool selected = hasSelectedText();
    return State{text(), selected ? selectionStart() : cursorPosition(),
                 selected ? static_cast<int>(selectedText().size()) : 0};
}

void ListBoxCellEditor::remember() {
    last_ = currentState();
}

void ListBoxCellEditor::rememberSelection() {
    const State now = currentState();
    last_.start = now.start;
    last_.length = now.length;
}

QString ListBoxCellEditor::Text() const {
    return probe_ ? probe_->text : text();
}

int ListBoxCellEditor::SelectionStart() const {
    return probe_ ? probe_->start : currentState().start;
}

int ListBoxCellEditor::SelectionLength() const {
    return probe_ ? probe_->length : currentState().length;
}

void ListBoxCellEditor::setTextUnchecked(const QString& text, bool selectAllText) {
    checking_ = false;
    setText(text);
    if (selectAllText) {
        selectAll();
    }
    remember();
    filled_ = true;
    checking_ = true;
}

FilteredEdit ListBoxCellEditor::filter(const QString& proposed) {
    const State before = last_;
    return FilterInsertion(
        before.text, before.start, before.length, proposed,
        [this](const QString& text, int start, int length, QChar ch) -> std::optional<QChar> {
            if (!insertCheck) {
                return ch;
            }
            probe_ = State{text, start, length};
            const std::optional<QChar> taken = insertCheck(ch);
            probe_.reset();
            return taken;
        });
}

bool ListBoxCellEditor::event(QEvent* event) {
    // The line editor claims the standard editing keys ahead of the shortcuts; the
    // window's own shortcuts win here, so the key reaches its action instead.
    if (event->type() == QEvent::ShortcutOverride &&
        windowShortcut(*this, *static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void ListBoxCellEditor::typeInstead(const QKeyEvent& key, const QString& text) {
    QKeyEvent standIn(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                      key.nativeVirtualKey(), key.nativeModifiers(), text, key.isAutoRepeat(),
                      static_cast<quint16>(key.count()), key.device());
    keyPressEvent(&standIn);
}

void ListBoxCellEditor::keyPressEvent(QKeyEvent* event) {
    // A key that got here has passed the list box's key filter, so what it types needs
    // no second check. Pasting with the keyboard brings foreign text and is checked.
    const bool was = checking_;
    checking_ = was && event->matches(QKeySequence::Paste);
    QLineEdit::keyPressEvent(event);
    checking_ = was;
    remember();
}

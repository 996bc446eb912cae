// FilterInsertion: checking text pasted, dropped or composed into a cell editor, one
// character at a time.

#pragma once

#include <QChar>
#include <QString>
#include <functional>
#include <optional>

// Text that reaches a cell editor without key events (pasting, dropping, input
// methods) goes through the same decision as typed keys, one character at a time.
//
// A decision sees the text as it would stand before the character, with the caret or
// selection that the character replaces, and returns the character that goes in: the
// character itself, another that stands in for it, or nothing to refuse it.
using InsertDecision =
    std::function<std::optional<QChar>(const QString& text, int selStart, int selLength, QChar ch)>;

struct FilteredEdit {
    QString text;
    int cursor = 0;
};

// Works out what an edit inserted and keeps what the decision takes of it.
//
// `before` is the text before the edit with its selection (selStart, selLength; a caret
// has length 0); `after` is the text the edit produced. When the selection explains the
// edit (the text around it is unchanged), the edit replaced the selection; otherwise the
// replaced stretch is found by comparing the two texts. Control characters and line
// breaks are never inserted; each other character is offered to the decision against
// the text built so far and what the decision gives for it replaces the selection or
// goes in at the caret.
// An edit that only removes text stands. An edit whose characters are all refused
// leaves `before` unchanged.
FilteredEdit FilterInsertion(const QString& before, int selStart, int selLength,
                             const QString& after, const InsertDecision& decide);

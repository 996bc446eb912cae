// The text area's document layout: see TextAreaLayout.h.

#include "platform/controls/TextAreaLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

TextAreaLayout::TextAreaLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void TextAreaLayout::SetShownLines(int first, int last) {
    shown_ = true;
    firstShown_ = first;
    lastShown_ = last;
}

void TextAreaLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    const QTextDocument* doc = document();
    const int blocks = doc->blockCount();
    const QTextBlock block = doc->findBlock(from);
    // With as many lines as before and the new text within one line, nothing removed
    // held a line break either: the change lies within that line.
    const bool withinLine = blocks == blockCount_ && block.isValid() &&
                            from + charsAdded < block.position() + block.length();
    blockCount_ = blocks;
    const int number = block.blockNumber();
    if (withinLine && shown_ && (number < firstShown_ || number > lastShown_)) {
        QTextBlock changed = block;
        changed.clearLayout();
        return;
    }
    if (withinLine) {
        QPlainTextDocumentLayout::documentChanged(from, 0, std::max(charsAdded, 1));
    } else {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
}

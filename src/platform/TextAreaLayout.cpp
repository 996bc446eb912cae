#include "platform/TextAreaLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

TextAreaLayout::TextAreaLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void TextAreaLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    const QTextDocument* doc = document();
    const int blocks = doc->blockCount();
    const QTextBlock block = doc->findBlock(from);
    // With as many lines as before and the new text within one line, nothing removed
    // held a line break either: the change lies within that line.
    const bool withinLine = blocks == blockCount_ && block.isValid() &&
                            from + charsAdded < block.position() + block.length();
    blockCount_ = blocks;
    if (withinLine) {
        QPlainTextDocumentLayout::documentChanged(from, 0, std::max(charsAdded, 1));
    } else {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
}

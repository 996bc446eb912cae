// The multi-line text control: see DesktopTextArea.h.

#include "platform/controls/DesktopTextArea.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/base/EventGuard.h"
#include "platform/controls/LineChanges.h"
#include "platform/controls/TextAreaLayout.h"

DesktopTextArea::DesktopTextArea(QWidget* parent) : QPlainTextEdit(parent) {
    auto* doc = new QTextDocument(this);
    doc->setDocumentLayout(new TextAreaLayout(doc));
    setDocument(doc);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

namespace {

// Characters that the document turns into line breaks of its own; a text holding any of
// them is always set whole.
bool hasOtherBreaks(const QString& text) {
    // One quick search for each: the text may be long.
    return text.contains(QLatin1Char('\r')) || text.contains(QChar::ParagraphSeparator) ||
           text.contains(QChar::LineSeparator);
}

}  // namespace

QString DesktopTextArea::Text() const {
    return document()->revision() == shownRevision_ ? shown_ : toPlainText();
}

bool DesktopTextArea::replaceChangedLines(const QString& text) {
    if (document()->revision() != shownRevision_ || hasOtherBreaks(text)) {
        return false;
    }
    const auto changes = ChangedLines(shown_, text);
    if (!changes) {
        return false;
    }
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);  // a replaced text is not an edit to undo
    // Each changed line is replaced on its own: the view then repaints only the lines
    // that changed (as long as each keeps its height), not everything it shows, and lines
    // it does not show are laid out only when they come into view.
    auto* layout = static_cast<TextAreaLayout*>(doc->documentLayout());
    const auto [first, last] = shownLines();
    layout->SetShownLines(first, last);
    QTextCursor cursor(doc);
    for (const LineChange& change : *changes) {
        QTextBlock block = doc->findBlockByNumber(change.firstLine);
        for (const QStringView line : QStringView(change.text).split(QLatin1Char('\n'))) {
            if (block.text() != line) {
                // Within an edit block the cursor leaves its place on the screen to be
                // found later instead of laying the line out at once.
                cursor.beginEditBlock();
                cursor.setPosition(block.position());
                cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
                cursor.insertText(line.toString());
                cursor.endEditBlock();
            }
            block = block.next();
        }
    }
    layout->ForgetShownLines();
    doc->setUndoRedoEnabled(undo);
    return true;
}

std::pair<int, int> DesktopTextArea::shownLines() const {
    if (!isVisible()) {
        return {0, -1};
    }
    // A line above and below the view as well: a change may move the view by a line.
    QTextBlock block = firstVisibleBlock();
    const int first = std::max(0, block.blockNumber() - 1);
    const double bottom = viewport()->height();
    double top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= bottom) {
        top += blockBoundingRect(block).height();
        block = block.next();
    }
    const int last = block.isValid() ? block.blockNumber() : document()->blockCount() - 1;
    return {first, last};
}

void DesktopTextArea::SetText(const QString& text) {
    // The same text again leaves everything as it is, the selection too.
    if (text == Text()) {
        return;
    }
    // A new text keeps the place that the reader has scrolled to, as far as it reaches.
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    if (!replaceChangedLines(text)) {
        setPlainText(text);
    }
    shown_ = text;
    shownRevision_ = document()->revision();
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
}

void DesktopTextArea::SetFontSize(float size) {
    fontSize_ = size;
    QFont font = QApplication::font(this);
    if (size > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    }
    setFont(font);
}

void DesktopTextArea::SetBackgroundColor(const ColorGroup& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color.ToColor().toQColor());
    setPalette(p);
}

void DesktopTextArea::SetTextColor(const ColorGroup& color) {
    QPalette p = palette();
    p.setColor(QPalette::Text, color.ToColor().toQColor());
    setPalette(p);
}

void DesktopTextArea::SetHasHorizontalScrollbar(bool on) {
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void DesktopTextArea::SetHasVerticalScrollbar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void DesktopTextArea::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool keep = MouseWheelTakes && Guarded(
                                             "Text area mouse wheel",
                                             [&] { return MouseWheelTakes(p.x(), p.y()); }, false);
    const QPoint turns = MouseWheelTakes ? wheel_.takeFor(*event, keep) : wheel_.take(*event);
    // Counted the way the text scrolls: a turn toward the user is positive.
    const QPoint steps(turns.x(), -turns.y());
    if (MouseWheel && !steps.isNull()) {
        const bool used = Guarded(
            "Text area mouse wheel", [&] { return MouseWheel(p.x(), p.y(), steps.x(), steps.y()); },
            false);
        if (used) {
            event->accept();
            return;
        }
    } else if (keep) {
        event->accept();  // a partial turn kept for the handler: no scrolling
        return;
    }
    // Scrolling only: Qt's own Control+wheel zoom is not this control's behaviour.
    QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                      event->angleDelta(), event->buttons(),
                      event->modifiers() & ~Qt::ControlModifier, event->phase(), event->inverted(),
                      event->source(), event->pointingDevice());
    QPlainTextEdit::wheelEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

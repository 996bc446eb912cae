#include "platform/DesktopTextArea.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/EventGuard.h"

DesktopTextArea::DesktopTextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QString DesktopTextArea::Text() const {
    return toPlainText();
}

void DesktopTextArea::SetText(const QString& text) {
    // The same text again leaves everything as it is, the selection too.
    if (text == toPlainText()) {
        return;
    }
    // A new text keeps the place that the reader has scrolled to, as far as it reaches.
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    setPlainText(text);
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

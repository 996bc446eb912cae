// DesktopTextArea: the multi-line text control, which replaces only the changed lines of a
// new text and hands wheel steps to its owner.

#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <utility>

#include "platform/base/Color.h"
#include "platform/controls/DesktopControl.h"
#include "platform/controls/WheelSteps.h"

// A multi-line text control. FontSize is in logical pixels; 0 is the default font's size.
// MouseWheel gets the pointer and whole wheel steps counted the way the text scrolls
// (positive deltaY: turned toward the user, down the text) and returns true when it used
// the event: the text then neither scrolls nor zooms. Without a handler, or when it
// returns false, the wheel only scrolls. Partial turns of fine wheels and touchpads are
// collected without scrolling while MouseWheelTakes says that MouseWheel would use a
// step; otherwise they scroll the text at once.
class DesktopTextArea : public QPlainTextEdit, public DesktopUIControl {
  public:
    explicit DesktopTextArea(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }

    QString Text() const;
    // Replaces the whole text and keeps the scroll position; an unchanged text is left
    // alone, with its selection. A text that differs in a few lines only replaces those,
    // so that a long text follows small changes quickly.
    void SetText(const QString& text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    void SetBackgroundColor(const ColorGroup& color);
    void SetTextColor(const ColorGroup& color);
    void SetHasHorizontalScrollbar(bool on);
    void SetHasVerticalScrollbar(bool on);

    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
    // Whether MouseWheel would use a whole step now, at this point.
    std::function<bool(int x, int y)> MouseWheelTakes;

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Brings the shown text up to `text` by replacing only the lines that differ; false
    // when that cannot be done and the whole text has to be set.
    bool replaceChangedLines(const QString& text);
    // The lines the view shows, and one more on either side; none while it is hidden.
    std::pair<int, int> shownLines() const;

    float fontSize_ = 0;
    QString shown_;           // the text last set, while the document still holds it
    int shownRevision_ = -1;  // the document's revision when shown_ was set
    WheelSteps wheel_;
};

// TextAreaLayout: DesktopTextArea's document layout, which repaints a changed line alone.

#pragma once

#include <QPlainTextDocumentLayout>

// The plain-text layout of a DesktopTextArea. The plain layout finds the lines a change
// touched from the characters removed plus those added, so a text replaced within one
// line looks to it like a change of several lines, and every view repaints everything it
// shows. This one sees such a change for what it is: that line is laid out and repainted
// alone (the whole view still when the line's height changes). While the lines that a
// view shows are given, a line changed outside them is only marked to be laid out when it
// is needed, as the plain layout leaves every line of a larger change.
class TextAreaLayout : public QPlainTextDocumentLayout {
  public:
    explicit TextAreaLayout(QTextDocument* document);

    // The lines [first, last] (block numbers) that the view shows; last < first for
    // none. Forgotten with ForgetShownLines.
    void SetShownLines(int first, int last);
    void ForgetShownLines() { shown_ = false; }

  protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

  private:
    int blockCount_ = -1;  // the document's lines after the last change
    bool shown_ = false;
    int firstShown_ = 0;
    int lastShown_ = -1;
};

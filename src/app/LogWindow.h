// LogWindow, the window that shows the step-by-step solution text, and its global accessor.
#pragma once

#include <QString>

#include "platform/controls/DesktopWindow.h"

class DesktopTextArea;

// The solution-text window: one read-only text area over its whole content. It shows the
// main window's solution text when it opens, takes every later one while the main window's
// Logbool is set, and clears Logbool when it closes. Control+wheel sizes the text.
class LogWindow : public DesktopWindow {
  public:
    LogWindow();

    DesktopTextArea* TextArea1() const;
    bool TextArea1_MouseWheel(DesktopTextArea& area, int x, int y, int deltaX, int deltaY);
    bool IsEventImplemented(const QString& eventName) const;

  protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Opening() override;
    void Event_Closing() override;

  private:
    void CreateControls0();
};

namespace Global {
// The open solution-text window; a new one, built and opened, when none is open.
::LogWindow& LogWindow();
}  // namespace Global

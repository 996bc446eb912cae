// WindowFixture: a main window for one test, made with TestServices and destroyed after.
#pragma once

#include "app/Vektrano.h"
#include "support/TestServices.h"

// A freshly made main window with test services in place, the file dialogs starting at
// the task folder as in a new run; the window is destroyed with the fixture. No task file
// is loaded unless the test points the application folder at one before opening.
class WindowFixture {
  public:
    // Makes the window at once unless deferred; open() makes it later.
    explicit WindowFixture(bool openNow = true);
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    Vektrano& open();
    Vektrano& window() { return *window_; }
    Vektrano* operator->() { return window_; }

    TestServices services;

  private:
    Vektrano* window_ = nullptr;
};

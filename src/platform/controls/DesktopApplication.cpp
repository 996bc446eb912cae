// The application object and quitting: see DesktopApplication.h.

#include "platform/controls/DesktopApplication.h"

#include "platform/base/Errors.h"
#include "platform/base/EventGuard.h"
#include "platform/base/Services.h"
#include "platform/controls/DesktopWindow.h"

DesktopApplication::DesktopApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Every event runs through Guarded, so an exception from a handler is caught there and the
// dispatch answers false, as for an event nobody handled.
bool DesktopApplication::notify(QObject* receiver, QEvent* event) {
    return Guarded(
        "event dispatch", [&] { return QApplication::notify(receiver, event); }, false);
}

void DesktopApplication::SetVersionData(int major, int minor, int bug, int nonRelease,
                                        int stageCode, const QString& longVersion,
                                        const QString& shortVersion, const QString& packageInfo) {
    major_ = major;
    minor_ = minor;
    bug_ = bug;
    nonRelease_ = nonRelease;
    stageCode_ = stageCode;
    longVersion_ = longVersion;
    shortVersion_ = shortVersion;
    packageInfo_ = packageInfo;
}

int DesktopApplication::WindowCount() const {
    return static_cast<int>(DesktopWindow::Windows().size());
}

DesktopWindow* DesktopApplication::WindowAt(int index) const {
    const auto& windows = DesktopWindow::Windows();
    // The index is checked against the current list, so with two windows an index of 2 or -1
    // throws instead of reading past the vector.
    if (index < 0 || index >= static_cast<int>(windows.size())) {
        throw OutOfBoundsException(QStringLiteral("No window at index %1").arg(index));
    }
    return windows[static_cast<std::size_t>(index)];
}

void QuitApplication(int code) {
    // This flag is shared by every call, so a closing handler that calls QuitApplication again
    // returns at once; it is cleared after Services().quit returns, so a later call runs again.
    static bool quitting = false;
    if (quitting) {
        return;
    }
    quitting = true;
    // Close the other windows first, so that their closing handlers still see the
    // window that asked to quit.
    const std::vector<DesktopWindow*> windows = DesktopWindow::Windows();
    // The loop walks a copy of the list, so windows leaving the list as they close do not disturb
    // it; the newest window closes first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        (*it)->close();
    }
    Services().quit(code);
    quitting = false;
}

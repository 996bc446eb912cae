// The platform's services that tests replace (PlatformServices, ScopedServices) and the
// toolkit-named calls that go through them: MessageBox, System, Keyboard, Random, Rnd.

#pragma once

#include <QLoggingCategory>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

class Picture;

// The program's seams to the outside world: message boxes, the debug log, file dialogs,
// the keyboard and mouse state, random numbers and the application's folder. Each is a
// replaceable function so that tests run without blocking dialogs and without chance.
struct PlatformServices {
    // Shows a modal message box with the text.
    std::function<void(const QString& text)> showMessage;
    // Writes one line to the debug log: debug messages of the toolkit's logging category
    // "vektrano", which are off unless switched on.
    std::function<void(const QString& text)> debugLog;
    // File dialogs: the chosen path, or nothing when the user cancels. Each starts in the
    // folder, or where the toolkit's dialog starts by itself when the folder is empty or
    // does not exist. The save dialog gives a name typed without an extension the first
    // extension of the filter ("t2" becomes "t2.csv" with "*.csv") and asks before it
    // replaces a file.
    std::function<std::optional<QString>(const QString& filter, const QString& folder)>
        openFileDialog;
    std::function<std::optional<QString>(const QString& filter, const QString& defaultName,
                                         const QString& folder)>
        saveFileDialog;
    // Whether the Control key is down right now.
    std::function<bool()> controlKeyDown;
    // The mouse pointer on the screen.
    std::function<QPoint()> mousePosition;
    // The folder that an empty relative path names: the one holding the program.
    std::function<QString()> applicationFolder;
    // Opens the picture stored under the name among the application's resources; nothing
    // when there is none. Unset, Picture::Open reads the resources itself.
    std::function<std::shared_ptr<Picture>(const QString& name)> openPicture;
    // Random numbers: a whole number from low to high, both included, and a real in [0, 1).
    std::function<std::int64_t(std::int64_t low, std::int64_t high)> randomInRange;
    std::function<double()> randomUnit;
    // Ends the application with the exit code once the running handler returns.
    std::function<void(int code)> quit;
};

// The toolkit's logging category of the debug log, "vektrano": its debug messages are off
// unless switched on, for example with QT_LOGGING_RULES="vektrano.debug=true".
const QLoggingCategory& DebugLogCategory();

// The services in use. Starts with the real implementations.
PlatformServices& Services();
// The real implementations, for restoring.
PlatformServices DefaultServices();
// Reseeds the generator behind the default random functions.
void SeedRandom(std::uint64_t seed);

// Replaces the services for the life of the object and restores them afterwards.
class ScopedServices {
  public:
    ScopedServices() : saved_(Services()) {}
    ~ScopedServices() { Services() = saved_; }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

  private:
    PlatformServices saved_;
};

// The toolkit's helper calls, in its names.
void MessageBox(const QString& text);
namespace System {
void DebugLog(const QString& text);
int MouseX();
int MouseY();
}  // namespace System
namespace Keyboard {
bool AsyncControlKey();
}

// The toolkit's random generator object: draws from the shared source.
class Random {
  public:
    std::int64_t InRange(std::int64_t low, std::int64_t high) const;
    double Number() const;
};
// A uniform real in [0, 1).
double Rnd();

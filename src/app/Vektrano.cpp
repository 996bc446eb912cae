// The main window's life and small helpers: making it, its title on opening, quitting on
// closing, and the formatting it hands on (class in Vektrano.h).
#include "app/Vektrano.h"

#include <QPointer>

#include "app/App.h"
#include "app/Formatting.h"
#include "platform/base/Errors.h"
#include "platform/base/Text.h"
#include "platform/controls/DesktopApplication.h"

namespace {

// A QPointer turns null once the window it tracks is deleted, so both accessors below treat a
// destroyed main window as none.
QPointer<Vektrano>& instance() {
    static QPointer<Vektrano> window;
    return window;
}

}  // namespace

Vektrano::Vektrano() = default;

Vektrano::~Vektrano() {
    Log.clear();
    tooltips.clear();
}

::Vektrano& Global::Vektrano() {
    return ImplicitInstance(instance(), false);
}

::Vektrano* Global::VektranoIfOpen() {
    // Null when no main window was made or it has been deleted; Startup::Shutdown deletes through
    // this, and the solution-text window uses it so that closing at quit builds no new window.
    return instance().data();
}

void Vektrano::Event_Opening() {
    // Calls one of the application's version getters, given as a member pointer, and turns its
    // number into text; it throws when no App object exists.
    const auto version = [](int (DesktopApplication::*getter)() const) {
        ::App* app = Global::App();
        if (app == nullptr) {
            throw NilObjectException(QStringLiteral("No application object"));
        }
        return Str((app->*getter)());
    };
    SetTitle(QStringLiteral("Vektrano - Version ") + version(&DesktopApplication::MajorVersion) +
             QStringLiteral(".") + version(&DesktopApplication::MinorVersion) +
             QStringLiteral(".") + version(&DesktopApplication::NonReleaseVersion));
}

// Closing the main window ends the whole program with exit code 0.
void Vektrano::Event_Closing() {
    QuitApplication(0);
}

bool Vektrano::IsEventImplemented(const QString& eventName) const {
    return eventName == QLatin1String("Closing") || eventName == QLatin1String("CreateControls") ||
           eventName == QLatin1String("Layout") || eventName == QLatin1String("Opening");
}

// The text is ignored: true as soon as any of the program's windows is visible.
bool Vektrano::IstFensterGeoeffnet(const QString&) const {
    for (const DesktopWindow* window : DesktopWindow::Windows()) {
        if (window->isVisible()) {
            return true;
        }
    }
    return false;
}

QString Vektrano::WasserzeichenText() const {
    return QStringLiteral("Vektrano");
}

// The :: selects the free function of the same name; without it this member would call itself.
QString Vektrano::FormatiereMitDezimalstellen(double value, std::int64_t decimals,
                                              bool fixed) const {
    return ::FormatiereMitDezimalstellen(value, decimals, fixed);
}

Color Vektrano::DarkerColor(Color color, double factor) const {
    return ::DarkerColor(color, factor);
}

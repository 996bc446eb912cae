// The solution-text window: see LogWindow.h.
#include "app/LogWindow.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "app/Vektrano.h"
#include "platform/base/Services.h"
#include "platform/controls/DesktopTextArea.h"

namespace {

QPointer<LogWindow>& instance() {
    static QPointer<LogWindow> window;
    return window;
}

}  // namespace

LogWindow::LogWindow() {
    // The window goes when it closes; the accessor then builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
}

::LogWindow& Global::LogWindow() {
    return ImplicitInstance(instance(), true);
}

void LogWindow::Layout() {
    SetBackgroundColor(ColorGroup(Color::White()));
    SetWidth(600);
    SetHeight(400);
    SetMinimumWidth(64);
    SetMinimumHeight(64);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetTitle(QStringLiteral("Lösungsansätze"));
    SetHasCloseButton(true);
    SetHasMaximizeButton(true);
    SetHasMinimizeButton(true);
    SetResizeable(true);
    SetDefaultLocation(1);
    SetVisible(true);
    SetHasBackgroundColor(false);
}

void LogWindow::CreateControls() {
    CreateControls0();
}

void LogWindow::CreateControls0() {
    AddControl(QStringLiteral("TextArea1"), new DesktopTextArea());
    DesktopTextArea* a = TextArea1();
    a->SetBackgroundColor(ColorGroup(Color::White()));
    a->SetTextColor(ColorGroup(Color::Black()));
    a->SetLeft(0);
    a->SetTop(0);
    a->SetWidth(600);
    a->SetHeight(400);
    a->SetLockLeft(true);
    a->SetLockTop(true);
    a->SetLockRight(true);
    a->SetLockBottom(true);
    a->SetEnabled(true);
    a->SetTooltip(QString());
    a->SetHasHorizontalScrollbar(false);
    a->SetHasVerticalScrollbar(true);
    a->SetVisible(true);
    a->SetFontSize(0);
    a->SetText(QString());
    a->SetReadOnly(true);
    a->MouseWheel = [this, a](int x, int y, int deltaX, int deltaY) {
        return TextArea1_MouseWheel(*a, x, y, deltaX, deltaY);
    };
    // Partial turns of a fine wheel wait for a whole step while Control is held, as the
    // handler then takes every step.
    a->MouseWheelTakes = [](int, int) { return Keyboard::AsyncControlKey(); };
}

DesktopTextArea* LogWindow::TextArea1() const {
    return ControlAs<DesktopTextArea>(QStringLiteral("TextArea1"));
}

// With Control held the wheel sizes the text by one per event, from 12 to 72; a negative
// delta, which the text area reports for a wheel turned away from the user, enlarges it.
bool LogWindow::TextArea1_MouseWheel(DesktopTextArea&, int, int, int, int deltaY) {
    if (!Keyboard::AsyncControlKey()) {
        return false;
    }
    DesktopTextArea* area = TextArea1();
    const double size = std::trunc(static_cast<double>(area->FontSize()));
    const int step = deltaY < 0 ? 1 : (deltaY > 0 ? -1 : 0);
    const double wanted = std::max(12.0, std::min(size + step, 72.0));
    area->SetFontSize(static_cast<float>(std::trunc(wanted)));
    return true;
}

bool LogWindow::IsEventImplemented(const QString& eventName) const {
    return eventName == QLatin1String("Opening") || eventName == QLatin1String("Closing");
}

void LogWindow::Event_Opening() {
    DesktopTextArea* area = TextArea1();
    area->SetText(Global::Vektrano().Log);
}

void LogWindow::Event_Closing() {
    // At quit the main window may be gone already; never build one just to clear the flag.
    if (::Vektrano* main = Global::VektranoIfOpen()) {
        main->Logbool = false;
    }
}

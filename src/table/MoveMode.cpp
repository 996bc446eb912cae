#include "app/Vektrano.h"
#include "platform/DesktopListBox.h"
#include "platform/Timer.h"

void Vektrano::Timer1_Action(Timer&) {}

void Vektrano::ErhoeheSpalte2UmEins(DesktopListBox&, std::int64_t, bool, double) {}

void Vektrano::WaehleZufaelligeZeileUndStarteTimer(DesktopListBox&, Timer&) {}

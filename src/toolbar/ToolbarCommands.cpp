#include "app/Vektrano.h"
#include "toolbar/Toolbar1.h"

void Vektrano::Toolbar11_Pressed(Toolbar1&, DesktopToolbarItem&) {}

void Vektrano::Toolbar11_MenuItemSelected(Toolbar1&, DesktopToolbarItem&, DesktopMenuItem&) {}

void Vektrano::Toolbar11_Opening(Toolbar1&) {}

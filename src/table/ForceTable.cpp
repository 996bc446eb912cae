#include "app/Vektrano.h"
#include "platform/DesktopListBox.h"

void Vektrano::ListBox1_Opening(DesktopListBox&) {}

void Vektrano::ErstelleKraftEinwirkend() {}

Color Vektrano::GeneriereEinzigartigeFarbe(std::vector<Color>&) {
    return Color::White();
}

void Vektrano::LöscheListbox() {}

void Vektrano::LöscheZeile() {}

void Vektrano::PasseSpaltenbreitenAn(DesktopListBox&) {}

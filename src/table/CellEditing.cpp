#include "app/Vektrano.h"
#include "platform/DesktopListBox.h"

bool Vektrano::ListBox1_CellPressed(DesktopListBox&, int, int, int, int) {
    return false;
}

bool Vektrano::ListBox1_CellKeyDown(DesktopListBox&, int, int, const QString&) {
    return false;
}

void Vektrano::ListBox1_CellAction(DesktopListBox&, int, int) {}

bool Vektrano::ListBox1_HeaderPressed(DesktopListBox&, int) {
    return true;
}

bool Vektrano::ListBox1_MouseWheel(DesktopListBox&, int, int, int, int) {
    return false;
}

bool Vektrano::ListBox1_KeyDown(DesktopListBox&, const QString&) {
    return false;
}

bool Vektrano::ListBox1_MouseDown(DesktopListBox&, int, int) {
    return false;
}

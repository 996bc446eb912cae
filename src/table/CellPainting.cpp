#include "app/Vektrano.h"
#include "platform/DesktopListBox.h"

bool Vektrano::ListBox1_PaintCellBackground(DesktopListBox&, Graphics&, int, int) {
    return false;
}

bool Vektrano::ListBox1_PaintCellText(DesktopListBox&, Graphics&, int, int, int, int) {
    return false;
}

void Vektrano::ListBox1_MouseMove(DesktopListBox&, int, int) {}

void Vektrano::ListBox1_SelectionChanged(DesktopListBox&) {}

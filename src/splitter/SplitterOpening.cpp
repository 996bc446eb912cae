// Kelo_Splitter1_Opening: the main window puts the force table before its splitter bar and
// the canvas after it (class in Vektrano.h).
#include "app/Vektrano.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"

void Vektrano::Kelo_Splitter1_Opening(Kelo_Splitter& splitter) {
    splitter.AddControlBefore(ListBox1(), 0);
    splitter.AddControlAfter(Canvas1(), 0);
}

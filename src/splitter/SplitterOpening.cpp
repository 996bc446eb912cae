#include "app/Vektrano.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"

void Vektrano::Kelo_Splitter1_Opening(Kelo_Splitter& splitter) {
    splitter.AddControlBefore(ListBox1(), 0);
    splitter.AddControlAfter(Canvas1(), 0);
}

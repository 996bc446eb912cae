// The main window's layout and controls: its size, then the canvas, splitter bar, toolbar,
// separator line, timer and force table it builds, and their accessors (class in Vektrano.h).
#include <memory>

#include "app/MainMenuBar.h"
#include "app/Vektrano.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopSeparator.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"
#include "table/CellKeyFilter.h"
#include "table/WheelStep.h"
#include "toolbar/Toolbar1.h"

// The window starts at 1010 by 732 and cannot get narrower than 1010, the width every control
// below is given; the menu bar is the shared one that start-up also gives the application.
void Vektrano::Layout() {
    SetBackgroundColor(ColorGroup(Color::White()));
    SetMenuBar(Global::MainMenuBar());
    SetWidth(1010);
    SetHeight(732);
    SetMinimumWidth(1010);
    SetMinimumHeight(700);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetTitle(QStringLiteral("Vektrano"));
    SetHasCloseButton(true);
    SetHasMaximizeButton(true);
    SetHasMinimizeButton(true);
    SetResizeable(true);
    SetDefaultLocation(2);
    SetVisible(true);
    SetHasBackgroundColor(false);
}

void Vektrano::CreateControls() {
    CreateControls0();
}

// Each control is added under a name and then fetched back through its accessor by that same name,
// so the string in AddControl and in the accessor must match; the handlers capture this window and
// the control.
void Vektrano::CreateControls0() {
    // 1. The canvas with the diagrams.
    AddControl(QStringLiteral("Canvas1"), new DesktopCanvas());
    {
        // Top 298 plus height 434 ends at 732, the window's height, and with all four edges locked
        // the canvas grows with the window.
        DesktopCanvas* c = Canvas1();
        c->SetEnabled(true);
        c->SetVisible(true);
        c->SetHeight(434);
        c->SetLeft(0);
        c->SetLockBottom(true);
        c->SetLockLeft(true);
        c->SetLockRight(true);
        c->SetLockTop(true);
        c->SetTooltip(QString());
        c->SetTop(298);
        c->SetWidth(1010);
        // Every paint covers the whole canvas with its white background first, so nothing
        // behind it needs painting.
        c->setAttribute(Qt::WA_OpaquePaintEvent);
        // The handlers that return a value hand it back to the canvas; the others only forward the
        // event.
        c->Paint = [this, c](Graphics& g, const std::vector<QRect>& areas) {
            Canvas1_Paint(*c, g, areas);
        };
        c->MouseWheel = [this, c](int x, int y, int dx, int dy) {
            return Canvas1_MouseWheel(*c, x, y, dx, dy);
        };
        c->MouseDrag = [this, c](int x, int y) { Canvas1_MouseDrag(*c, x, y); };
        c->MouseDown = [this, c](int x, int y) { return Canvas1_MouseDown(*c, x, y); };
    }

    // 2. The splitter bar between table and canvas.
    AddControl(QStringLiteral("Kelo_Splitter1"), new Kelo_Splitter());
    {
        // The bar starts at 288, where the table of height 288 ends; its bottom edge is not
        // locked, so it keeps its place and height when the window grows.
        Kelo_Splitter* s = Kelo_Splitter1();
        s->SetBackgroundColor(ColorGroup(Color::White()));
        s->SetEnabled(true);
        s->SetVisible(true);
        s->SetAllowFocus(false);
        s->SetAllowTabs(true);
        s->SetHasBackgroundColor(false);
        s->SetHeight(13);
        s->SetLeft(0);
        s->SetLockBottom(false);
        s->SetLockLeft(true);
        s->SetLockRight(true);
        s->SetLockTop(true);
        s->MinAfter = 100;
        s->MinBefore = 100;
        s->SetTabIndex(9);
        s->SetTooltip(QString());
        s->SetTop(288);
        s->SetTransparent(false);
        s->SetWidth(1010);
        s->Opening = [this, s] { Kelo_Splitter1_Opening(*s); };
    }

    // 3. The toolbar, its items built before it is added.
    {
        // The unique_ptr deletes the toolbar if Constructor throws; only after its items exist
        // does release hand it over to AddControl.
        auto toolbar = std::make_unique<Toolbar1>();
        toolbar->Constructor();
        AddControl(QStringLiteral("Toolbar11"), toolbar.release());
    }
    {
        // The toolbar is switched on with the toolkit's own setEnabled and setVisible rather than
        // the Set methods the other controls use.
        Toolbar1* t = Toolbar11();
        t->setEnabled(true);
        t->setVisible(true);
        t->Pressed = [this, t](DesktopToolbarItem& item) { Toolbar11_Pressed(*t, item); };
        t->MenuItemSelected = [this, t](DesktopToolbarItem& item, DesktopMenuItem& choice) {
            Toolbar11_MenuItemSelected(*t, item, choice);
        };
        t->Opening = [this, t] { Toolbar11_Opening(*t); };
    }

    // 4. The line along the top edge.
    AddControl(QStringLiteral("Separator1"), new DesktopSeparator());
    {
        // A 2-pixel line at the very top, over the upper edge of the table, which also starts at
        // 0.
        DesktopSeparator* s = Separator1();
        s->SetEnabled(true);
        s->SetVisible(true);
        s->SetHeight(2);
        s->SetLeft(0);
        s->SetLockBottom(false);
        s->SetLockLeft(true);
        s->SetLockRight(true);
        s->SetLockTop(true);
        s->SetTooltip(QString());
        s->SetTop(0);
        s->SetWidth(1010);
    }

    // 5. The move-mode timer, off until the move mode starts it.
    AddControl(QStringLiteral("Timer1"), new Timer());
    {
        // Enabled, but with run mode Off Timer1_Action does not run until the move mode changes
        // the run mode; the period is 10.
        Timer* t = Timer1();
        t->SetEnabled(true);
        t->SetPeriod(10);
        t->SetRunMode(Timer::Off);
        t->Action = [this, t] { Timer1_Action(*t); };
    }

    // 6. The force table.
    AddControl(QStringLiteral("ListBox1"), new DesktopListBox());
    {
        // The table starts with one column and no column widths; its top 0 and height 288 meet the
        // splitter bar below it.
        DesktopListBox* l = ListBox1();
        l->SetEnabled(true);
        l->SetVisible(true);
        l->SetColumnCount(1);
        l->SetColumnWidths(QString());
        l->SetDefaultRowHeight(-1);
        l->SetHasBorder(true);
        l->SetHasHeader(true);
        l->SetHeight(288);
        l->SetLeft(0);
        l->SetLockBottom(false);
        l->SetLockLeft(true);
        l->SetLockRight(true);
        l->SetLockTop(true);
        l->SetTooltip(QString());
        l->SetTop(0);
        l->SetWidth(1010);
        l->Opening = [this, l] { ListBox1_Opening(*l); };
        l->CellPressed = [this, l](int row, int column, int x, int y) {
            return ListBox1_CellPressed(*l, row, column, x, y);
        };
        l->CellKeyDown = [this, l](int row, int column, const QString& key) {
            return ListBox1_CellKeyDown(*l, row, column, key);
        };
        l->CellKeyStandIn = [](int, int column, const QString& key) {
            return CellKeyStandIn(column, key);
        };
        l->CellAction = [this, l](int row, int column) { ListBox1_CellAction(*l, row, column); };
        l->PaintCellBackground = [this, l](Graphics& g, int row, int column) {
            return ListBox1_PaintCellBackground(*l, g, row, column);
        };
        l->HeaderPressed = [this, l](int column) { return ListBox1_HeaderPressed(*l, column); };
        l->MouseMove = [this, l](int x, int y) { ListBox1_MouseMove(*l, x, y); };
        l->SelectionChanged = [this, l] { ListBox1_SelectionChanged(*l); };
        l->PaintCellText = [this, l](Graphics& g, int row, int column, int x, int y) {
            return ListBox1_PaintCellText(*l, g, row, column, x, y);
        };
        l->MouseWheel = [this, l](int x, int y, int dx, int dy) {
            return ListBox1_MouseWheel(*l, x, y, dx, dy);
        };
        // The table takes a wheel event only when WheelCellAt finds a cell under the pointer;
        // otherwise ListBox1_MouseWheel is not asked for it.
        l->MouseWheelTakes = [l](int x, int y) { return WheelCellAt(*l, x, y).has_value(); };
        l->KeyDown = [this, l](const QString& key) { return ListBox1_KeyDown(*l, key); };
        l->MouseDown = [this, l](int x, int y) { return ListBox1_MouseDown(*l, x, y); };
    }
}

// The accessors depend on the names given in CreateControls0; renaming a control means changing
// both places.
DesktopCanvas* Vektrano::Canvas1() const {
    return ControlAs<DesktopCanvas>("Canvas1");
}

Kelo_Splitter* Vektrano::Kelo_Splitter1() const {
    return ControlAs<Kelo_Splitter>("Kelo_Splitter1");
}

Toolbar1* Vektrano::Toolbar11() const {
    return ControlAs<Toolbar1>("Toolbar11");
}

DesktopSeparator* Vektrano::Separator1() const {
    return ControlAs<DesktopSeparator>("Separator1");
}

Timer* Vektrano::Timer1() const {
    return ControlAs<Timer>("Timer1");
}

DesktopListBox* Vektrano::ListBox1() const {
    return ControlAs<DesktopListBox>("ListBox1");
}

// Vektrano, the program's main window: its state, controls, event handlers and operations.
// Its methods are defined in src/app and across the subsystem folders.
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Dictionary.h"
#include "platform/controls/DesktopWindow.h"

class DesktopCanvas;
class DesktopListBox;
class DesktopMenuItem;
class DesktopQuitMenuItem;
class DesktopSeparator;
class DesktopToolbarItem;
class FolderItem;
class Graphics;
class Kelo_Splitter;
class Timer;
class Toolbar1;

// The main window: the force table, the canvas with the diagrams, the toolbar, and all
// of the program's state. Its methods are the handlers of its controls' events and the
// operations of the table, the calculation and the diagrams.
class Vektrano : public DesktopWindow {
  public:
    Vektrano();
    ~Vektrano() override;

    // ---- State --------------------------------------------------------------------
    double AbstandR = 0;                    // lever arm ΣM / R in m
    double aktuelleMenge = 0;               // move mode: angle amount of this tick
    bool aktuelleOperationAddiere = false;  // move mode: this phase adds
    std::int64_t aktuelleZeile = 0;         // move mode: row being turned
    double basisMenge = 0;                  // move mode: base amount of this phase
    bool Bewegen = false;                   // move mode is on
    std::int64_t Dezimalstellen = 4;        // decimals of shown computed values
    bool LagePlan = true;                   // true: angle diagram, false: force polygon
    double LastMouseX = 0.5;                // force polygon pan: last pointer position
    double LastMouseY = 0.5;
    QString Log;           // the step-by-step solution text
    bool Logbool = false;  // the solution-text window is open
    double OffsetX = 0.5;  // force polygon pan offset
    double OffsetY = 0.5;
    double PI = 3.14159265;            // π as every angle conversion uses it
    double ResultierendeKraft = 0;     // R in kN
    double ResultierenderWinkel = 0;   // direction of R in degrees
    std::int64_t SchriftGroesse = 16;  // diagram font size
    std::int64_t SekundenZähler = 0;   // move mode: ms into the current phase
    double SummeFx = 0;
    double SummeFy = 0;
    double SummeMoment = 0;
    std::int64_t TimerIntervall = 0;   // move mode: length of the current phase in ms
    std::vector<Dictionary> tooltips;  // per row: column number to tooltip text
    std::int64_t Zeile = -1;           // mirror of the table's selected row
    bool ZeileMaus = false;            // a row is selected
    double Zoom = 0.5;                 // force polygon zoom

    // ---- Controls -----------------------------------------------------------------
    DesktopCanvas* Canvas1() const;
    Kelo_Splitter* Kelo_Splitter1() const;
    Toolbar1* Toolbar11() const;
    DesktopSeparator* Separator1() const;
    Timer* Timer1() const;
    DesktopListBox* ListBox1() const;

    // ---- Control events -----------------------------------------------------------
    void Canvas1_Paint(DesktopCanvas& canvas, Graphics& g, const std::vector<QRect>& areas);
    bool Canvas1_MouseWheel(DesktopCanvas& canvas, int x, int y, int deltaX, int deltaY);
    void Canvas1_MouseDrag(DesktopCanvas& canvas, int x, int y);
    bool Canvas1_MouseDown(DesktopCanvas& canvas, int x, int y);
    void Kelo_Splitter1_Opening(Kelo_Splitter& splitter);
    void Toolbar11_Pressed(Toolbar1& toolbar, DesktopToolbarItem& item);
    void Toolbar11_MenuItemSelected(Toolbar1& toolbar, DesktopToolbarItem& item,
                                    DesktopMenuItem& choice);
    void Toolbar11_Opening(Toolbar1& toolbar);
    void Timer1_Action(Timer& timer);
    void ListBox1_Opening(DesktopListBox& list);
    bool ListBox1_CellPressed(DesktopListBox& list, int row, int column, int x, int y);
    bool ListBox1_CellKeyDown(DesktopListBox& list, int row, int column, const QString& key);
    void ListBox1_CellAction(DesktopListBox& list, int row, int column);
    bool ListBox1_PaintCellBackground(DesktopListBox& list, Graphics& g, int row, int column);
    bool ListBox1_HeaderPressed(DesktopListBox& list, int column);
    void ListBox1_MouseMove(DesktopListBox& list, int x, int y);
    void ListBox1_SelectionChanged(DesktopListBox& list);
    bool ListBox1_PaintCellText(DesktopListBox& list, Graphics& g, int row, int column, int x,
                                int y);
    bool ListBox1_MouseWheel(DesktopListBox& list, int x, int y, int deltaX, int deltaY);
    bool ListBox1_KeyDown(DesktopListBox& list, const QString& key);
    bool ListBox1_MouseDown(DesktopListBox& list, int x, int y);

    // ---- Menu items of the window's menu bar ---------------------------------------
    DesktopMenuItem* HelpMenu() const;
    DesktopMenuItem* EditMenu() const;
    DesktopMenuItem* EditSelectAll() const;
    DesktopMenuItem* EditSeparator2() const;
    DesktopMenuItem* EditClear() const;
    DesktopMenuItem* EditPaste() const;
    DesktopMenuItem* EditCopy() const;
    DesktopMenuItem* EditCut() const;
    DesktopMenuItem* EditSeparator1() const;
    DesktopMenuItem* EditUndo() const;
    DesktopMenuItem* FileMenu() const;
    DesktopQuitMenuItem* FileQuit() const;

    // ---- Operations ---------------------------------------------------------------
    bool IsEventImplemented(const QString& eventName) const;
    void BerechneWerte();
    Color DarkerColor(Color color, double factor) const;
    void DrawArrow(Graphics& g, double startX, double startY, double tipX, double tipY,
                   double headLength, double headAngle);
    void ErhoeheSpalte2UmEins(DesktopListBox& list, std::int64_t row, bool add, double amount);
    void ErstelleKraftEinwirkend();
    QString FormatiereMitDezimalstellen(double value, std::int64_t decimals, bool fixed) const;
    Color GeneriereEinzigartigeFarbe(std::vector<Color>& history);
    void ImportiereCSVInListBox(DesktopListBox& list, const FolderItem* file);
    void ImportiereZufaelligeCSV(DesktopListBox& list);
    bool IstFensterGeoeffnet(const QString& text) const;
    QString WasserzeichenText() const;
    QString lolStringRueckwaerts(const QString& text) const;
    void LöscheListbox();
    void LöscheZeile();
    void PasseSpaltenbreitenAn(DesktopListBox& list);
    void SpeichereListBoxAlsCSV(DesktopListBox& list, const FolderItem* file);
    void WaehleZufaelligeZeileUndStarteTimer(DesktopListBox& list, Timer& timer);
    void ZeichneErgebnisse(Graphics& g, double x, double y);
    void ZeichneKraeftePlan(Graphics& g);
    void ZeichneLagePlan(Graphics& g);

  protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Opening() override;
    void Event_Closing() override;

  private:
    void CreateControls0();
    DesktopMenuItem* menuItem(const char* name) const;

    // The angle the move mode turned last: its row, the text written into the cell and
    // the full value, from which the next turn goes on while the cell still holds that
    // very text.
    struct TurnedAngle {
        int row = -1;
        QString text;
        double value = 0;
    };
    TurnedAngle lastTurn_;
};

namespace Global {
// The main window: made, built and opened on the first call, the same window afterwards.
::Vektrano& Vektrano();
// The main window if one exists, without making one.
::Vektrano* VektranoIfOpen();
}  // namespace Global

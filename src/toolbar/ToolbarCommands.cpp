// The toolbar's push buttons: each press runs the window's command for the button.

#include <optional>

#include "app/LogWindow.h"
#include "app/Vektrano.h"
#include "platform/base/FolderItem.h"
#include "platform/base/Services.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "table/TaskFolder.h"
#include "toolbar/Toolbar1.h"

namespace {

const QString kTaskFileFilter = QStringLiteral("Comma Separated Values (*.csv)");

}  // namespace

void Vektrano::Toolbar11_Pressed(Toolbar1&, DesktopToolbarItem& item) {
    const QString name = item.Name();

    if (name == QStringLiteral("ToolItemHinzufügen")) {
        // The new row is computed once the user ends the edit of its force cell.
        ErstelleKraftEinwirkend();
    } else if (name == QStringLiteral("ToolItemEntfernen")) {
        Bewegen = false;
        LöscheZeile();
    } else if (name == QStringLiteral("ToolItemLeeren")) {
        Bewegen = false;
        LöscheListbox();
    } else if (name == QStringLiteral("ToolItemRechnungswege")) {
        Global::LogWindow().Show();
        Global::Vektrano().Logbool = true;
    } else if (name == QStringLiteral("ToolItemSwitch")) {
        // The caption names the view that the next press shows.
        if (LagePlan) {
            LagePlan = false;
            item.SetCaption(QStringLiteral("Lageplan anzeigen"));
        } else {
            LagePlan = true;
            item.SetCaption(QStringLiteral("Kräfteplan anzeigen"));
        }
        Canvas1()->Refresh(false);
    } else if (name == QStringLiteral("ToolItemBewegen")) {
        // Stopping leaves the timer to the next tick, which switches it off.
        if (Bewegen) {
            Bewegen = false;
            item.SetCaption(QStringLiteral("Bewegen"));
        } else {
            Bewegen = true;
            item.SetCaption(QStringLiteral("Stop"));
            Timer1()->SetRunMode(Timer::Multiple);
        }
        Canvas1()->Refresh(false);
    } else if (name == QStringLiteral("ToolItemOeffnen")) {
        // The move mode ends also when the dialog is cancelled.
        Bewegen = false;
        const std::optional<QString> path =
            Services().openFileDialog(kTaskFileFilter, TaskFolder::DialogStart());
        if (!path) {
            return;
        }
        const FolderItem file(*path);
        ImportiereCSVInListBox(*ListBox1(), &file);
    } else if (name == QStringLiteral("ToolItemSpeichern")) {
        Bewegen = false;
        const std::optional<QString> path = Services().saveFileDialog(
            kTaskFileFilter, QStringLiteral("Vektrano.csv"), TaskFolder::DialogStart());
        if (!path) {
            return;
        }
        const FolderItem file(*path);
        SpeichereListBoxAlsCSV(*ListBox1(), &file);
    }
}

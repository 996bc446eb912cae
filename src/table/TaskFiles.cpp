// Task files in the main window: saving the table, loading a file into it, the random task
// of the opening, and the text reversal lolStringRueckwaerts (class in Vektrano.h).
#include <QStringList>
#include <QVariant>
#include <optional>

#include "app/Vektrano.h"
#include "platform/base/Errors.h"
#include "platform/base/FolderItem.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/base/TextStreams.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "table/TaskFileFormat.h"
#include "table/TaskFolder.h"

namespace {

// Only the input cells are stored; the name in column 0 is not, and loading rebuilds it from the
// row's position.
TaskFile::TaskRow rowOf(const DesktopListBox& list, int row) {
    TaskFile::TaskRow r;
    r.force = list.CellTextAt(row, 1);
    r.angle = list.CellTextAt(row, 2);
    // Any state other than Checked is saved as unchecked.
    r.checked = list.CellCheckBoxStateAt(row, 3) == DesktopListBox::CheckBoxStates::Checked;
    r.positionX = list.CellTextAt(row, 9);
    r.positionY = list.CellTextAt(row, 10);
    return r;
}

}  // namespace

void Vektrano::SpeichereListBoxAlsCSV(DesktopListBox& list, const FolderItem* file) {
    if (file == nullptr) {
        MessageBox(QStringLiteral("Ungültiger Speicherort."));
        return;
    }
    // Only the display name is checked: "kraefte.CSV" passes.
    if (!TaskFile::HasTaskFileExtension(file->DisplayName())) {
        MessageBox(QStringLiteral("Die Datei muss die Endung '.csv' haben."));
        return;
    }
    try {
        // The target is replaced only once every line has been written and flushed.
        const std::unique_ptr<TextOutputStream> out = TextOutputStream::Create(*file);
        // The header comes first, then one line per row in table order, so loading gives back the
        // same order.
        out->WriteLine(TaskFile::HeaderLine());
        const int rows = list.RowCount();
        for (int row = 0; row < rows; ++row) {
            out->WriteLine(TaskFile::FormatDataLine(rowOf(list, row)));
        }
        out->Close();
    } catch (const IOException& e) {
        // On an I/O error the folder is not remembered and no success message appears.
        MessageBox(QStringLiteral("Fehler beim Speichern der Datei: ") + e.Message());
        return;
    }
    // Only a successful save gets this far to remember the file through TaskFolder::Remember.
    TaskFolder::Remember(*file);
    MessageBox(QStringLiteral("CSV-Datei wurde erfolgreich gespeichert!"));
}

void Vektrano::ImportiereCSVInListBox(DesktopListBox& list, const FolderItem* file) {
    // A null file and a missing one get the same message.
    if (file == nullptr || !file->Exists()) {
        MessageBox(QStringLiteral("Datei nicht gefunden."));
        return;
    }
    if (!TaskFile::HasTaskFileExtension(file->DisplayName())) {
        MessageBox(QStringLiteral("Ungültiger Dateityp. Bitte wählen Sie eine CSV-Datei."));
        return;
    }
    // The whole file is read and checked before the table changes, so a failing read
    // leaves the table as it was.
    TaskFile::Contents contents;
    try {
        TextInputStream in = TextInputStream::Open(*file);
        contents = TaskFile::Read(in);
        in.Close();
    } catch (const IOException& e) {
        MessageBox(QStringLiteral("Fehler beim Lesen der Datei: ") + e.Message());
        return;
    }
    // The colours of imported forces, shared by every import and compared only with
    // each other.
    static std::vector<Color> vorherigeFarben;

    // The header is judged only after the file is closed; a rejected header leaves the table
    // untouched.
    switch (contents.header) {
        case TaskFile::HeaderCheck::Empty:
            MessageBox(QStringLiteral("Fehler beim Lesen der Kopfzeile."));
            return;
        case TaskFile::HeaderCheck::TooFewFields:
            MessageBox(QStringLiteral("Die Datei hat nicht die erwarteten 5 Spalten."));
            return;
        case TaskFile::HeaderCheck::Accepted:
            break;
    }

    // Clearing also resets the offsets, recalculates and repaints once before the new rows go in.
    LöscheListbox();
    // Counting on from the rows left after clearing numbers the forces F1, F2 and so on in file
    // order.
    int count = list.RowCount();
    for (const TaskFile::TaskRow& task : contents.rows) {
        ++count;
        list.AddRow({QStringLiteral("F") + Str(count), task.force, task.angle, QString()});
        const int row = list.LastAddedRowIndex();
        list.SetCellTypeAt(row, 3, DesktopListBox::CellTypes::CheckBox);
        list.SetCellCheckBoxStateAt(row, 3,
                                    task.checked ? DesktopListBox::CheckBoxStates::Checked
                                                 : DesktopListBox::CheckBoxStates::Unchecked);
        // The position cells are set here because AddRow is given only the first four cells.
        list.SetCellTextAt(row, 9, task.positionX);
        list.SetCellTextAt(row, 10, task.positionY);
        const Color colour = GeneriereEinzigartigeFarbe(vorherigeFarben);
        list.SetRowTagAt(row, QVariant::fromValue(colour));
        vorherigeFarben.push_back(colour);
    }
    // The folder is remembered only after a load whose header was accepted.
    TaskFolder::Remember(*file);
    // The values are recalculated once after every row is in, then the canvas is repainted.
    BerechneWerte();
    Canvas1()->Refresh();
}

void Vektrano::ImportiereZufaelligeCSV(DesktopListBox& list) {
    std::optional<FolderItem> picked;
    try {
        const FolderItem folder = TaskFolder::Folder();
        // A missing task folder leaves the table empty, with no message.
        if (!folder.Exists()) {
            return;
        }
        std::vector<FolderItem> tasks;
        for (const FolderItem& child : folder.Children()) {
            // Only entries whose names end in ".csv", in any case, are candidates.
            if (TaskFile::HasTaskFileExtension(child.DisplayName())) {
                tasks.push_back(child);
            }
        }
        if (tasks.empty()) {
            return;
        }
        const Random random;
        // With 3 task files the index is drawn between 0 and 2.
        const std::int64_t index = random.InRange(0, static_cast<std::int64_t>(tasks.size()) - 1);
        picked = tasks.at(static_cast<std::size_t>(index));
        const QString firstLine = TextInputStream::ReadFirstLine(*picked);
        // A file whose first line has two fields or fewer is skipped; one with three or four
        // fields still goes to the import, which then reports too few columns.
        if (SplitFields(firstLine, QStringLiteral(",")).size() <= 2) {
            return;
        }
    } catch (const IOException&) {
        // Without a readable task folder the table simply opens empty.
        return;
    }
    // The import runs outside the try, so its own messages are shown, and it catches its own read
    // errors.
    ImportiereCSVInListBox(list, &*picked);
}

QString Vektrano::lolStringRueckwaerts(const QString& text) const {
    QString reversed;
    reversed.reserve(text.size());
    // The index counts down from the text's length, so text.at(i - 1) is the character being
    // taken.
    for (qsizetype i = text.size(); i >= 1; --i) {
        // A character beyond 16 bits is a surrogate pair: it keeps its two halves in order.
        if (i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate()) {
            reversed.append(text.at(i - 2));
            reversed.append(text.at(i - 1));
            // The extra decrement steps over the high half that has just been appended.
            --i;
            continue;
        }
        reversed.append(text.at(i - 1));
    }
    return reversed;
}

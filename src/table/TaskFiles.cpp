#include "app/Vektrano.h"
#include "platform/DesktopListBox.h"

void Vektrano::ImportiereCSVInListBox(DesktopListBox&, const FolderItem*) {}

void Vektrano::ImportiereZufaelligeCSV(DesktopListBox&) {}

void Vektrano::SpeichereListBoxAlsCSV(DesktopListBox&, const FolderItem*) {}

QString Vektrano::lolStringRueckwaerts(const QString& text) const {
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype i = text.size(); i >= 1; --i) {
        reversed.append(text.at(i - 1));
    }
    return reversed;
}

// Building the toolbar's items: see Toolbar1.h.
#include "toolbar/Toolbar1.h"

#include <QString>

#include "platform/drawing/Picture.h"
#include "toolbar/ToolbarPictures.h"

namespace {

using Button = DesktopToolbarButton;

// One row per toolbar item; property points to the member of Toolbar1 that receives the button, so
// one loop can fill all the named fields.
struct ItemRow {
    std::shared_ptr<Button> Toolbar1::*property;
    const char* name;
    const char* caption;
    int style;
    // A function pointer to an accessor of ToolbarPictures; it is null for separators and spaces,
    // which get no icon.
    std::shared_ptr<Picture> (*icon)();  // none for spacers
};

// The items in display order.
const ItemRow kItems[] = {
    {&Toolbar1::ToolItemOeffnen, "ToolItemOeffnen", "Öffnen", Button::PushButton,
     &Global::document_open_document_open},
    {&Toolbar1::ToolItemSpeichern, "ToolItemSpeichern", "Speichern", Button::PushButton,
     &Global::floppy_media_floppy_media},
    {&Toolbar1::ToolItem3, "ToolItem3", "Untitled", Button::Separator, nullptr},
    {&Toolbar1::ToolItem1, "ToolItem1", "Untitled", Button::Space, nullptr},
    {&Toolbar1::ToolItemHinzufügen, "ToolItemHinzufügen", "Neue Kraft", Button::PushButton,
     &Global::add_add_list_list},
    {&Toolbar1::ToolItemEntfernen, "ToolItemEntfernen", "Kraft Entfernen", Button::PushButton,
     &Global::remove_list_remove_list},
    {&Toolbar1::ToolItemLeeren, "ToolItemLeeren", "Liste Leeren", Button::PushButton,
     &Global::edit_clear_clear_edit},
    {&Toolbar1::ToolItem6, "ToolItem6", "Untitled", Button::Separator, nullptr},
    {&Toolbar1::ToolItem2, "ToolItem2", "Untitled", Button::Space, nullptr},
    {&Toolbar1::ToolItemSwitch, "ToolItemSwitch", "Kräfteplan zeigen", Button::PushButton,
     &Global::edit_find_replace_edit_find_replace},
    {&Toolbar1::ToolItemRechnungswege, "ToolItemRechnungswege", "Lösungsansätze",
     Button::PushButton, &Global::paste_paste_edit_edit1},
    {&Toolbar1::ToolItemSchriftgrösse, "ToolItemSchriftgrösse", "Schriftgrösse", Button::DropDown,
     &Global::generic_font_font_generic_x},
    {&Toolbar1::ToolItemDezimal, "ToolItemDezimal", "Dezimalstellen", Button::DropDown,
     &Global::search_search_system_system},
    {&Toolbar1::ToolItem4, "ToolItem4", "Untitled", Button::FlexibleSpace, nullptr},
    {&Toolbar1::ToolItem5, "ToolItem5", "Untitled", Button::Space, nullptr},
    {&Toolbar1::ToolItem7, "ToolItem7", "Untitled", Button::Separator, nullptr},
    {&Toolbar1::ToolItemBewegen, "ToolItemBewegen", "Bewegen", Button::PushButton,
     &Global::system_shutdown_system_shutdown2},
};

}  // namespace

// Walks kItems in array order, so the bar shows the items in that order. Each call makes new
// buttons and replaces whatever the fields held before.
void Toolbar1::Constructor() {
    for (const ItemRow& row : kItems) {
        // A reference to this bar's member, so the assignment below lands in, for example,
        // ToolItemOeffnen.
        std::shared_ptr<Button>& item = this->*row.property;
        item = std::make_shared<Button>();
        // The names and captions are UTF-8 literals, some with umlauts, hence fromUtf8; the names
        // must match exactly the ones the press and menu handlers compare against, such as
        // "ToolItemHinzufügen".
        item->SetName(QString::fromUtf8(row.name));
        item->SetCaption(QString::fromUtf8(row.caption));
        item->SetEnabled(true);
        item->SetButtonStyle(row.style);
        item->SetTooltip(QString());
        if (row.icon != nullptr) {
            // The accessor loads the picture on first use; if it throws, the loop stops and the
            // items already added stay on the bar.
            item->SetIcon(row.icon());
        }
        // Added only once fully set up, so the bar never holds a half-built item.
        AddButton(item);
    }
}

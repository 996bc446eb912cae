// The toolbar's two drop-down menus: the diagrams' font size and the count of decimals
// shown, each with a check mark on the current setting.

#include <cmath>
#include <memory>

#include "app/Vektrano.h"
#include "platform/base/Errors.h"
#include "platform/base/Text.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopMenuItem.h"
#include "toolbar/Toolbar1.h"

namespace {

const char* const kFontSizes[] = {"10", "12", "14", "16", "18", "20", "22", "26", "30"};
const char* const kDecimals[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};

template <std::size_t N>
std::unique_ptr<DesktopMenuItem> menuOf(const char* const (&texts)[N], std::int64_t current) {
    auto root = std::make_unique<DesktopMenuItem>();
    for (const char* text : texts) {
        auto entry = std::make_unique<DesktopMenuItem>(QString::fromLatin1(text));
        if (Val(entry->Text) == static_cast<double>(current)) {
            entry->HasCheckMark = true;
        }
        root->AddMenu(std::move(entry));
    }
    return root;
}

DesktopToolbarButton& required(const std::shared_ptr<DesktopToolbarButton>& button) {
    if (!button) {
        throw NilObjectException(QStringLiteral("The toolbar has no such button"));
    }
    return *button;
}

// Builds both menus anew, font sizes first.
void buildMenus(Toolbar1& toolbar, std::int64_t fontSize, std::int64_t decimals) {
    required(toolbar.ToolItemSchriftgrösse).SetMenu(menuOf(kFontSizes, fontSize));
    required(toolbar.ToolItemDezimal).SetMenu(menuOf(kDecimals, decimals));
}

// The entry's number cut to a whole number; an entry that spells no finite number in
// range keeps the setting as it is.
void storeChoice(const DesktopMenuItem& choice, std::int64_t& setting) {
    const double value = std::trunc(Val(choice.Text));
    if (std::isfinite(value) && std::abs(value) < 9.0e18) {
        setting = static_cast<std::int64_t>(value);
    }
}

}  // namespace

void Vektrano::Toolbar11_Opening(Toolbar1& toolbar) {
    buildMenus(toolbar, SchriftGroesse, Dezimalstellen);
}

void Vektrano::Toolbar11_MenuItemSelected(Toolbar1& toolbar, DesktopToolbarItem& item,
                                          DesktopMenuItem& choice) {
    const QString name = item.Name();
    if (name == QStringLiteral("ToolItemSchriftgrösse")) {
        storeChoice(choice, SchriftGroesse);
    } else if (name == QStringLiteral("ToolItemDezimal")) {
        storeChoice(choice, Dezimalstellen);
    }
    buildMenus(toolbar, SchriftGroesse, Dezimalstellen);
    // Marked only: the paint comes after the recalculation below.
    Canvas1()->Refresh(false);
    BerechneWerte();
}

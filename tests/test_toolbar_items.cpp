// The toolbar's seventeen items, their icons and how the bar shows them.

#include <QAction>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWidgetAction>

#include "platform/base/Errors.h"
#include "platform/controls/DesktopMenuItem.h"
#include "platform/drawing/Picture.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"
#include "toolbar/ToolbarPictures.h"

// Checks the toolbar that Toolbar1 builds: Constructor appends seventeen items, keeps each one
// both on the bar and in a named property, and fetches icon pictures through the
// Services().openPicture hook and the cached Global accessors. Some tests build a bare bar under
// TestServices and call Constructor themselves. Others open a whole window through WindowFixture,
// where the Opening step has also attached the drop-down menus. Loads that return nothing or throw
// show how far construction gets, what stays cached and how the bar looks. Pictures are forgotten
// before and after each test so a cache filled earlier does not hide the loads a later test
// counts.
class ToolbarItemsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ToolbarPictures::Forget(); }
    void cleanup() { ToolbarPictures::Forget(); }

    void seventeenItemsInOrder();
    void everyIconIsASharpPicture();
    void menusComeWithTheToolbarsOpening();
    void missingPictureLeavesOnlyItsItemBare();
    void failingLoadStopsTheBarAtItsItem();
    void failingLoadStopsTheWindowsCreation();
    void picturesAreLoadedOnceAndShared();
    void pressHandsOverTheItemOfTheProperty();
    void stylesShowAsTheirKinds();
    void emptyTooltipShowsNone();
    void barPaintsAsTheToolkitDoes();
};

namespace {

// The bar as the toolkit paints it, every time.
class PlainBar : public DesktopToolbar {
  protected:
    // Calls QToolBar::paintEvent directly and skips DesktopToolbar's own painting, so
    // barPaintsAsTheToolkitDoes has a reference image to compare the real bar against.
    void paintEvent(QPaintEvent* event) override { QToolBar::paintEvent(event); }
};

// One row per item, in the order the bar holds them; style is compared with ButtonStyle() as a
// plain int.
struct Expected {
    const char* name;
    const char* caption;
    int style;
    const char* icon;  // resource name, or nothing
};

// Ten rows name a picture and set the expected order of loads; the seven without one have styles
// 1, 5 and 6, which stylesShowAsTheirKinds shows as separators, fixed spaces and an expanding
// space. Style 3 marks the two drop-downs, as menusComeWithTheToolbarsOpening requires.
const Expected kItems[] = {
    {"ToolItemOeffnen", "Öffnen", 0, "document_open_document_open"},
    {"ToolItemSpeichern", "Speichern", 0, "floppy_media_floppy_media"},
    {"ToolItem3", "Untitled", 1, nullptr},
    {"ToolItem1", "Untitled", 5, nullptr},
    {"ToolItemHinzufügen", "Neue Kraft", 0, "add_add_list_list"},
    {"ToolItemEntfernen", "Kraft Entfernen", 0, "remove_list_remove_list"},
    {"ToolItemLeeren", "Liste Leeren", 0, "edit_clear_clear_edit"},
    {"ToolItem6", "Untitled", 1, nullptr},
    {"ToolItem2", "Untitled", 5, nullptr},
    {"ToolItemSwitch", "Kräfteplan zeigen", 0, "edit_find_replace_edit_find_replace"},
    {"ToolItemRechnungswege", "Lösungsansätze", 0, "paste_paste_edit_edit1"},
    {"ToolItemSchriftgrösse", "Schriftgrösse", 3, "generic_font_font_generic_x"},
    {"ToolItemDezimal", "Dezimalstellen", 3, "search_search_system_system"},
    {"ToolItem4", "Untitled", 6, nullptr},
    {"ToolItem5", "Untitled", 5, nullptr},
    {"ToolItem7", "Untitled", 1, nullptr},
    {"ToolItemBewegen", "Bewegen", 0, "system_shutdown_system_shutdown2"},
};

// Reads the seventeen properties in kItems order, so index i pairs with kItems[i] and ItemAt(i); a
// property left unset by a failed Constructor comes back as null.
std::vector<DesktopToolbarButton*> properties(const Toolbar1& t) {
    return {t.ToolItemOeffnen.get(),
            t.ToolItemSpeichern.get(),
            t.ToolItem3.get(),
            t.ToolItem1.get(),
            t.ToolItemHinzufügen.get(),
            t.ToolItemEntfernen.get(),
            t.ToolItemLeeren.get(),
            t.ToolItem6.get(),
            t.ToolItem2.get(),
            t.ToolItemSwitch.get(),
            t.ToolItemRechnungswege.get(),
            t.ToolItemSchriftgrösse.get(),
            t.ToolItemDezimal.get(),
            t.ToolItem4.get(),
            t.ToolItem5.get(),
            t.ToolItem7.get(),
            t.ToolItemBewegen.get()};
}

// Counts the loads of each resource and lets chosen ones yield nothing or fail.
struct PictureLoads {
    PictureLoads() {
        // Each name is recorded before the outcome is decided, so failed and empty loads are
        // counted too; a name in both lists throws, because failing is checked first.
        Services().openPicture = [this](const QString& name) -> std::shared_ptr<Picture> {
            loads.append(name);
            if (failing.contains(name)) {
                // The exception leaves the loader and stops the Constructor or window creation
                // that asked for the picture.
                throw IOException(QStringLiteral("cannot read ") + name);
            }
            if (missing.contains(name)) {
                return nullptr;
            }
            // Names in neither list load the real resource, as they do outside the tests.
            return Picture::LoadResource(name);
        };
    }
    QStringList loads;
    QStringList missing;
    QStringList failing;
};

// Null when the action has no widget or its widget is not a QToolButton.
QToolButton* shownButton(Toolbar1& bar, const DesktopToolbarItem& item) {
    return qobject_cast<QToolButton*>(bar.widgetForAction(item.action()));
}

}  // namespace

void ToolbarItemsTest::seventeenItemsInOrder() {
    TestServices services;
    PictureLoads pictures;
    Toolbar1 bar;
    bar.Constructor();

    QCOMPARE(bar.ItemCount(), 17);
    // Both counts are 17, so the bar adds exactly one QAction per item and nothing else.
    QCOMPARE(bar.actions().size(), 17);
    const std::vector<DesktopToolbarButton*> held = properties(bar);
    QStringList icons;
    for (int i = 0; i < 17; ++i) {
        const Expected& e = kItems[i];
        DesktopToolbarButton* item = held[static_cast<std::size_t>(i)];
        QVERIFY(item != nullptr);
        // The property holds the very object on the bar.
        QCOMPARE(static_cast<DesktopToolbarItem*>(item), bar.ItemAt(i));
        // Index i of the toolkit's actions() is this item's action, so the bar's display order
        // matches ItemAt order.
        QCOMPARE(bar.actions()[i], item->action());
        QCOMPARE(item->Name(), QString::fromUtf8(e.name));
        QCOMPARE(item->Caption(), QString::fromUtf8(e.caption));
        QCOMPARE(item->ButtonStyle(), e.style);
        QVERIFY(item->Enabled());
        QVERIFY(item->Tooltip().isEmpty());
        QCOMPARE(item->Icon() != nullptr, e.icon != nullptr);
        // Constructor attaches no menus; they come only with the window's Opening.
        QVERIFY(item->Menu() == nullptr);
        if (e.icon != nullptr) {
            icons.append(QString::fromLatin1(e.icon));
        }
    }
    // Each picture asked for once, in the order of the items.
    QCOMPARE(pictures.loads, icons);
}

void ToolbarItemsTest::everyIconIsASharpPicture() {
    for (const Expected& e : kItems) {
        if (e.icon == nullptr) {
            continue;
        }
        const std::shared_ptr<Picture> picture = Picture::LoadResource(QString::fromLatin1(e.icon));
        QVERIFY2(picture != nullptr, e.icon);
        QVERIFY2(picture->IsVector(), e.icon);
        // Drawn afresh at each size: a high-resolution pixmap is no scaled-up small one.
        const QIcon icon = picture->ToIcon();
        const QImage small = icon.pixmap(QSize(32, 32)).toImage();
        const QImage large = icon.pixmap(QSize(64, 64)).toImage();
        QCOMPARE(small.size(), QSize(32, 32));
        QCOMPARE(large.size(), QSize(64, 64));
        // A vector picture redrawn at 64 pixels differs from the 32-pixel image scaled up, which a
        // bitmap icon would match.
        QVERIFY(large != small.scaled(64, 64));
        // On a screen of twice the resolution the 32-pixel icon is drawn with 64 pixels.
        const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(sharp.size(), QSize(64, 64));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        // Converted to the large image's format with ratio 1, so the comparison looks only at
        // pixels, which must equal the plain 64 by 64 draw.
        QImage sharpImage = sharp.toImage().convertToFormat(large.format());
        sharpImage.setDevicePixelRatio(1.0);
        QCOMPARE(sharpImage, large);
        // Something is drawn, and not over the whole square.
        int drawn = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                drawn += small.pixelColor(x, y).alpha() > 0 ? 1 : 0;
            }
        }
        // The 32 by 32 image has 1024 pixels; more than 100 with any alpha rules out a blank icon,
        // fewer than 1000 an opaque square.
        QVERIFY2(drawn > 100 && drawn < 1000, e.icon);
        // A name with no resource yields null rather than throwing.
        QCOMPARE(Picture::LoadResource(QStringLiteral("no_such_picture")), nullptr);
    }
}

void ToolbarItemsTest::menusComeWithTheToolbarsOpening() {
    WindowFixture w(false);
    // Opening the window raised the toolbar's Opening after the constructor.
    Toolbar1* bar = w.open().Toolbar11();
    QCOMPARE(bar->ItemCount(), 17);
    QVERIFY(bar->ToolItemSchriftgrösse->Menu() != nullptr);
    QVERIFY(bar->ToolItemDezimal->Menu() != nullptr);
    for (DesktopToolbarButton* item : properties(*bar)) {
        const bool dropDown = item->ButtonStyle() == DesktopToolbarButton::DropDown;
        // After opening, exactly the drop-down items have a menu.
        QCOMPARE(item->Menu() != nullptr, dropDown);
    }
    // The window docks the bar at the top and shows each caption under its icon.
    QCOMPARE(w->toolBarArea(bar), Qt::TopToolBarArea);
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void ToolbarItemsTest::missingPictureLeavesOnlyItsItemBare() {
    TestServices services;
    PictureLoads pictures;
    pictures.missing = {QStringLiteral("add_add_list_list")};
    Toolbar1 bar;
    bar.Constructor();
    QCOMPARE(bar.ItemCount(), 17);
    // An empty load leaves only this item without an icon; construction goes on to all seventeen.
    QCOMPARE(bar.ToolItemHinzufügen->Icon(), nullptr);
    // On screen this button has a null QIcon while its neighbour keeps its picture.
    QVERIFY(shownButton(bar, *bar.ToolItemHinzufügen)->icon().isNull());
    QVERIFY(!shownButton(bar, *bar.ToolItemEntfernen)->icon().isNull());
    int withIcons = 0;
    for (DesktopToolbarButton* item : properties(bar)) {
        withIcons += item->Icon() != nullptr ? 1 : 0;
    }
    // Ten items name a picture; one came back empty, leaving 9.
    QCOMPARE(withIcons, 9);
    // Nothing was cached: each request asks again, the nine others never.
    pictures.loads.clear();
    QCOMPARE(Global::add_add_list_list(), nullptr);
    QCOMPARE(Global::add_add_list_list(), nullptr);
    // This picture was cached by Constructor, so it adds no load.
    QVERIFY(Global::remove_list_remove_list() != nullptr);
    QCOMPARE(pictures.loads, QStringList({"add_add_list_list", "add_add_list_list"}));
    // Once the picture is there, it is loaded and kept.
    pictures.missing.clear();
    QVERIFY(Global::add_add_list_list() != nullptr);
    QVERIFY(Global::add_add_list_list() != nullptr);
    // Three loads: the two empty requests and one real one; the second call now comes from the
    // cache.
    QCOMPARE(pictures.loads.size(), 3);
}

void ToolbarItemsTest::failingLoadStopsTheBarAtItsItem() {
    TestServices services;
    PictureLoads pictures;
    pictures.failing = {QStringLiteral("edit_clear_clear_edit")};  // the seventh item
    Toolbar1 bar;
    // The IOException thrown for the seventh item's picture leaves Constructor and the bar stays
    // half built.
    QVERIFY_THROWS_EXCEPTION(IOException, bar.Constructor());
    // Six items on the bar; the seventh is made and kept but not appended; none after it.
    QCOMPARE(bar.ItemCount(), 6);
    // ItemAt(5) is the sixth item, the last appended before the failure.
    QCOMPARE(bar.ItemAt(5), bar.ToolItemEntfernen.get());
    QVERIFY(bar.ToolItemLeeren != nullptr);
    QCOMPARE(bar.ToolItemLeeren->Caption(), QStringLiteral("Liste Leeren"));
    // The seventh item is created, captioned and stored in its property before its picture is
    // requested, yet it belongs to no toolbar.
    QCOMPARE(bar.ToolItemLeeren->Toolbar(), nullptr);
    // Properties after the failing item stay null, so code reading them after a failed Constructor
    // has to check.
    QCOMPARE(bar.ToolItem6, nullptr);
    QCOMPARE(bar.ToolItemBewegen, nullptr);
    // The failed picture is asked for again next time.
    pictures.failing.clear();
    QVERIFY(Global::edit_clear_clear_edit() != nullptr);
    // Two loads: the one that threw inside Constructor and this one, since a thrown load leaves
    // nothing cached.
    QCOMPARE(pictures.loads.count(QStringLiteral("edit_clear_clear_edit")), 2);
}

void ToolbarItemsTest::failingLoadStopsTheWindowsCreation() {
    WindowFixture w(false);
    PictureLoads pictures;
    pictures.failing = {QStringLiteral("system_shutdown_system_shutdown2")};
    // The last item's picture fails, so creating the window throws.
    QVERIFY_THROWS_EXCEPTION(IOException, Global::Vektrano());
    // No half-built window is left behind as the open one.
    QCOMPARE(Global::VektranoIfOpen(), nullptr);
    // The next attempt builds the window whole.
    pictures.failing.clear();
    QCOMPARE(w.open().Toolbar11()->ItemCount(), 17);
}

void ToolbarItemsTest::picturesAreLoadedOnceAndShared() {
    TestServices services;
    PictureLoads pictures;
    using Accessor = std::shared_ptr<Picture> (*)();
    const Accessor accessors[] = {
        &Global::document_open_document_open, &Global::floppy_media_floppy_media,
        &Global::add_add_list_list,           &Global::remove_list_remove_list,
        &Global::edit_clear_clear_edit,       &Global::edit_find_replace_edit_find_replace,
        &Global::paste_paste_edit_edit1,      &Global::generic_font_font_generic_x,
        &Global::search_search_system_system, &Global::system_shutdown_system_shutdown2};
    std::vector<Picture*> first;
    for (Accessor get : accessors) {
        const std::shared_ptr<Picture> a = get();
        const std::shared_ptr<Picture> b = get();
        QVERIFY(a != nullptr);
        // Two calls give the same object, so the second was served from the cache.
        QCOMPARE(a.get(), b.get());
        first.push_back(a.get());
    }
    QCOMPARE(pictures.loads.size(), 10);
    // removeDuplicates returns how many it removed; 0 means each of the ten names was loaded
    // exactly once.
    QCOMPARE(pictures.loads.removeDuplicates(), 0);
    // Ten different pictures.
    std::sort(first.begin(), first.end());
    // After sorting, equal neighbours would mean two accessors share one Picture.
    QVERIFY(std::adjacent_find(first.begin(), first.end()) == first.end());

    // A bar built now takes the shared pictures without loading any.
    Toolbar1 bar;
    bar.Constructor();
    // Still ten: Constructor takes every icon from the cache.
    QCOMPARE(pictures.loads.size(), 10);
    QCOMPARE(bar.ToolItemOeffnen->Icon(), Global::document_open_document_open());
}

void ToolbarItemsTest::pressHandsOverTheItemOfTheProperty() {
    WindowFixture w;
    Toolbar1& bar = *w->Toolbar11();
    DesktopToolbarItem* pressed = nullptr;
    // Pressed gets the item by reference; keeping its address lets the test compare it with the
    // property.
    bar.Pressed = [&](DesktopToolbarItem& item) { pressed = &item; };
    // A real mouse click on the tool button of the last item.
    QTest::mouseClick(shownButton(bar, *bar.ToolItemBewegen), Qt::LeftButton);
    QCOMPARE(pressed, bar.ToolItemBewegen.get());
    // A caption set on the pressed item shows on the bar and in the property.
    pressed->SetCaption(QStringLiteral("Stop"));
    QCOMPARE(bar.ToolItemBewegen->Caption(), QStringLiteral("Stop"));
    QCOMPARE(shownButton(bar, *bar.ToolItemBewegen)->text(), QStringLiteral("Stop"));

    // Drop-down buttons and spacers raise no Pressed.
    pressed = nullptr;
    bar.ToolItemSchriftgrösse->action()->trigger();
    bar.ToolItem3->action()->trigger();
    QCOMPARE(pressed, nullptr);
}

void ToolbarItemsTest::stylesShowAsTheirKinds() {
    WindowFixture w;
    Toolbar1& bar = *w->Toolbar11();
    // Style 1 items become plain QToolBar separators.
    QVERIFY(bar.ToolItem3->action()->isSeparator());
    QVERIFY(bar.ToolItem7->action()->isSeparator());
    QWidget* space = bar.widgetForAction(bar.ToolItem1->action());
    QWidget* flexible = bar.widgetForAction(bar.ToolItem4->action());
    // Style 5 spaces are QWidgetActions, so widgetForAction returns their spacer widget.
    QVERIFY(qobject_cast<QWidgetAction*>(bar.ToolItem1->action()) != nullptr);
    QVERIFY(space != nullptr && flexible != nullptr);
    // Equal minimum and maximum width fix the space, while style 6 stretches with the bar.
    QCOMPARE(space->minimumWidth(), space->maximumWidth());
    QCOMPARE(flexible->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // Both style 5 spaces end up equally wide.
    QCOMPARE(bar.widgetForAction(bar.ToolItem2->action())->width(), space->width());

    // The drop-downs open their menus from a click anywhere on the button.
    for (DesktopToolbarButton* dropDown :
         {bar.ToolItemSchriftgrösse.get(), bar.ToolItemDezimal.get()}) {
        QToolButton* button = shownButton(bar, *dropDown);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        // The button's default action carries the same QMenu that menuWidget() returns.
        QCOMPARE(button->defaultAction()->menu(), dropDown->menuWidget());
        QCOMPARE(button->text(), dropDown->Caption());
    }
    QCOMPARE(shownButton(bar, *bar.ToolItemSwitch)->text(), QStringLiteral("Kräfteplan zeigen"));
    QVERIFY(!shownButton(bar, *bar.ToolItemSwitch)->icon().isNull());
}

void ToolbarItemsTest::emptyTooltipShowsNone() {
    WindowFixture w;
    // Waits for the window to show, so the button's local point can be mapped to the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
    Toolbar1& bar = *w->Toolbar11();
    QToolButton* button = shownButton(bar, *bar.ToolItemSpeichern);
    const QPoint inside = button->rect().center();
    // A ToolTip help event at the button's centre, as the toolkit sends it on hover.
    QHelpEvent event(QEvent::ToolTip, inside, button->mapToGlobal(inside));
    QCoreApplication::sendEvent(button, &event);
    // With an empty Tooltip the button shows nothing.
    QVERIFY(!QToolTip::isVisible());

    // The new text has to reach the button already on the bar, with no rebuild.
    bar.ToolItemSpeichern->SetTooltip(QStringLiteral("Aufgabe speichern"));
    QHelpEvent again(QEvent::ToolTip, inside, button->mapToGlobal(inside));
    QCoreApplication::sendEvent(button, &again);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Aufgabe speichern"));
    // Hidden again so no tooltip stays on screen for the next test.
    QToolTip::hideText();
}

void ToolbarItemsTest::barPaintsAsTheToolkitDoes() {
    QMainWindow kept;
    QMainWindow plain;
    // Both bars are handed to their windows by addToolBar and are owned by them from then on.
    auto* keptBar = new DesktopToolbar;
    auto* plainBar = new PlainBar;
    kept.addToolBar(keptBar);
    plain.addToolBar(plainBar);
    for (QMainWindow* window : {&kept, &plain}) {
        window->resize(400, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Painted twice: the second time from what was kept; then with another palette.
    for (int paint = 0; paint < 3; ++paint) {
        // On the third pass both bars get the same new Window colour, so a stale image kept from
        // an earlier paint would differ.
        if (paint == 2) {
            QPalette changed = keptBar->palette();
            changed.setColor(QPalette::Window, QColor(200, 120, 40));
            keptBar->setPalette(changed);
            plainBar->setPalette(changed);
        }
        // Equal grabs on every pass mean DesktopToolbar's painting matches the toolkit's,
        // including when it repaints from what it kept.
        QCOMPARE(keptBar->grab().toImage(), plainBar->grab().toImage());
    }
}

VEKTRANO_TEST_MAIN(ToolbarItemsTest)
#include "test_toolbar_items.moc"

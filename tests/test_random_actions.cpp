// Long random runs of user actions on the shown main window: toolbar commands, menus,
// typing and pasting into cells, wheel turns, drags, resizes and the solution-text window,
// each followed by a check that the table, the results and the window are still sound.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <limits>
#include <random>

#include "app/LogWindow.h"
#include "calc/ForceCalculation.h"
#include "platform/controls/DesktopCanvas.h"
#include "platform/controls/DesktopTextArea.h"
#include "platform/controls/Timer.h"
#include "platform/listbox/DesktopListBox.h"
#include "splitter/Kelo_Splitter.h"
#include "support/TestMain.h"
#include "support/WindowFixture.h"
#include "toolbar/Toolbar1.h"

namespace {

// Toolkit warnings raised while the run goes on; none is expected.
QStringList gWarnings;
QtMessageHandler gPreviousHandler = nullptr;

// Installed for the whole test case by initTestCase: warnings and critical messages are kept in
// gWarnings, apart from the two known kinds, and swallowed. Every other kind is passed to the
// handler that was in place before. fault() reports any kept text after each action.
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        // What the headless platform cannot do is no fault of the program.
        // Nor are the test library's notes on presses and moves far outside the window.
        if (!text.startsWith(QStringLiteral("This plugin does not support")) &&
            !text.contains(QStringLiteral("occurs outside target window"))) {
            gWarnings.append(text);
        }
        // Skipped texts return here as well, so no warning or critical message, kept or not, ever
        // reaches the previous handler.
        return;
    }
    gPreviousHandler(type, context, text);
}

// Texts that are hard to read as numbers: overflowing and subnormal values, number words, commas
// as decimal mark, several dots, bare signs, newlines, non-ASCII letters and the empty text.
// typeNumber types them and paste puts them on the clipboard.
const char* const kOddTexts[] = {
    "1e308", "-1e-320", "1e309",      "-0",      "NaN",
    "inf",   "1,5",     "2.5.3",      "1.234,5", "12345678901234567890",
    "e",     "-",       ".",          ",",       "1e-7",
    "9e-8",  "-1e308",  "0.0001",     "360",     "-720.5",
    "1e400", "\n",      "1\n2",       "a1b2",    "  7  ",
    "ä€",    "",        "99999999999"};

// Single characters that typeKeys may type; only the first character of each entry is used.
const char* const kTyped[] = {"0", "1", "2", "5", "9", ".", ",", "-", "e", "E", "x", " "};

// The shown main window and the random source of one run.
class Run {
  public:
    // w_ is declared before list_, canvas_ and bar_, so the fixture exists when these references
    // are bound to its controls; that member order must stay. dir_ is also built before the body
    // runs, so the extreme files can be written into it. files_ ends up holding every candidate
    // answer for the open command: data task files, the sample tasks, the written extreme tasks, a
    // directory and a path that does not exist.
    explicit Run(unsigned seed)
        : random_(seed), list_(*w_->ListBox1()), canvas_(*w_->Canvas1()), bar_(*w_->Toolbar11()) {
        w_->show();
        // The window is made active so that key clicks reach the widget with the focus.
        QApplication::setActiveWindow(&w_.window());
        if (!QTest::qWaitForWindowExposed(&w_.window())) {
            // This goes through collectWarnings, so an unexposed window already fails the first
            // check after the first action.
            qWarning("main window not exposed");
        }
        // Ticks come by hand only, so that the run never depends on the clock.
        w_->Timer1()->SetPeriod(std::numeric_limits<int>::max());
        // When the variable is unset the prefix is empty, and the listed directories are then
        // simply looked up from the file-system root.
        const QString data = qEnvironmentVariable("VEKTRANO_TEST_DATA");
        for (const QString& name :
             QDir(data + QStringLiteral("/taskfiles")).entryList(QDir::Files)) {
            files_.append(data + QStringLiteral("/taskfiles/") + name);
        }
        const QString tasks = data + QStringLiteral("/../../resources/Aufgaben");
        const QStringList samples = QDir(tasks).entryList({QStringLiteral("*.csv")}, QDir::Files);
        for (const QString& name : samples) {
            // cleanPath removes the "/../.." steps, so the stored names are plain paths.
            files_.append(QDir::cleanPath(tasks + QLatin1Char('/') + name));
        }
        // A sample task to start from, as the program opens one at start-up.
        if (!samples.isEmpty()) {
            // The seed chooses the starting sample: with seed 1 and three samples the index is 1 %
            // 3 = 1, the second sample. The answer is set before Toolbar11_Pressed runs with
            // ToolItemOeffnen, so that press consumes it.
            w_.services.openAnswers = {tasks + QLatin1Char('/') +
                                       samples.at(int(seed % unsigned(samples.size())))};
            w_->Toolbar11_Pressed(bar_, *bar_.ToolItemOeffnen);
        }
        // Tasks with extreme numbers, written for the run.
        const char* const extremes[] = {
            "1e308,45,Unchecked,1e308,-1e308\n1e308,225,Checked,-1e-320,1e308\n",
            "-1e-320,1e300,Checked,,\n0,-0,Unchecked,0,0\n1e-7,359.99999,Unchecked,,\n",
            "nan,inf,Checked,-inf,nan\n12,30,Unchecked,1,2\n",
            "99999999999999999999,-720.5,Checked,123456789,-0.00001\n-5,90,Unchecked,,\n"};
        // Each file gets the five-column header and then its rows. Only files that could be opened
        // for writing join files_.
        for (std::size_t i = 0; i < std::size(extremes); ++i) {
            QFile file(dir_.filePath(QStringLiteral("extreme%1.csv").arg(i)));
            if (file.open(QIODevice::WriteOnly)) {
                file.write("Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY\n");
                file.write(extremes[i]);
                files_.append(file.fileName());
            }
        }
        // A directory and a path under a missing folder are offered to the open command too, so
        // opening must cope with paths that are not readable files.
        files_.append(dir_.path());
        files_.append(dir_.filePath(QStringLiteral("missing/none.csv")));
    }

    // Closes every LogWindow so that none outlives the fixture. The deferred deletions are then
    // delivered here, in the destructor body, before w_ and the other members are destroyed.
    ~Run() {
        for (DesktopWindow* window : DesktopWindow::Windows()) {
            if (dynamic_cast<LogWindow*>(window) != nullptr) {
                window->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One random action; its description goes into the trail.
    void act() {
        // Each action with its weight.
        const std::pair<void (Run::*)(), int> actions[] = {
            {&Run::pressButton, 8}, {&Run::chooseFromMenu, 3}, {&Run::tick, 4},
            {&Run::clickCell, 10},  {&Run::typeKeys, 14},      {&Run::typeNumber, 4},
            {&Run::paste, 3},       {&Run::wheel, 7},          {&Run::dragCanvas, 3},
            {&Run::dragBar, 3},     {&Run::resize, 3},         {&Run::solutionWindow, 3},
            {&Run::select, 3},      {&Run::clickHeader, 2},    {&Run::checkBox, 3},
            {&Run::hover, 3}};
        // Weights add up to 76. For a choice of 12 the loop subtracts 8 (pressButton), leaving 4,
        // then 3 (chooseFromMenu), leaving 1; 1 is below tick's weight of 4, so tick runs.
        int total = 0;
        for (const auto& action : actions) {
            total += action.second;
        }
        int choice = pick(total);
        for (const auto& [action, weight] : actions) {
            if (choice < weight) {
                (this->*action)();
                break;
            }
            choice -= weight;
        }
        // Posted work that the action caused runs before fault() looks at the window.
        QApplication::processEvents();
    }

    // What is wrong now, or an empty text.
    QString fault() {
        // The row colours' notes are the debug log's ordinary lines.
        for (const QString& line : std::as_const(w_.services.debugLog)) {
            // Any debug-log line that does not start with one of these two texts is a fault.
            if (!line.startsWith(QStringLiteral("Warnung: Eine ausreichend einzigartige")) &&
                !line.startsWith(QStringLiteral("Die Sammlung wurde zurückgesetzt"))) {
                return QStringLiteral("debug log: ") + line;
            }
        }
        if (!gWarnings.isEmpty()) {
            return QStringLiteral("toolkit warning: ") + gWarnings.join(QLatin1Char('|'));
        }
        if (w_.services.messages.contains(QStringLiteral("no row"))) {
            return QStringLiteral("move mode turned a row that is not there");
        }
        // The references held in Run must still point at the window's current controls, or every
        // later action would use the wrong objects.
        if (w_->ListBox1() != &list_ || w_->Canvas1() != &canvas_ || w_->Toolbar11() != &bar_ ||
            w_->Kelo_Splitter1() == nullptr || w_->Timer1() == nullptr || !w_->isVisible()) {
            return QStringLiteral("controls lost");
        }
        // Checked only when a tick has followed the last toolbar press, because pressButton sets
        // ticked_ back to false.
        if (ticked_ && bar_.ToolItemBewegen->Caption() !=
                           (w_->Bewegen ? QStringLiteral("Stop") : QStringLiteral("Bewegen"))) {
            return QStringLiteral("move button says %1").arg(bar_.ToolItemBewegen->Caption());
        }
        return staleResults();
    }

    QStringList trail;

  private:
    // The computed cells, the results, the tooltips and the solution text against a fresh
    // pass over the table. A new force is computed only when its edit ends: until then
    // its row and the results wait for it.
    QString staleResults() {
        // Inputs come from columns 0 to 2, the check box in column 3, and columns 9 and 10. The
        // outputs compared later are columns 4 to 8 and 11.
        std::vector<ForceRowInput> rows;
        bool pending = false;
        for (int i = 0; i < list_.RowCount(); ++i) {
            rows.push_back(
                {list_.CellTextAt(i, 0), list_.CellTextAt(i, 1), list_.CellTextAt(i, 2),
                 list_.CellCheckBoxStateAt(i, 3) == DesktopListBox::CheckBoxStates::Checked,
                 list_.CellTextAt(i, 9), list_.CellTextAt(i, 10)});
        }
        const ForcePass pass = RunForcePass(rows, w_->Dezimalstellen, w_->PI);
        for (int i = 0; i < list_.RowCount(); ++i) {
            const ForceRowCells& c = pass.cells[static_cast<std::size_t>(i)];
            const ForceRowCells shown{list_.CellTextAt(i, 4), list_.CellTextAt(i, 5),
                                      list_.CellTextAt(i, 6), list_.CellTextAt(i, 7),
                                      list_.CellTextAt(i, 8), list_.CellTextAt(i, 11)};
            // A row still showing a default-built ForceRowCells counts as waiting. A mismatch in
            // any later row is still reported, because the loop returns at the first row whose
            // cells differ.
            if (shown == ForceRowCells{}) {
                pending = true;
            } else if (!(shown == c)) {
                return QStringLiteral("row %1 computed cells stale: %2 %3 %4 vs %5 %6 %7")
                    .arg(i)
                    .arg(shown.referenceAngle, shown.fx, shown.fy, c.referenceAngle, c.fx, c.fy);
            }
        }
        // While any row waits, the totals cannot be compared yet, so no fault is reported.
        if (pending) {
            return {};
        }
        // NaN never equals itself, so a NaN result, such as one from the "nan,inf" extreme task,
        // would otherwise always read as stale.
        const auto same = [](double a, double b) {
            return a == b || (std::isnan(a) && std::isnan(b));
        };
        if (!same(w_->ResultierendeKraft, pass.results.resultant) ||
            !same(w_->SummeMoment, pass.results.sumMoment) || w_->Log != pass.log ||
            w_->tooltips != pass.tooltips) {
            return QStringLiteral("results stale: R %1 vs %2, M %3 vs %4, log %5, tooltips %6")
                .arg(w_->ResultierendeKraft)
                .arg(pass.results.resultant)
                .arg(w_->SummeMoment)
                .arg(pass.results.sumMoment)
                .arg(w_->Log == pass.log ? "same" : "differ")
                .arg(w_->tooltips == pass.tooltips ? "same" : "differ");
        }
        return {};
    }

    // A whole number in [0, n), or 0 when n is not above 1.
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // pick(100) gives 0 to 99, so chance(30) is true for 30 of the 100 values.
    bool chance(int percent) { return pick(100) < percent; }
    template <std::size_t N>
    const char* anyOf(const char* const (&texts)[N]) {
        return texts[pick(static_cast<int>(N))];
    }
    void note(const QString& text) { trail.append(text); }

    // The tool button the toolbar made for the item's action. qobject_cast gives null when that
    // widget is not a QToolButton.
    QToolButton* buttonOf(const std::shared_ptr<DesktopToolbarButton>& item) {
        return qobject_cast<QToolButton*>(bar_.widgetForAction(item->action()));
    }

    // With no focus widget, keys go to the table's viewport, so every key has a target.
    QWidget* focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : list_.viewport();
    }

    // With width 100 and overshoot 20 the x value is pick(140) - 20, that is -20 to 119, so points
    // may lie outside the widget. With overshoot 0 every point lies inside, or at 0,0 when the
    // widget has no size.
    QPoint anyPointIn(const QWidget* widget, int overshoot = 20) {
        return QPoint(pick(widget->width() + 2 * overshoot) - overshoot,
                      pick(widget->height() + 2 * overshoot) - overshoot);
    }

    // Left is listed twice, so it comes with one chance in two, and right and middle with one in
    // four each.
    Qt::MouseButton anyButton() {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                           Qt::MiddleButton};
        return buttons[pick(4)];
    }

    void pressButton() {
        // ticked_ is cleared before the press, because a press may change the move button's
        // caption and fault() compares it only after a later tick.
        ticked_ = false;
        // Entries listed twice are picked twice as often: 2 in 11 for each of them, 1 in 11 for
        // the others.
        const std::shared_ptr<DesktopToolbarButton> items[] = {
            bar_.ToolItemHinzufügen, bar_.ToolItemHinzufügen,    bar_.ToolItemEntfernen,
            bar_.ToolItemLeeren,     bar_.ToolItemSwitch,        bar_.ToolItemBewegen,
            bar_.ToolItemBewegen,    bar_.ToolItemRechnungswege, bar_.ToolItemOeffnen,
            bar_.ToolItemOeffnen,    bar_.ToolItemSpeichern};
        const std::shared_ptr<DesktopToolbarButton>& item =
            items[pick(static_cast<int>(std::size(items)))];
        if (item == bar_.ToolItemOeffnen) {
            // chance(20) is drawn first. If it holds but nothing has been saved yet, the 10% empty
            // answer and then files_ are tried instead.
            const QString file = chance(20) && !saved_.isEmpty()
                                     ? saved_.at(pick(int(saved_.size())))
                                 : chance(10) ? QString()
                                              : files_.at(pick(int(files_.size())));
            w_.services.openAnswers = {file};
            note(QStringLiteral("open %1").arg(QFileInfo(file).fileName()));
        } else if (item == bar_.ToolItemSpeichern) {
            const QString names[] = {QStringLiteral("a.csv"), QStringLiteral("b.CSV"),
                                     QStringLiteral("x.txt"), QStringLiteral("none/c.csv"),
                                     QString()};
            const QString name = names[pick(5)];
            // Saving to a name with an upper-case extension, a .txt name, a missing folder and an
            // empty answer are all tried.
            const QString path = name.isEmpty() ? QString() : dir_.filePath(name);
            w_.services.saveAnswers = {path};
            if (!path.isEmpty()) {
                // The path is kept whether or not the save writes it, so a later open may also be
                // given a file that does not exist.
                saved_.append(path);
            }
            note(QStringLiteral("save %1").arg(name));
        } else {
            note(QStringLiteral("press %1").arg(item->Name()));
        }
        // Seven presses in ten go through the real tool button; the others call the handler
        // directly.
        if (chance(70)) {
            QTest::mouseClick(buttonOf(item), Qt::LeftButton);
        } else {
            w_->Toolbar11_Pressed(bar_, *item);
        }
        // Answers are cleared after each press so that an unused one never reaches a later press.
        w_.services.openAnswers.clear();
        w_.services.saveAnswers.clear();
    }

    void chooseFromMenu() {
        const std::shared_ptr<DesktopToolbarButton>& item =
            chance(50) ? bar_.ToolItemSchriftgrösse : bar_.ToolItemDezimal;
        QMenu* menu = item->menuWidget();
        // A missing or empty menu is only noted. Returning here keeps pick from being asked for an
        // entry of an empty list.
        if (menu == nullptr || menu->actions().isEmpty()) {
            note(QStringLiteral("menu %1 missing").arg(item->Name()));
            return;
        }
        const int entry = pick(int(menu->actions().size()));
        note(QStringLiteral("menu %1 entry %2").arg(item->Name()).arg(entry));
        // Of the menu choices, 15% go through the keyboard route below.
        if (chance(15)) {
            // Through the shown menu, chosen with the keyboard.
            QTimer::singleShot(0, [entry] {
                if (auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    for (int i = 0; i <= entry; ++i) {
                        QTest::keyClick(shown, Qt::Key_Down);
                    }
                    QTest::keyClick(shown, Qt::Key_Return);
                }
            });
            QTest::mouseClick(buttonOf(item), Qt::LeftButton);
        } else {
            menu->actions().at(entry)->trigger();
        }
    }

    void tick() {
        // pick(20) gives 0 to 19, so usually 1 to 20 ticks. One time in ten, pick(300) gives 1 to
        // 300 ticks.
        const int ticks = 1 + pick(chance(10) ? 300 : 20);
        note(QStringLiteral("tick x%1").arg(ticks));
        for (int i = 0; i < ticks; ++i) {
            w_->Timer1()->Tick();
        }
        ticked_ = true;
    }

    QPoint cellPoint(int row, int column) {
        const QModelIndex index = list_.model()->index(row, column);
        // Rows up to two past the end are asked for; their invalid index falls back to a random
        // point inside the viewport.
        if (!index.isValid()) {
            return anyPointIn(list_.viewport(), 0);
        }
        return list_.visualRect(index).center();
    }

    void clickCell() {
        // Columns 0 to 11 cover all twelve columns read by staleResults.
        const int row = pick(list_.RowCount() + 2);
        const int column = pick(12);
        const Qt::MouseButton button = anyButton();
        const bool twice = chance(20);
        note(QStringLiteral("%1click cell %2,%3 button %4")
                 .arg(twice ? "double-" : "")
                 .arg(row)
                 .arg(column)
                 .arg(int(button)));
        const QPoint at = cellPoint(row, column);
        if (chance(50)) {
            // Straight to the table.
            if (twice) {
                QTest::mouseDClick(list_.viewport(), button, {}, at);
            } else {
                QTest::mouseClick(list_.viewport(), button, {}, at);
            }
            return;
        }
        // Through the window, as the windowing system delivers it: to the open editor when
        // it lies under the pointer. A menu that opens (a context menu, or a toolbar menu
        // when the table is squeezed to nothing) is closed again.
        QTimer closer;
        // With an interval of 0 the timer fires on every pass of any event loop, including one a
        // popup runs while the click is delivered. It closes the popup so the click can return. It
        // stops when closer goes out of scope.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
        });
        closer.start(0);
        QWindow* handle = w_->windowHandle();
        const QPoint inWindow = list_.viewport()->mapTo(&w_.window(), at);
        // The pointer is moved first, so that the window sees it arrive before the press at the
        // same point.
        QTest::mouseMove(handle, inWindow);
        QTest::mouseClick(handle, button, {}, inWindow);
        if (twice) {
            QTest::mouseDClick(handle, button, {}, inWindow);
        }
    }

    // One key on the widget with the focus. As in the event loop, what the key posted
    // runs before the next key comes.
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), code, modifiers);
        QApplication::processEvents();
    }

    // A typed character: keys outside ASCII come as the text of an unknown key.
    void typeChar(QChar ch) {
        // A newline becomes Return, so "1\n2" from kOddTexts types 1, presses Return, then types
        // 2.
        if (ch == QLatin1Char('\n')) {
            key(Qt::Key_Return);
        } else if (ch.unicode() < 128) {
            QTest::keyClick(focused(), char(ch.unicode()));
        } else {
            // Press and release are sent to the focus widget one after the other; the release goes
            // to whichever widget has the focus once the press has been handled.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(focused(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(focused(), &release);
        }
        QApplication::processEvents();
    }

    void typeKeys() {
        struct Named {
            const char* name;
            Qt::Key code;
            Qt::KeyboardModifiers modifiers;
        };
        const Named named[] = {
            {"<BS>", Qt::Key_Backspace, {}}, {"<RET>", Qt::Key_Return, {}},
            {"<TAB>", Qt::Key_Tab, {}},      {"<ESC>", Qt::Key_Escape, {}},
            {"<UP>", Qt::Key_Up, {}},        {"<DOWN>", Qt::Key_Down, {}},
            {"<DEL>", Qt::Key_Delete, {}},   {"<BTAB>", Qt::Key_Backtab, Qt::ShiftModifier}};
        QString keys;
        // One to six keys. Each is a named key or a typed character with equal odds: a choice of 0
        // to 7 names a key, and 8 to 15 types a character.
        for (int i = 0, count = 1 + pick(6); i < count; ++i) {
            const int choice = pick(2 * int(std::size(named)));
            if (choice < int(std::size(named))) {
                // The trail shows named keys in angle brackets between the typed characters, for
                // example "1<BS>e<RET>".
                keys += QString::fromLatin1(named[choice].name);
                key(named[choice].code, named[choice].modifiers);
            } else {
                const QChar typed = QLatin1Char(anyOf(kTyped)[0]);
                keys += typed;
                typeChar(typed);
            }
        }
        note(QStringLiteral("keys %1").arg(keys));
    }

    void typeNumber() {
        const QString text = QString::fromUtf8(anyOf(kOddTexts));
        note(QStringLiteral("type %1<RET>").arg(text));
        for (const QChar ch : text) {
            typeChar(ch);
        }
        // Return always ends the text, so an open edit is finished after every typed number.
        key(Qt::Key_Return);
    }

    void paste() {
        const QString text = QString::fromUtf8(anyOf(kOddTexts));
        QApplication::clipboard()->setText(text);
        note(QStringLiteral("paste %1").arg(text));
        // The chance is drawn only when an editor is open. Otherwise Control+V goes to whatever
        // widget has the focus.
        if (auto* editor = dynamic_cast<QLineEdit*>(list_.ActiveTextControl());
            editor && chance(50)) {
            editor->paste();
        } else {
            key(Qt::Key_V, Qt::ControlModifier);
        }
    }

    void wheel() {
        // The canvas is listed twice. The last slot is the solution text, which is used only while
        // a LogWindow is shown, so the picks are over 4 slots or the first 3.
        QWidget* targets[] = {list_.viewport(), &canvas_, &canvas_, nullptr};
        if (LogWindow* log = openLogWindow()) {
            targets[3] = log->TextArea1()->viewport();
        }
        QWidget* to = targets[pick(targets[3] != nullptr ? 4 : 3)];
        const bool control = chance(30);
        // Whole notches, several notches at once, a part notch of 15, a large turn and a zero
        // turn.
        const int steps[] = {120, -120, 240, -360, 15, -15, 1200, 0};
        const int delta = steps[pick(8)];
        const bool sideways = chance(10);
        const QPoint at = anyPointIn(to, 0);
        note(QStringLiteral("wheel %1 at %2,%3 by %4%5%6")
                 .arg(to == &canvas_           ? "canvas"
                      : to == list_.viewport() ? "table"
                                               : "solution")
                 .arg(at.x())
                 .arg(at.y())
                 .arg(delta)
                 .arg(control ? " with Control" : "")
                 .arg(sideways ? " sideways" : ""));
        // services.controlKey is set only while this one event is delivered and is reset right
        // after, so it mirrors the event's own modifier.
        w_.services.controlKey = control;
        QWheelEvent event(QPointF(at), to->mapToGlobal(QPointF(at)), QPoint(),
                          sideways ? QPoint(delta, 0) : QPoint(0, delta), Qt::NoButton,
                          control ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(to, &event);
        w_.services.controlKey = false;
    }

    // The press is followed by one to five moves. Each move steps up to 200 pixels in each
    // direction, or 5000 one time in ten, so the pointer often leaves the widget. A right click
    // may come between moves while the first button is still held.
    void drag(QWidget* on, QPoint from, const QString& what) {
        const Qt::MouseButton button = anyButton();
        const int moves = 1 + pick(5);
        note(QStringLiteral("drag %1 from %2,%3 button %4, %5 moves")
                 .arg(what)
                 .arg(from.x())
                 .arg(from.y())
                 .arg(int(button))
                 .arg(moves));
        QTest::mousePress(on, button, {}, from);
        QPoint at = from;
        for (int i = 0; i < moves; ++i) {
            const int far = chance(10) ? 5000 : 200;
            at += QPoint(pick(2 * far) - far, pick(2 * far) - far);
            note(QStringLiteral("  to %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseMove(on, at);
            if (chance(10)) {
                QTest::mouseClick(on, Qt::RightButton, {}, at);
            }
        }
        QTest::mouseRelease(on, button, {}, at);
    }

    void dragCanvas() { drag(&canvas_, anyPointIn(&canvas_, 0), QStringLiteral("canvas")); }

    void dragBar() {
        // The press starts at a point inside the splitter's rectangle. Sideways moves stay within
        // 10 pixels, while up-and-down moves reach 150 pixels, or 4000 one time in ten.
        Kelo_Splitter& bar = *w_->Kelo_Splitter1();
        QWindow* handle = w_->windowHandle();
        // std::max keeps the range at least 1 even when the splitter has no width or height.
        const QPoint from = bar.mapTo(
            &w_.window(), QPoint(pick(std::max(bar.width(), 1)), pick(std::max(bar.height(), 1))));
        const Qt::MouseButton button = anyButton();
        note(QStringLiteral("drag bar from %1,%2 button %3")
                 .arg(from.x())
                 .arg(from.y())
                 .arg(int(button)));
        // Events go through the window handle, so they reach the widget under the pointer as the
        // windowing system would send them.
        QTest::mouseMove(handle, from);
        QTest::mousePress(handle, button, {}, from);
        QPoint at = from;
        for (int i = 0, moves = 1 + pick(4); i < moves; ++i) {
            const int far = chance(10) ? 4000 : 150;
            at += QPoint(pick(21) - 10, pick(2 * far) - far);
            note(QStringLiteral("  to %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseMove(handle, at);
        }
        QTest::mouseRelease(handle, button, {}, at);
    }

    void resize() {
        // Sizes include 0 by 0, 1 by 1, very wide and very tall shapes, and one larger than the
        // usual screen.
        const QSize sizes[] = {QSize(1, 1),      QSize(0, 0),     QSize(50, 30),
                               QSize(1010, 800), QSize(640, 480), QSize(3000, 2200),
                               QSize(200, 900),  QSize(1400, 60)};
        QSize size = sizes[pick(static_cast<int>(std::size(sizes)))];
        if (chance(40)) {
            // Four times in ten a random size from 0 by 0 up to 1999 by 1499 replaces the listed
            // one.
            size = QSize(pick(2000), pick(1500));
        }
        note(QStringLiteral("resize %1x%2").arg(size.width()).arg(size.height()));
        w_->resize(size);
    }

    // The first visible LogWindow among DesktopWindow::Windows(), or null when none is shown.
    static LogWindow* openLogWindow() {
        for (DesktopWindow* window : DesktopWindow::Windows()) {
            if (auto* log = dynamic_cast<LogWindow*>(window); log != nullptr && log->isVisible()) {
                return log;
            }
        }
        return nullptr;
    }

    void solutionWindow() {
        // When a solution window is shown, it is closed six times in ten. Otherwise the
        // Rechnungswege button is clicked, which may also be done while one is already shown.
        if (LogWindow* log = openLogWindow(); log != nullptr && chance(60)) {
            note(QStringLiteral("close solution window"));
            log->close();
            // Deferred deletions are sent right away, so the closed window is gone before the next
            // check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            note(QStringLiteral("show solution window"));
            QTest::mouseClick(buttonOf(bar_.ToolItemRechnungswege), Qt::LeftButton);
        }
    }

    void select() {
        // Rows from -1 up to the last row, so an index of -1 is also tried.
        const int row = pick(list_.RowCount() + 1) - 1;
        note(QStringLiteral("select row %1").arg(row));
        list_.SetSelectedRowIndex(row);
    }

    void clickHeader() {
        const int x = pick(std::max(list_.width(), 1));
        note(QStringLiteral("click header at %1").arg(x));
        // y = 3 is near the top edge of the table widget. x is anywhere across its width.
        QTest::mouseClick(&list_, anyButton(), {}, QPoint(x, 3));
    }

    // The pointer over the table, resting long enough for a tooltip.
    void hover() {
        const QPoint at = anyPointIn(list_.viewport(), 0);
        note(QStringLiteral("hover table at %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseMove(list_.viewport(), at);
        // The tooltip event is sent directly instead of waiting for the tooltip delay, so the run
        // stays independent of the clock.
        QHelpEvent help(QEvent::ToolTip, at, list_.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list_.viewport(), &help);
    }

    void checkBox() {
        // A table without rows has no check box to click, so nothing is noted and no random number
        // is drawn.
        if (list_.RowCount() == 0) {
            return;
        }
        const int row = pick(list_.RowCount());
        note(QStringLiteral("click check box of row %1").arg(row));
        // Column 3 is the one whose check-box state staleResults reads.
        QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, cellPoint(row, 3));
    }

    // Declared first, so it is seeded before anything else is built; every pick in the run comes
    // from it, which makes a seed repeat the same run.
    std::mt19937 random_;
    bool ticked_ = false;  // the last command of the move button was followed by a tick
    WindowFixture w_;
    DesktopListBox& list_;
    DesktopCanvas& canvas_;
    Toolbar1& bar_;
    // Holds the extreme tasks and every saved file. It is removed when the Run ends, since
    // QTemporaryDir removes its directory by default.
    QTemporaryDir dir_;
    QStringList files_;
    // Paths handed to the save command, offered again to later opens.
    QStringList saved_;
};

}  // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

  private slots:
    // The handler stays installed over all rows of the data table and is put back once at the end.
    void initTestCase() { gPreviousHandler = qInstallMessageHandler(collectWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(gPreviousHandler); }
    void windowStaysSound_data();
    void windowStaysSound();
};

void RandomActionsTest::windowStaysSound_data() {
    // Each row runs one seed for a number of actions; the three rows differ only in the seed.
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("actions");
    for (unsigned seed : {1u, 2u, 3u}) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 400;
    }
}

// After every action: nothing thrown or warned, the controls in place, and every computed
// cell, the results and the solution text as a fresh pass over the table gives them.
void RandomActionsTest::windowStaysSound() {
    QFETCH(unsigned, seed);
    QFETCH(int, actions);
    // Warnings left over from an earlier row are cleared so they cannot fail this one. Warnings
    // raised while the Run is built still count.
    gWarnings.clear();
    Run run(seed);
    for (int i = 0; i < actions; ++i) {
        run.act();
        const QString fault = run.fault();
        if (!fault.isEmpty()) {
            // The message lists the last 25 trail entries, for example entries 5 to 29 when the
            // trail holds 30. A drag writes one entry per move, so it can take up several of them.
            QFAIL(qPrintable(
                QStringLiteral("after action %1: %2\nlast actions:\n%3")
                    .arg(i)
                    .arg(fault, run.trail.mid(std::max<qsizetype>(0, run.trail.size() - 25))
                                    .join(QLatin1Char('\n')))));
        }
    }
}

VEKTRANO_TEST_MAIN(RandomActionsTest)
#include "test_random_actions.moc"

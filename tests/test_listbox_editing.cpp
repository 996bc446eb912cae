// Tests of cell editing in the platform's list box: the key filter before the editor, pastes,
// drops and composed text, and when CellAction is raised.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>

#include "platform/controls/DesktopCanvas.h"
#include "platform/listbox/DesktopListBox.h"
#include "platform/listbox/ListBoxInsertFilter.h"
#include "support/TestServices.h"

// Editing cells of the list box: the key filter ahead of the editor, the live text
// beside the cell's own, what ends an edit and which changes raise CellAction.
class ListBoxEditingTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void editorShowsLiveTextAndSelection();
    void keyFilterSeesKeysBeforeTheEditor();
    void keysArriveAsOneCharacterTexts_data();
    void keysArriveAsOneCharacterTexts();
    void committedEditRaisesCellActionEvenUnchanged();
    void cancelledEditAndProgramWritesRaiseNothing();
    void openingAnotherCellKeepsTheOpenEdit();
    void pressOnAnotherControlEndsTheEditFirst();
    void programWriteReachesTheOpenEditor();
    void checkboxClickTogglesAndRaisesCellAction();
    void cellPressCanOpenAnEditorAndSelectsTheRow();
    void cellPressHandledLeavesSelectionAlone();

    void insertionFilter_data();
    void insertionFilter();
    void pastedTextGoesThroughTheFilter();
    void droppedAndComposedTextGoThroughTheFilter();
    void standInIsJudgedAndTypedInPlace();

  private:
    DesktopListBox* makeList();
    QLineEdit* editor() const;
    QPoint cellCenter(int row, int column) const;
    void type(const QString& keys);

    TestServices* services_ = nullptr;
    DesktopListBox* list_ = nullptr;
    QStringList keys_;     // what CellKeyDown saw
    QStringList actions_;  // "row,column" of every CellAction
};

void ListBoxEditingTest::init() {
    services_ = new TestServices;
    keys_.clear();
    actions_.clear();
    list_ = makeList();
}

void ListBoxEditingTest::cleanup() {
    delete list_;
    list_ = nullptr;
    delete services_;
}

DesktopListBox* ListBoxEditingTest::makeList() {
    auto* list = new DesktopListBox;
    list->SetColumnCount(4);
    list->SetDefaultRowHeight(30);
    for (int i = 0; i < 3; ++i) {
        list->AddRow({QStringLiteral("F%1").arg(i + 1), QStringLiteral("2.5"), QString(),
                      QStringLiteral("x")});
        list->SetCellTypeAt(i, 2, DesktopListBox::CellTypes::CheckBox);
    }
    list->CellKeyDown = [this, list](int row, int column, const QString& key) {
        keys_.append(key);
        // Column 1 takes digits and one "." (judged on the live text); the other columns
        // take everything.
        if (column != 1 || key == QStringLiteral("\r") || key == QStringLiteral("\b") ||
            key == QStringLiteral("\t")) {
            return false;
        }
        if (key == QStringLiteral(".")) {
            return list->LiveCellTextAt(row, column).contains(u'.');
        }
        return !(key.size() == 1 && key[0].isDigit());
    };
    list->CellAction = [this](int row, int column) {
        actions_.append(QStringLiteral("%1,%2").arg(row).arg(column));
    };
    list->resize(400, 200);
    list->show();
    QApplication::setActiveWindow(list);
    if (!QTest::qWaitForWindowExposed(list)) {
        qWarning("list not exposed");
    }
    return list;
}

QLineEdit* ListBoxEditingTest::editor() const {
    return dynamic_cast<QLineEdit*>(list_->ActiveTextControl());
}

QPoint ListBoxEditingTest::cellCenter(int row, int column) const {
    return list_->visualRect(list_->model()->index(row, column)).center();
}

void ListBoxEditingTest::type(const QString& keys) {
    for (const QChar ch : keys) {
        QTest::keyClick(editor(), ch.toLatin1());
    }
}

void ListBoxEditingTest::editorShowsLiveTextAndSelection() {
    QVERIFY(list_->ActiveTextControl() == nullptr);
    list_->EditCellAt(0, 1);
    DesktopTextControl* control = list_->ActiveTextControl();
    QVERIFY(control != nullptr);
    // A new edit starts with the whole text selected.
    QCOMPARE(control->Text(), QStringLiteral("2.5"));
    QCOMPARE(control->SelectionStart(), 0);
    QCOMPARE(control->SelectionLength(), 3);

    // "2.5" retyped as "3.7": the "." is judged against the live text "3". The cell's
    // own text stays until the edit ends.
    type(QStringLiteral("3.7"));
    QCOMPARE(control->Text(), QStringLiteral("3.7"));
    QCOMPARE(list_->LiveCellTextAt(0, 1), QStringLiteral("3.7"));
    QCOMPARE(list_->CellTextAt(0, 1), QStringLiteral("2.5"));
    // The caret counts as the selection start when nothing is selected.
    QCOMPARE(control->SelectionStart(), 3);
    QCOMPARE(control->SelectionLength(), 0);
    editor()->setCursorPosition(1);
    QCOMPARE(control->SelectionStart(), 1);
    // Other cells read as stored.
    QCOMPARE(list_->LiveCellTextAt(1, 1), QStringLiteral("2.5"));

    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_VERIFY(list_->ActiveTextControl() == nullptr);
    QCOMPARE(list_->CellTextAt(0, 1), QStringLiteral("3.7"));
}

void ListBoxEditingTest::keyFilterSeesKeysBeforeTheEditor() {
    list_->EditCellAt(1, 1);
    type(QStringLiteral("4a,5"));
    QCOMPARE(keys_, QStringList({"4", "a", ",", "5"}));
    QCOMPARE(editor()->text(), QStringLiteral("45"));

    // Tab, which the editor's delegate would take to move on, reaches the filter first;
    // refused, it does nothing.
    keys_.clear();
    list_->CellKeyDown = [this](int, int, const QString& key) {
        keys_.append(key);
        return true;
    };
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(editor(), key);
    }
    QCOMPARE(keys_, QStringList({"\t", "\r", "\x1b"}));
    QVERIFY(editor() != nullptr);
    QCOMPARE(editor()->text(), QStringLiteral("45"));

    // Keys without a character are not reported and reach the editor.
    keys_.clear();
    QTest::keyClick(editor(), Qt::Key_Left);
    QTest::keyClick(editor(), Qt::Key_Home);
    QVERIFY(keys_.isEmpty());
    QCOMPARE(editor()->cursorPosition(), 0);
}

void ListBoxEditingTest::keysArriveAsOneCharacterTexts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b";
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t";
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "\t";
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r";
    QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r";
    QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b";
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "\x7f";
    QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01";
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16";
}

void ListBoxEditingTest::keysArriveAsOneCharacterTexts() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    list_->CellKeyDown = [this](int, int, const QString& k) {
        keys_.append(k);
        return true;
    };
    QStringList tableKeys;
    list_->KeyDown = [&](const QString& k) {
        tableKeys.append(k);
        return true;
    };
    list_->EditCellAt(0, 3);
    QTest::keyClick(editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(keys_, QStringList({text}));
    // The table itself reports keys the same way.
    list_->setFocus();
    QTest::keyClick(list_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tableKeys, QStringList({text}));
}

void ListBoxEditingTest::committedEditRaisesCellActionEvenUnchanged() {
    list_->EditCellAt(2, 1);
    QTest::keyClick(editor(), Qt::Key_Return);
    // Raised after the key's event is over, not inside it.
    QVERIFY(actions_.isEmpty());
    QTRY_COMPARE(actions_, QStringList({"2,1"}));
    QCOMPARE(list_->CellTextAt(2, 1), QStringLiteral("2.5"));

    list_->EditCellAt(2, 1);
    type(QStringLiteral("9"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_COMPARE(actions_, QStringList({"2,1", "2,1"}));
    QCOMPARE(list_->CellTextAt(2, 1), QStringLiteral("9"));
}

void ListBoxEditingTest::cancelledEditAndProgramWritesRaiseNothing() {
    list_->EditCellAt(0, 3);  // column 3 passes Escape on to the editor
    type(QStringLiteral("yz"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    QVERIFY(list_->ActiveTextControl() == nullptr);
    QCOMPARE(list_->CellTextAt(0, 3), QStringLiteral("x"));

    list_->SetCellTextAt(0, 1, QStringLiteral("17"));
    list_->SetCellTextAt(0, 11, QStringLiteral("moment"));
    list_->SetCellCheckBoxStateAt(1, 2, DesktopListBox::CheckBoxStates::Checked);
    QTest::qWait(20);
    QVERIFY(actions_.isEmpty());
}

void ListBoxEditingTest::openingAnotherCellKeepsTheOpenEdit() {
    list_->EditCellAt(0, 1);
    type(QStringLiteral("8"));
    list_->EditCellAt(1, 3);
    QCOMPARE(list_->CellTextAt(0, 1), QStringLiteral("8"));
    QVERIFY(editor() != nullptr);
    QCOMPARE(editor()->text(), QStringLiteral("x"));
    QTRY_COMPARE(actions_, QStringList({"0,1"}));
    // Opening the cell that is already open keeps its editor and text.
    type(QStringLiteral("q"));
    list_->EditCellAt(1, 3);
    QCOMPARE(editor()->text(), QStringLiteral("q"));
}

// A press on a control that takes no focus ends the open edit, keeping its text, and
// CellAction runs before the press reaches the control.
void ListBoxEditingTest::pressOnAnotherControlEndsTheEditFirst() {
    // The list and a canvas side by side in a window that takes no focus itself.
    QWidget window;
    list_->setParent(&window);
    const auto giveBack = qScopeGuard([this] { list_->setParent(nullptr); });
    auto* canvas = new DesktopCanvas(&window);
    canvas->setGeometry(0, 200, 400, 50);
    window.resize(400, 250);
    list_->show();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList presses;
    canvas->MouseDown = [&](int, int) {
        presses.append(QStringLiteral("open %1, text %2, actions %3")
                           .arg(list_->ActiveTextControl() != nullptr)
                           .arg(list_->CellTextAt(2, 1), actions_.join(u' ')));
        return true;
    };

    list_->EditCellAt(2, 1);
    type(QStringLiteral("9"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(presses, QStringList({"open 0, text 9, actions 2,1"}));
    // The keyboard stays with the table, and the action comes only once.
    QVERIFY(list_->hasFocus());
    QTest::qWait(20);
    QCOMPARE(actions_, QStringList({"2,1"}));

    // With no edit open, or after one that Escape cancelled, a press ends nothing.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 10));
    list_->EditCellAt(0, 3);
    type(QStringLiteral("yz"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::qWait(20);
    QCOMPARE(actions_, QStringList({"2,1"}));
    QCOMPARE(list_->CellTextAt(0, 3), QStringLiteral("x"));
    QCOMPARE(presses.size(), 3);
}

void ListBoxEditingTest::programWriteReachesTheOpenEditor() {
    list_->EditCellAt(1, 1);
    type(QStringLiteral("4"));
    list_->SetCellTextAt(1, 1, QStringLiteral("6.25"));
    QCOMPARE(editor()->text(), QStringLiteral("6.25"));
    QCOMPARE(list_->CellTextAt(1, 1), QStringLiteral("6.25"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QCOMPARE(list_->CellTextAt(1, 1), QStringLiteral("6.25"));
}

void ListBoxEditingTest::checkboxClickTogglesAndRaisesCellAction() {
    const QRect cell = list_->visualRect(list_->model()->index(1, 2));
    // The box sits at the start of the cell.
    const QPoint box(cell.left() + 10, cell.center().y());
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(list_->CellCheckBoxStateAt(1, 2), DesktopListBox::CheckBoxStates::Checked);
    QTRY_COMPARE(actions_, QStringList({"1,2"}));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(list_->CellCheckBoxStateAt(1, 2), DesktopListBox::CheckBoxStates::Unchecked);
    QTRY_COMPARE(actions_.size(), 2);
    // A cell that is no checkbox has no box to click.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCenter(1, 3));
    QCOMPARE(list_->CellCheckBoxStateAt(1, 3), DesktopListBox::CheckBoxStates::Unchecked);
}

void ListBoxEditingTest::cellPressCanOpenAnEditorAndSelectsTheRow() {
    QStringList presses;
    list_->CellPressed = [&](int row, int column, int x, int y) {
        presses.append(QStringLiteral("%1,%2").arg(row).arg(column));
        // Coordinates are the cell's own.
        const QRect cell = list_->visualRect(list_->model()->index(row, column));
        if (x < 0 || y < 0 || x >= cell.width() || y >= cell.height()) {
            presses.append(QStringLiteral("outside"));
        }
        if (column == 1) {
            list_->EditCellAt(row, column);
        }
        return false;
    };
    // Press, a small drag within the cell, release: the new edit stays open.
    const QPoint at = cellCenter(2, 1);
    QTest::mousePress(list_->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(list_->viewport(), at + QPoint(3, 1));
    QTest::mouseRelease(list_->viewport(), Qt::LeftButton, {}, at + QPoint(3, 1));
    QCOMPARE(presses, QStringList({"2,1"}));
    QVERIFY(editor() != nullptr);
    QCOMPARE(list_->SelectedRowIndex(), 2);
    QCOMPARE(list_->CellTextAt(2, 1), QStringLiteral("2.5"));
    type(QStringLiteral("7"));
    QCOMPARE(list_->LiveCellTextAt(2, 1), QStringLiteral("7"));

    // A press elsewhere ends the edit with its text and selects that row.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCenter(0, 0));
    QCOMPARE(list_->SelectedRowIndex(), 0);
    QTRY_VERIFY(list_->ActiveTextControl() == nullptr);
    QCOMPARE(list_->CellTextAt(2, 1), QStringLiteral("7"));
}

void ListBoxEditingTest::cellPressHandledLeavesSelectionAlone() {
    list_->CellPressed = [](int, int, int, int) { return true; };
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCenter(1, 0));
    QCOMPARE(list_->SelectedRowIndex(), -1);
    list_->CellPressed = nullptr;
    list_->MouseDown = [](int, int) { return true; };
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCenter(1, 0));
    QCOMPARE(list_->SelectedRowIndex(), -1);
    list_->MouseDown = nullptr;
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, cellCenter(1, 0));
    QCOMPARE(list_->SelectedRowIndex(), 1);
}

void ListBoxEditingTest::insertionFilter_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("cursor");
    // The decision: digits, and "." only when the text so far has none; ";" stands for ".".
    QTest::newRow("digits pass") << "12" << 2 << 0 << "1234"
                                 << "1234" << 4;
    QTest::newRow("comma and letters dropped") << "" << 0 << 0 << "1,5a"
                                               << "15" << 2;
    QTest::newRow("second point against live text") << "1.5" << 3 << 0 << "1.52.3"
                                                    << "1.523" << 5;
    QTest::newRow("replaces the selection") << "2.5" << 0 << 3 << "3.7"
                                            << "3.7" << 3;
    QTest::newRow("line breaks never") << "" << 0 << 0 << "1\n2\r\n3\t"
                                       << "123" << 3;
    QTest::newRow("all refused keeps the text") << "2.5" << 0 << 3 << "abc"
                                                << "2.5" << 3;
    QTest::newRow("removal stands") << "123" << 1 << 1 << "13"
                                    << "13" << 1;
    QTest::newRow("insert in the middle") << "15" << 1 << 0 << "1x2y5"
                                          << "125" << 2;
    QTest::newRow("caret unknown: found by comparing") << "15" << -1 << 0 << "1,25"
                                                       << "125" << 2;
    QTest::newRow("stand-in goes in for the character") << "" << 0 << 0 << "1;5;3"
                                                        << "1.53" << 4;
    QTest::newRow("stand-in refused where its point is") << "2.5" << 1 << 2 << "2;7"
                                                         << "27" << 2;
}

void ListBoxEditingTest::insertionFilter() {
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, after);
    QFETCH(QString, kept);
    QFETCH(int, cursor);
    const FilteredEdit result =
        FilterInsertion(before, selStart, selLength, after,
                        [](const QString& text, int, int, QChar ch) -> std::optional<QChar> {
                            const QChar typed = ch == u';' ? QChar(u'.') : ch;
                            if (typed.isDigit() || (typed == u'.' && !text.contains(u'.'))) {
                                return typed;
                            }
                            return std::nullopt;
                        });
    QCOMPARE(result.text, kept);
    QCOMPARE(result.cursor, cursor);
}

void ListBoxEditingTest::pastedTextGoesThroughTheFilter() {
    list_->EditCellAt(0, 1);
    QApplication::clipboard()->setText(QStringLiteral("12,5\n7.5.1"));
    editor()->paste();  // what the context menu and the Edit menu call
    QCOMPARE(editor()->text(), QStringLiteral("1257.51"));
    // The filter saw each character against the live text, not the keys of a paste.
    QVERIFY(keys_.contains(QStringLiteral(",")));
    QVERIFY(!keys_.contains(QStringLiteral("\n")));

    // Ctrl+V passed by the key filter (column 3 takes every key) still checks the text.
    list_->CellKeyDown = [this](int, int, const QString& key) {
        keys_.append(key);
        return key == QStringLiteral(",");
    };
    list_->EditCellAt(0, 3);
    QApplication::clipboard()->setText(QStringLiteral("a,b\nc"));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor()->text(), QStringLiteral("abc"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_COMPARE(list_->CellTextAt(0, 3), QStringLiteral("abc"));
    QCOMPARE(list_->CellTextAt(0, 1), QStringLiteral("1257.51"));
}

void ListBoxEditingTest::droppedAndComposedTextGoThroughTheFilter() {
    list_->EditCellAt(1, 1);
    editor()->setText(QString());
    QMimeData mime;
    mime.setText(QStringLiteral("4,2"));
    const QPointF at(5, editor()->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor(), &drop);
    QCOMPARE(editor()->text(), QStringLiteral("42"));

    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral(",9x"));
    QApplication::sendEvent(editor(), &compose);
    QCOMPARE(editor()->text(), QStringLiteral("429"));
}

// A key or character that stands for another is judged as that other and goes in as it,
// typed, pasted or composed; where nothing stands in, it is itself.
void ListBoxEditingTest::standInIsJudgedAndTypedInPlace() {
    list_->CellKeyStandIn = [](int, int column, const QString& key) {
        return column == 1 && key == QStringLiteral(",") ? QStringLiteral(".") : key;
    };
    list_->EditCellAt(0, 1);  // "2.5", all of it selected
    type(QStringLiteral("1,5,"));
    QCOMPARE(editor()->text(), QStringLiteral("1.5"));
    QVERIFY(keys_.contains(QStringLiteral(".")));
    QVERIFY(!keys_.contains(QStringLiteral(",")));

    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_COMPARE(list_->CellTextAt(0, 1), QStringLiteral("1.5"));

    list_->EditCellAt(1, 1);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral(",7,"));
    editor()->paste();
    QCOMPARE(editor()->text(), QStringLiteral(".7"));
    QInputMethodEvent compose;
    compose.setCommitString(QStringLiteral(",8"));
    QApplication::sendEvent(editor(), &compose);
    QCOMPARE(editor()->text(), QStringLiteral(".78"));

    // Column 3 has no stand-in: its comma stays a comma.
    list_->EditCellAt(0, 3);
    type(QStringLiteral(",,"));
    QCOMPARE(editor()->text(), QStringLiteral(",,"));

    // A failing stand-in leaves the key itself, which the filter then judges.
    list_->CellKeyStandIn = [](int, int, const QString&) -> QString {
        throw std::runtime_error("no stand-in");
    };
    list_->EditCellAt(2, 1);
    type(QStringLiteral("4,2"));
    QCOMPARE(editor()->text(), QStringLiteral("42"));
    QVERIFY(!services_->debugLog.isEmpty());
}

QTEST_MAIN(ListBoxEditingTest)
#include "test_listbox_editing.moc"

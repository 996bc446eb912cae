// DesktopListBox, the table control of text cells, and DesktopTextControl, its cell
// editor as handlers see it; the class's parts live in the ListBox*.cpp files.

#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "platform/controls/DesktopControl.h"
#include "platform/controls/WheelSteps.h"
#include "platform/drawing/Graphics.h"

class ListBoxCellEditor;
class ListBoxDelegate;
class ListBoxModel;

// The text control that edits a cell: its live text and selection.
class DesktopTextControl {
  public:
    virtual ~DesktopTextControl() = default;
    virtual QString Text() const = 0;
    // 0-based position of the first selected character, or of the caret.
    virtual int SelectionStart() const = 0;
    virtual int SelectionLength() const = 0;
};

// A table of text cells in the toolkit's terms. Rows hold one text per cell (any number
// of cells, also beyond the shown columns), a tag of any type and per-cell kinds and
// checkbox states. Coordinates of events and of RowFromXY/ColumnFromXY are the control's
// own, header band included.
//
// Behaviour:
// - One row at a time is selected; SelectionChanged follows every change of the
//   selected row index, made by the user or the program, by removing or clearing rows.
// - Presses on the header neither sort nor select. MouseDown sees every press first
//   (true: the list ignores it); a press on the header then raises HeaderPressed, a
//   press on a cell CellPressed (x, y relative to the cell; true: ignored).
// - Cells open for editing only through EditCellAt. A cell's text (CellTextAt) changes
//   when an edit ends with its text kept; while a cell is edited, LiveCellTextAt of that
//   cell returns the editor's live text and ActiveTextControl the editor. Opening another
//   cell first ends the open edit and keeps its text, and so does a press on another
//   control of the window that ends it (EndOpenEdit).
// - CellKeyDown sees each key typed into the editor before the editor does (true:
//   dropped); a key that is the shortcut of one of the window's actions (the Edit
//   menu's) goes to that action instead, which acts on the editor. Text that arrives otherwise
//   (paste, drop, input method) is offered to it one character at a time against the live text;
//   control characters and line breaks never go in.
// - CellKeyStandIn, when set, is asked first what a one-character key or character stands
//   for in the cell; a different character that it gives is what CellKeyDown judges and,
//   when passed, what the editor receives in place of the key or character.
// - CellAction follows every edit that the user ends with its text kept (also when the
//   text did not change) and every checkbox click, once the event that ended it is
//   over; it never follows a write made by the program. An edit that a press on another
//   control ends raises it at once, before that control acts on the press.
// - Every cell is painted through PaintCellBackground and PaintCellText (see
//   ListBoxDelegate); the empty area below the last row is painted in rows of the
//   default height through PaintCellBackground, with row indexes from RowCount on.
// - MouseMove reports the pointer over cells and header; the tooltip shown is the
//   control's Tooltip as it stands, which a MouseMove handler may replace on every move.
// - MouseWheel gets whole steps (positive deltaY: turned away from the user) at the
//   pointer; true means used, and the list does not scroll. Fine wheels and touchpads
//   send partial turns: where MouseWheelTakes says that MouseWheel would use a step, they
//   are collected without scrolling until a step is whole; elsewhere they scroll the
//   list at once. Without MouseWheelTakes partial turns add up and scroll meanwhile.
// - KeyDown gets the keys that reach the list itself (true: handled).
class DesktopListBox : public QTableView, public DesktopUIControl {
  public:
    enum class CellTypes { Default = 0, Normal = 1, CheckBox = 2, TextField = 3, TextArea = 4 };
    enum class CheckBoxStates { Unchecked = 0, Checked = 1, Indeterminate = 2 };
    enum class Alignments { Default = 0, Left = 1, Center = 2, Right = 3, Decimal = 4 };

    explicit DesktopListBox(QWidget* parent = nullptr);
    ~DesktopListBox() override;

    QWidget* widget() override { return this; }

    // Columns.
    int ColumnCount() const;
    void SetColumnCount(int count);
    QString HeaderAt(int column) const;
    void SetHeaderAt(int column, const QString& text);
    Alignments ColumnAlignmentAt(int column) const;
    void SetColumnAlignmentAt(int column, Alignments alignment);
    // Comma-separated widths: pixels ("80"), percentages of the width ("12.5%") or equal
    // shares of what is left ("*"). Entries beyond the last column are ignored.
    QString ColumnWidths() const;
    void SetColumnWidths(const QString& widths);
    // While a batch lives, width lists are kept and the last one is applied when the
    // batch ends: a list replaced before then costs no layout and no repaint.
    class ColumnWidthsBatch {
      public:
        explicit ColumnWidthsBatch(DesktopListBox& list);
        ~ColumnWidthsBatch();
        ColumnWidthsBatch(const ColumnWidthsBatch&) = delete;
        ColumnWidthsBatch& operator=(const ColumnWidthsBatch&) = delete;

      private:
        DesktopListBox& list_;
    };
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);
    bool HasHeader() const;
    void SetHasHeader(bool on);
    // The band above the rows in control coordinates: the border's top line and the
    // header; 0 without a header.
    int HeaderHeight() const;
    // A sunken frame around header and rows; none by default.
    bool HasBorder() const;
    void SetHasBorder(bool on);

    // Rows.
    int RowCount() const;
    void AddRow(const QStringList& cells);
    int LastAddedRowIndex() const;
    void RemoveRowAt(int row);
    void RemoveAllRows();
    QString CellTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const QString& text);
    // The text as the user sees it: the editor's live text of the cell being edited, the
    // cell's text otherwise.
    QString LiveCellTextAt(int row, int column) const;
    // Whether CellTextAt would give this very text, the same shared characters and not
    // merely equal ones, as a text taken from the cell before and kept since is while the
    // cell is not written. Cheap: for callers that keep what they derived from cell texts.
    bool CellTextIsStill(int row, int column, const QString& text) const;
    CellTypes CellTypeAt(int row, int column) const;
    void SetCellTypeAt(int row, int column, CellTypes type);
    CheckBoxStates CellCheckBoxStateAt(int row, int column) const;
    void SetCellCheckBoxStateAt(int row, int column, CheckBoxStates state);
    QVariant RowTagAt(int row) const;
    void SetRowTagAt(int row, const QVariant& tag);

    // Selection: -1 when no row is selected.
    int SelectedRowIndex() const;
    void SetSelectedRowIndex(int row);

    // Editing.
    void EditCellAt(int row, int column);
    // The editor of the cell being edited, or nothing.
    DesktopTextControl* ActiveTextControl() const;

    // Hit tests in control coordinates; -1 where the point lies over no row or column.
    int RowFromXY(int x, int y) const;
    int ColumnFromXY(int x, int y) const;

    // Events.
    std::function<bool(int row, int column, int x, int y)> CellPressed;
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
    std::function<QString(int row, int column, const QString& key)> CellKeyStandIn;
    std::function<void(int row, int column)> CellAction;
    std::function<bool(Graphics& g, int row, int column)> PaintCellBackground;
    std::function<bool(int column)> HeaderPressed;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> SelectionChanged;
    std::function<bool(Graphics& g, int row, int column, int x, int y)> PaintCellText;
    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
    // Whether MouseWheel would use a whole step at this point.
    std::function<bool(int x, int y)> MouseWheelTakes;
    std::function<bool(const QString& key)> KeyDown;
    std::function<bool(int x, int y)> MouseDown;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    friend class ListBoxDelegate;

    // Editing (ListBoxEditing.cpp).
    ListBoxCellEditor* liveEditor() const;
    void editorOpened(ListBoxCellEditor* editor, const QModelIndex& index);
    // What goes into the edited cell for a key: its stand-in, or nothing when refused.
    std::optional<QString> judgedKey(const QString& key);
    bool editorKeyHandled(QKeyEvent& event);
    std::optional<QChar> editorTakes(QChar ch);
    void userChangedCell(int row, int column);
    void endOpenEdit();
    // Ends the open edit with its text kept and raises its CellAction before returning.
    void endEditAtOnce();

    // Events (ListBoxEvents.cpp).
    QPoint toControl(const QWidget* from, const QPoint& p) const;
    bool headerEvent(QEvent* event);
    bool raiseMouseDown(const QPoint& controlPos);
    void raiseMouseMove(const QPoint& controlPos, const QPoint& globalPos, QWidget* over);
    bool raiseMouseWheel(QWheelEvent& event, const QWidget* over);
    bool showTooltip(const QPoint& globalPos, QWidget* over);
    void noteSelection();

    // Geometry and painting (DesktopListBox.cpp, ListBoxPainting.cpp).
    void applyColumnWidths();
    void paintRowsBelowLast(const QRect& area);

    std::unique_ptr<ListBoxModel> model_;
    ListBoxDelegate* delegate_ = nullptr;
    int lastAdded_ = -1;
    QString columnWidths_;
    int widthsBatches_ = 0;
    bool widthsPending_ = false;
    int reportedSelection_ = -1;
    bool changingRows_ = false;  // selection news wait until the rows are consistent
    QPersistentModelIndex editing_;
    bool pressing_ = false;              // a cell press is being handled
    QPersistentModelIndex pendingEdit_;  // opened once the press is handled
    QPointer<ListBoxCellEditor> editor_;
    struct Cell {
        int row = 0;
        int column = 0;
    };
    bool endingAtOnce_ = false;          // endEditAtOnce raises the action itself
    std::optional<Cell> changedAtOnce_;  // the cell that it ended
    WheelSteps wheel_;
};

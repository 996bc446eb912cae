#pragma once

#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/DesktopControl.h"
#include "platform/Graphics.h"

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
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);
    bool HasHeader() const;
    void SetHasHeader(bool on);
    int HeaderHeight() const;

    // Rows.
    int RowCount() const;
    void AddRow(const QStringList& cells);
    int LastAddedRowIndex() const;
    void RemoveRowAt(int row);
    void RemoveAllRows();
    QString CellTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const QString& text);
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
    std::function<void(int row, int column)> CellAction;
    std::function<bool(Graphics& g, int row, int column)> PaintCellBackground;
    std::function<bool(int column)> HeaderPressed;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> SelectionChanged;
    std::function<bool(Graphics& g, int row, int column, int x, int y)> PaintCellText;
    std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
    std::function<bool(const QString& key)> KeyDown;
    std::function<bool(int x, int y)> MouseDown;

  private:
    std::unique_ptr<ListBoxModel> model_;
    int lastAdded_ = -1;
    QString columnWidths_;
};

// ListBoxModel: the Qt table model that stores a list box's rows, columns and headers.

#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/listbox/DesktopListBox.h"

// The rows of a DesktopListBox and their presentation to the view. A row holds the
// texts of any number of cells (also beyond the shown columns), a tag, and per-cell
// kinds and checkbox states.
//
// Writes through the row accessors are the program's and are only announced to the
// view. setData() is reached only from the view, that is from the user (an edit that
// ends, a checkbox click): it stores the value and reports it through userChanged, also
// when the text stays the same.
class ListBoxModel : public QAbstractTableModel {
  public:
    struct Row {
        QStringList cells;
        QVariant tag;
        std::vector<DesktopListBox::CellTypes> types;
        std::vector<DesktopListBox::CheckBoxStates> states;
    };

    // Called after the user changed a cell.
    std::function<void(int row, int column)> userChanged;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int columns() const { return columnCount_; }
    void setColumns(int count);
    QString header(int column) const;
    void setHeader(int column, const QString& text);
    DesktopListBox::Alignments alignment(int column) const;
    void setAlignment(int column, DesktopListBox::Alignments alignment);

    int rows() const { return static_cast<int>(rows_.size()); }
    void appendRow(const QStringList& cells);
    void removeRowAt(int row);
    void clear();
    // The row at index; OutOfBoundsException for an index that names no row.
    Row& row(int index);
    const Row& row(int index) const;
    // Tells the view that a cell of the program's changed.
    void cellChanged(int row, int column);

    QString text(int row, int column) const;
    // Whether the stored text of the cell is this very text (the same shared characters),
    // found without touching the characters.
    bool holds(int row, int column, const QString& text) const;
    // Stores the text; tells the view and returns true only when it differs.
    bool setText(int row, int column, const QString& text);
    DesktopListBox::CellTypes type(int row, int column) const;
    void setType(int row, int column, DesktopListBox::CellTypes type);
    DesktopListBox::CheckBoxStates checkState(int row, int column) const;
    void setCheckState(int row, int column, DesktopListBox::CheckBoxStates state);

  private:
    bool isCheckBox(const QModelIndex& index) const;

    int columnCount_ = 1;
    QStringList headers_;
    std::vector<DesktopListBox::Alignments> alignments_;
    std::vector<Row> rows_;
};

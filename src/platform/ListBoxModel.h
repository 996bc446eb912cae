/*
 * Declares the table model behind a DesktopListBox. Each row holds cell texts, a tag, and per-cell
 * kinds and checkbox states, while headers and alignments are kept per column. The column count is
 * set apart from the rows and starts at one.
 */
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/DesktopListBox.h"

// The rows of a DesktopListBox: texts of any number of cells, a tag and per-cell kinds
// and checkbox states.
class ListBoxModel : public QAbstractTableModel {
  public:
    // Its lists need not match the column count, and types and states start empty.
    struct Row {
        QStringList cells;
        QVariant tag;
        std::vector<DesktopListBox::CellTypes> types;
        std::vector<DesktopListBox::CheckBoxStates> states;
    };

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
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
    // Both forms throw OutOfBoundsException for a row outside 0 to rows() - 1.
    Row& row(int index);
    const Row& row(int index) const;
    // Tells views that one cell changed; a column at or past columns() is ignored.
    void cellChanged(int row, int column);

  private:
    int columnCount_ = 1;
    QStringList headers_;
    std::vector<DesktopListBox::Alignments> alignments_;
    std::vector<Row> rows_;
};

// ListBoxDelegate: the list box's item delegate, for cell painting and cell editors.

#pragma once

#include <QStyledItemDelegate>

class DesktopListBox;
class QPainter;

// Paints the cells of a DesktopListBox through its paint events and makes its cell
// editors.
//
// Every cell is painted by PaintCellBackground and then PaintCellText, each with a
// Graphics whose origin is the cell's top left corner, clipped to the cell, in the
// list's font. When PaintCellText declines, the cell's text or checkbox is drawn plainly:
// the list paints no selection, focus or hover marks of its own. Texts of any length
// cost what the cell can show.
//
// Keys typed into an editor go to the list box's key filter first; only the keys it
// passes reach the editor and the usual ending keys (Tab, Return, Escape), and a key
// passed with a stand-in reaches the editor as that stand-in. A request to end the edit
// (EndOpenEdit) ends it with its text kept.
class ListBoxDelegate : public QStyledItemDelegate {
  public:
    explicit ListBoxDelegate(DesktopListBox& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The background of one cell, also of the rows below the last one.
    void paintBackground(QPainter& painter, const QRect& cell, int row, int column) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    // The default text of a cell; of a text far too long for the cell only the start that
    // it can show, which the style elides alike.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    // Runs PaintCellBackground and, for a real cell, PaintCellText; true when the latter
    // drew the text.
    bool paintHooks(QPainter& painter, const QRect& cell, const QModelIndex& index, int row,
                    int column) const;
    const QFont& cellFont(const QPainter& painter) const;
    // The style's own painting of a cell's text or checkbox.
    void paintPlain(QPainter& painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const;

    DesktopListBox& list_;
    mutable QFont fontOf_;
    mutable int fontDpi_ = 0;
    mutable bool fontReady_ = false;
    mutable QFont cellFont_;
};

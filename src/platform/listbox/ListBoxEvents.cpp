// The input side of DesktopListBox: mouse, keys, wheel, tooltips and selection news
// (class in DesktopListBox.h).

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolTip>
#include <QWheelEvent>

#include "platform/base/EventGuard.h"
#include "platform/listbox/DesktopListBox.h"
#include "platform/listbox/ListBoxKeys.h"

// Maps a point from the viewport or the header band into the list box's own coordinates, so the
// mouse handlers get one coordinate system across the header and the rows.
QPoint DesktopListBox::toControl(const QWidget* from, const QPoint& p) const {
    return from->mapTo(this, p);
}

// True only when a MouseDown handler is set and returns true; a failing handler counts as false,
// so the press then goes on to the view as usual.
bool DesktopListBox::raiseMouseDown(const QPoint& c) {
    return MouseDown && Guarded(
                            "MouseDown", [&] { return MouseDown(c.x(), c.y()); }, false);
}

void DesktopListBox::raiseMouseMove(const QPoint& c, const QPoint& globalPos, QWidget* over) {
    if (!MouseMove) {
        return;
    }
    // The tooltip text is taken before the handler runs so that a change the handler makes can be
    // noticed afterwards.
    const QString before = Tooltip();
    Guarded("MouseMove", [&] { MouseMove(c.x(), c.y()); });
    // A tooltip on show follows the text that the handler left, at once.
    if (QToolTip::isVisible() && Tooltip() != before) {
        showTooltip(globalPos, over);
    }
}

// MouseWheelTakes is asked first whether the spot under the pointer keeps the wheel; that answer
// decides how wheel_ turns the event into whole steps, and the answer is also returned when no
// whole step has built up yet.
bool DesktopListBox::raiseMouseWheel(QWheelEvent& event, const QWidget* over) {
    const QPoint c = toControl(over, event.position().toPoint());
    const bool keep = MouseWheelTakes &&
                      Guarded(
                          "MouseWheelTakes", [&] { return MouseWheelTakes(c.x(), c.y()); }, false);
    const QPoint steps = MouseWheelTakes ? wheel_.takeFor(event, keep) : wheel_.take(event);
    if (steps.isNull()) {
        return keep;  // a partial turn kept for the cell under the pointer: no scrolling
    }
    // True only when a MouseWheel handler takes the steps; otherwise the caller lets the view
    // scroll as usual.
    return MouseWheel &&
           Guarded(
               "MouseWheel", [&] { return MouseWheel(c.x(), c.y(), steps.x(), steps.y()); }, false);
}

// Always returns true, so the tooltip event counts as handled and the view shows no tooltip of its
// own; an empty text hides any tooltip on show.
bool DesktopListBox::showTooltip(const QPoint& globalPos, QWidget* over) {
    const QString text = Tooltip();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(globalPos, text, over);
    }
    return true;
}

// SelectionChanged is raised only when the selected row differs from the last one reported, so
// repeated notices for the same row give one call.
void DesktopListBox::noteSelection() {
    const int now = SelectedRowIndex();
    if (now == reportedSelection_) {
        return;
    }
    reportedSelection_ = now;
    if (SelectionChanged) {
        Guarded("SelectionChanged", SelectionChanged);
    }
}

// MouseDown comes first; when it takes the press, neither CellPressed nor the view sees it.
void DesktopListBox::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (raiseMouseDown(toControl(viewport(), pos))) {
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(pos);
    bool ignore = false;
    if (index.isValid() && CellPressed) {
        // A cell that the handler opens for editing opens after the view has taken the
        // press (selection, pressed cell), which would otherwise end the new edit.
        const QScopedValueRollback<bool> pressing(pressing_, true);
        // CellPressed gets the point relative to the cell: a press at (130, 45) in a cell whose
        // rectangle starts at (100, 40) gives (30, 5).
        const QRect cell = visualRect(index);
        ignore = Guarded(
            "CellPressed",
            [&] {
                return CellPressed(index.row(), index.column(), pos.x() - cell.x(),
                                   pos.y() - cell.y());
            },
            false);
    }
    // A true answer from CellPressed keeps the press from the view, so the selection and the
    // pressed cell stay as they were.
    if (ignore) {
        event->accept();
    } else {
        QTableView::mousePressEvent(event);
    }
    // An EditCellAt made during CellPressed was only stored; pressing_ is false again here, so
    // this call opens the edit. The stored index is cleared before the call so it is not opened
    // twice.
    if (pendingEdit_.isValid()) {
        const QPersistentModelIndex edit = pendingEdit_;
        pendingEdit_ = QPersistentModelIndex();
        Guarded("EditCellAt", [&] { EditCellAt(edit.row(), edit.column()); });
    }
}

// The handler sees the move before the view does.
void DesktopListBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    raiseMouseMove(toControl(viewport(), pos), event->globalPosition().toPoint(), viewport());
    QTableView::mouseMoveEvent(event);
}

// Only keys with a text reach KeyDown; a true answer swallows the key, while keys without a text,
// such as the arrows, always go to the view.
void DesktopListBox::keyPressEvent(QKeyEvent* event) {
    const QString key = ListBoxKeyText(*event);
    if (!key.isEmpty() && KeyDown &&
        Guarded(
            "KeyDown", [&] { return KeyDown(key); }, false)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The column widths are applied again after the view has taken its new size.
void DesktopListBox::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

// Tooltip and wheel events over the rows take the same path as those over the header band.
bool DesktopListBox::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::ToolTip:
            return showTooltip(static_cast<QHelpEvent*>(event)->globalPos(), viewport());
        case QEvent::Wheel:
            if (raiseMouseWheel(*static_cast<QWheelEvent*>(event), viewport())) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
    }
    return QTableView::viewportEvent(event);
}

// Events of the header's viewport go to headerEvent, whose answer decides whether the header still
// gets them.
bool DesktopListBox::eventFilter(QObject* object, QEvent* event) {
    if (object == horizontalHeader()->viewport()) {
        return headerEvent(event);
    }
    return QTableView::eventFilter(object, event);
}

// Returning true keeps an event from the header itself; moves return false, so the header still
// gets them.
bool DesktopListBox::headerEvent(QEvent* event) {
    QWidget* band = horizontalHeader()->viewport();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The header is a label band: a press never sorts and never selects.
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (!raiseMouseDown(toControl(band, pos)) && HeaderPressed) {
                // logicalIndexAt gives -1 past the last section, so a press there raises no
                // HeaderPressed.
                const int column = horizontalHeader()->logicalIndexAt(pos);
                if (column >= 0) {
                    Guarded(
                        "HeaderPressed", [&] { return HeaderPressed(column); }, true);
                }
            }
            return true;
        }
        // The release is kept from the header as well, since the header never got the matching
        // press.
        case QEvent::MouseButtonRelease:
            return true;
        case QEvent::MouseMove: {
            auto* move = static_cast<QMouseEvent*>(event);
            raiseMouseMove(toControl(band, move->position().toPoint()),
                           move->globalPosition().toPoint(), band);
            return false;
        }
        case QEvent::ToolTip:
            return showTooltip(static_cast<QHelpEvent*>(event)->globalPos(), band);
        case QEvent::Wheel:
            if (raiseMouseWheel(*static_cast<QWheelEvent*>(event), band)) {
                event->accept();
                return true;
            }
            return false;
        default:
            return false;
    }
}

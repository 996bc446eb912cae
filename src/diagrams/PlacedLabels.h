// PlacedLabels: the force polygon's labels drawn so far, so that new ones keep off them.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class Graphics;

// The distance labels drawn so far in one drawing of the force polygon, in the order
// drawn. A new label that would cover one of them is moved off it: an x label up, a y
// label down.
//
// A large table places thousands of labels; they are also kept in a grid of cells by
// position, so that a new label is tested only against the labels near it. The moves are
// the same as testing it against every placed label in order.
class PlacedLabels {
  public:
    struct Label {
        double x;      // left edge, as drawn
        double y;      // baseline, as drawn
        double width;  // of its text in the polygon's font
    };

    // Moves the new x label at (x1, y1) and the new y label at (x2, y2) past each label
    // placed before them, from the first placed to the last: when the placed label's
    // width exceeds the distance between the left edges and the line height `h` exceeds
    // the distance between the baselines (both strictly), the x label goes up by h + 5,
    // and, tested on its own, the y label down by h + 5. A label is tested against each
    // placed one once, at its position after the earlier moves.
    void MovePast(double x1, double& y1, double x2, double& y2, double h) const;

    void Add(const QString& text, double x, double y, double width);

    const std::vector<Label>& labels() const { return labels_; }
    const QStringList& texts() const { return texts_; }

    // The width of a text in the context's current font, measured once per text: the font
    // stays the same for the whole drawing, and many labels share their text.
    double WidthOf(const Graphics& g, const QString& text);

  private:
    struct Cell {
        std::int64_t column;
        std::int64_t row;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const;
    };

    // Moves one label at (x, y) by `step` past every placed label it covers, in order.
    double moved(double x, double y, double h, double step) const;
    // The first placed label from index `from` on that a label at (x, y) covers.
    std::optional<std::size_t> firstCovered(double x, double y, double h, std::size_t from) const;
    bool covers(std::size_t index, double x, double y, double h) const;

    std::vector<Label> labels_;
    QStringList texts_;
    QHash<QString, double> widths_;
    // Indices of the labels that a test can hold, by cell, each list in placing order;
    // labels too far out for a cell are listed apart and always tested.
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> cells_;
    std::vector<std::size_t> farOut_;
    double widest_ = 0;
};

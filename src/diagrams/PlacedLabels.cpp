// The placed labels of the force polygon: see PlacedLabels.h.
#include "diagrams/PlacedLabels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/drawing/Graphics.h"

namespace {

constexpr double kCellWidth = 256;
constexpr double kCellHeight = 64;
// Beyond this distance from the canvas a position gets no cell.
constexpr double kFarOut = 1e15;

bool inGrid(double x, double y) {
    return std::abs(x) < kFarOut && std::abs(y) < kFarOut;
}

std::int64_t cellOf(double v, double size) {
    return static_cast<std::int64_t>(std::floor(v / size));
}

}  // namespace

std::size_t PlacedLabels::CellHash::operator()(const Cell& c) const {
    const auto column = static_cast<std::uint64_t>(c.column);
    const auto row = static_cast<std::uint64_t>(c.row);
    return std::hash<std::uint64_t>()(column * 0x9E3779B97F4A7C15ULL ^ row);
}

void PlacedLabels::Add(const QString& text, double x, double y, double width) {
    const std::size_t index = labels_.size();
    labels_.push_back(Label{x, y, width});
    texts_.append(text);
    // A label without a positive width, or off at infinity, never holds a test.
    if (!(width > 0) || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    widest_ = std::max(widest_, width);
    if (inGrid(x, y)) {
        cells_[Cell{cellOf(x, kCellWidth), cellOf(y, kCellHeight)}].push_back(index);
    } else {
        farOut_.push_back(index);
    }
}

bool PlacedLabels::covers(std::size_t index, double x, double y, double h) const {
    const Label& placed = labels_[index];
    return placed.width > std::abs(x - placed.x) && h > std::abs(y - placed.y);
}

// Only labels whose left edge lies less than the widest width from x, and whose baseline
// less than h from y, can hold the test; they lie in the cells that those ranges span.
std::optional<std::size_t> PlacedLabels::firstCovered(double x, double y, double h,
                                                      std::size_t from) const {
    if (!std::isfinite(x) || !std::isfinite(y) || !(h > 0)) {
        return std::nullopt;
    }
    std::size_t best = std::numeric_limits<std::size_t>::max();
    const auto consider = [&](const std::vector<std::size_t>& indices) {
        for (auto it = std::lower_bound(indices.begin(), indices.end(), from);
             it != indices.end() && *it < best; ++it) {
            if (covers(*it, x, y, h)) {
                best = *it;
                return;
            }
        }
    };
    // A label just beyond the grid can still cover one inside it.
    if (std::abs(x) < 2 * kFarOut && std::abs(y) < 2 * kFarOut && h < kFarOut) {
        const std::int64_t firstColumn = cellOf(x - widest_, kCellWidth);
        const std::int64_t lastColumn = cellOf(x + widest_, kCellWidth);
        const std::int64_t firstRow = cellOf(y - h, kCellHeight);
        const std::int64_t lastRow = cellOf(y + h, kCellHeight);
        for (std::int64_t column = firstColumn; column <= lastColumn; ++column) {
            for (std::int64_t row = firstRow; row <= lastRow; ++row) {
                const auto found = cells_.find(Cell{column, row});
                if (found != cells_.end()) {
                    consider(found->second);
                }
            }
        }
    }
    consider(farOut_);
    if (best == std::numeric_limits<std::size_t>::max()) {
        return std::nullopt;
    }
    return best;
}

double PlacedLabels::moved(double x, double y, double h, double step) const {
    std::size_t from = 0;
    while (const std::optional<std::size_t> covered = firstCovered(x, y, h, from)) {
        y = step < 0 ? (y - h) - 5 : (y + h) + 5;
        from = *covered + 1;
    }
    return y;
}

void PlacedLabels::MovePast(double x1, double& y1, double x2, double& y2, double h) const {
    y1 = moved(x1, y1, h, -1);
    y2 = moved(x2, y2, h, +1);
}

double PlacedLabels::WidthOf(const Graphics& g, const QString& text) {
    const auto found = widths_.constFind(text);
    if (found != widths_.constEnd()) {
        return *found;
    }
    const double width = g.StringWidth(text);
    widths_.insert(text, width);
    return width;
}

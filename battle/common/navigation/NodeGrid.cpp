/*
 * Answers which stored point lies closest to a position within a fixed radius, without scanning
 * all points. The constructor copies the points and sorts their indices by grid cell into one flat
 * array, order_, with cellStart_ marking where each cell begins. Closest then visits just the
 * cells that the radius can reach and compares squared distances. Both sides must number cells
 * alike, with x running fastest, then y, then z.
 */
#include "battle/common/navigation/NodeGrid.h"

#include <algorithm>
#include <cmath>

namespace fox::battle::Nodes {

namespace {

// Keeps the grid's cell count bounded however far apart the nodes lie: wider cells, same answers.
constexpr double MaxCells = 1 << 20;

std::int32_t CellOf(float v, float origin, float cell, std::int32_t n) {
    // Clamped because rounding in the narrower cell_ could put a point on the far edge one cell
    // past the end.
    auto c = static_cast<std::int64_t>(std::floor((static_cast<double>(v) - origin) / cell));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(c, 0, n - 1));
}

}  // namespace

NodeGrid::NodeGrid(std::span<const engine::Vector3> points, float radius)
    : points_(points.begin(), points.end()), radius2_(radius * radius) {
    if (points_.empty()) return;
    engine::Vector3 lo = points_[0], hi = points_[0];
    for (const auto& p : points_) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    origin_ = lo;
    double cell = std::max(static_cast<double>(radius), 1e-3);
    // An extent of 12 with cells of 5 needs floor(2.4) + 1 = 3 cells; a flat axis of extent 0
    // still gets one.
    auto count = [&](double extent) { return std::floor(extent / cell) + 1; };
    while (count(static_cast<double>(hi.x) - lo.x) * count(static_cast<double>(hi.y) - lo.y) *
               count(static_cast<double>(hi.z) - lo.z) >
           MaxCells)
        cell *= 2;
    cell_ = static_cast<float>(cell);
    nx_ = static_cast<std::int32_t>(count(static_cast<double>(hi.x) - lo.x));
    ny_ = static_cast<std::int32_t>(count(static_cast<double>(hi.y) - lo.y));
    nz_ = static_cast<std::int32_t>(count(static_cast<double>(hi.z) - lo.z));
    const std::size_t cells = static_cast<std::size_t>(nx_) * ny_ * nz_;
    std::vector<std::int32_t> cellOf(points_.size());
    // One entry more than there are cells, so that the last cell also has an end to read.
    cellStart_.assign(cells + 1, 0);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const auto& p = points_[i];
        const std::int32_t c =
            (CellOf(p.z, origin_.z, cell_, nz_) * ny_ + CellOf(p.y, origin_.y, cell_, ny_)) * nx_ +
            CellOf(p.x, origin_.x, cell_, nx_);
        cellOf[i] = c;
        ++cellStart_[static_cast<std::size_t>(c) + 1];
    }
    // Counts become start positions: cells holding 2, 0 and 3 points give 0, 2, 2, 5.
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    order_.resize(points_.size());
    // Write positions are a separate copy, so cellStart_ keeps the starts that Closest needs.
    std::vector<std::int32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < points_.size(); ++i)
        order_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOf[i])]++)] =
            static_cast<std::int32_t>(i);
}

std::int32_t NodeGrid::Closest(const engine::Vector3& point) const {
    // A NaN would slip past both comparisons in range and then be cast to a cell number. An empty
    // grid has no cell size to divide by, so it also leaves here.
    if (points_.empty() || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return -1;
    const float r = std::sqrt(radius2_);
    // Gives the cells touched by v - r to v + r, cut to the grid, or false when that span misses
    // it. With origin 0, cells and radius of 5 and v = 12, the span 7 to 17 covers cells 1 to 3.
    auto range = [&](float v, float origin, std::int32_t n, std::int32_t& from, std::int32_t& to) {
        const double a = std::floor((static_cast<double>(v) - r - origin) / cell_);
        const double b = std::floor((static_cast<double>(v) + r - origin) / cell_);
        if (b < 0 || a > n - 1) return false;
        from = static_cast<std::int32_t>(std::max(a, 0.0));
        to = static_cast<std::int32_t>(std::min(b, static_cast<double>(n - 1)));
        return true;
    };
    std::int32_t x0, x1, y0, y1, z0, z1;
    if (!range(point.x, origin_.x, nx_, x0, x1) || !range(point.y, origin_.y, ny_, y0, y1) ||
        !range(point.z, origin_.z, nz_, z0, z1))
        return -1;
    float best = radius2_;
    std::int32_t found = -1;
    for (std::int32_t z = z0; z <= z1; ++z)
        for (std::int32_t y = y0; y <= y1; ++y) {
            // Cells along x are neighbours in order_, so one run from the start of x0 to the end
            // of x1 covers the whole row.
            const std::size_t row = (static_cast<std::size_t>(z) * ny_ + y) * nx_;
            for (std::int32_t s = cellStart_[row + x0]; s < cellStart_[row + x1 + 1]; ++s) {
                const std::int32_t i = order_[static_cast<std::size_t>(s)];
                const float d = (points_[static_cast<std::size_t>(i)] - point).sqrMagnitude();
                // Starting from the squared radius makes the limit exclusive: a point exactly at
                // the radius is not found. Equal distances go to the lowest index, so the answer
                // does not depend on the order in which cells are visited.
                if (d < best || (d == best && found >= 0 && i < found)) {
                    best = d;
                    found = i;
                }
            }
        }
    return found;
}

}  // namespace fox::battle::Nodes

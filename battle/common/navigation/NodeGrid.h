#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace fox::battle::Nodes {

// The nodes bucketed in a dense grid of cells at least `radius` wide, so that a nearest-node query
// within `radius` looks at the 27 cells around the point only. It answers as the plain scan does: the
// strictly smallest squared distance below radius², the lowest index on a tie, -1 when none.
class NodeGrid {
public:
    NodeGrid() = default;
    NodeGrid(std::span<const engine::Vector3> points, float radius);

    std::int32_t Closest(const engine::Vector3& point) const;

private:
    std::vector<engine::Vector3> points_;
    std::vector<std::int32_t> cellStart_;  // per cell, its first slot in order_; one more at the end
    std::vector<std::int32_t> order_;      // node indices by cell, ascending within a cell
    engine::Vector3 origin_{};
    float cell_ = 1;
    float radius2_ = 0;
    std::int32_t nx_ = 0, ny_ = 0, nz_ = 0;
};

}  // namespace fox::battle::Nodes

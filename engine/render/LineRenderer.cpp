/*
 * Resizes, replaces and reads the line's list of points. Negative counts are taken as 0, and
 * single-point access is checked against the current count.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace fox::engine {

void LineRenderer::set_positionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3{};
}

// The point count becomes `count` too, so `positions` must have that many readable entries.
void LineRenderer::SetPositions(const Vector3* positions, int count) {
    count = std::max(count, 0);
    positions_.assign(positions, positions + count);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::LineRenderer)

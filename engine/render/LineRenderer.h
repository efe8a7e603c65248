#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace fox::engine {

// A line through world points as state for whoever draws: its points, widths at both ends and
// colour gradient. Cameras draw nothing of it headless.
class LineRenderer final : public Renderer {
    FOX_CLASS(LineRenderer, "Engine.LineRenderer", Renderer)
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; fewer drop the last ones.
    void set_positionCount(int count);
    // Out-of-range indices are ignored (read as the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Replaces the points with the first `count` of `positions`.
    void SetPositions(const Vector3* positions, int count);

    float startWidth() const { return start_width_; }
    void set_startWidth(float width) { start_width_ = width; }
    float endWidth() const { return end_width_; }
    void set_endWidth(float width) { end_width_ = width; }
    const Gradient& colorGradient() const { return color_gradient_; }
    void set_colorGradient(const Gradient& gradient) { color_gradient_ = gradient; }

private:
    std::vector<Vector3> positions_;
    float start_width_ = 1.0f;
    float end_width_ = 1.0f;
    Gradient color_gradient_;
};

}  // namespace fox::engine

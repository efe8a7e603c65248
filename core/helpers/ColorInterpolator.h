#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace fox::core {

// Material colours that move toward a required colour over a duration, one tween at a time. Each
// tween step starts from the colour the previous step left, so the approach runs ahead of the
// eased fraction; at its end the colours equal the target.
class ColorInterpolator {
public:
    ColorInterpolator(std::shared_ptr<engine::Material> material, float duration,
                      std::vector<int> colorIndex);
    ~ColorInterpolator();
    ColorInterpolator(const ColorInterpolator&) = delete;
    ColorInterpolator& operator=(const ColorInterpolator&) = delete;

    // Nothing happens for the current target; otherwise the running tween stops where it is and
    // a new one starts.
    void ToColor(const engine::Color& required);

    const std::shared_ptr<engine::Tween>& CurrentTween() const { return _CurrentTween; }

private:
    std::vector<int> _ColorIndex;
    float _Duration;
    std::shared_ptr<engine::Material> _Material;
    std::shared_ptr<engine::Tween> _CurrentTween;
    engine::Color _RequiredColor{0, 0, 0, 0};
};

}  // namespace fox::core

/*
 * Runs a tween from 0 to 1 and uses its value to blend the listed material colours toward one
 * target. The tween reads the index list inside this object, so it has to be killed before the
 * object goes.
 */
#include "core/helpers/ColorInterpolator.h"

#include "engine/tween/TweenRunner.h"

namespace fox::core {

ColorInterpolator::ColorInterpolator(std::shared_ptr<engine::Material> material, float duration,
                                     std::vector<int> colorIndex)
    : _ColorIndex(std::move(colorIndex)), _Duration(duration), _Material(std::move(material)) {}

ColorInterpolator::~ColorInterpolator() {
    // The tween's setter refers to this object's state.
    if (_CurrentTween) _CurrentTween->Kill();
}

void ColorInterpolator::ToColor(const engine::Color& required) {
    if (required == _RequiredColor) return;
    _RequiredColor = required;
    if (_CurrentTween) _CurrentTween->Kill();
    std::weak_ptr<engine::Material> material = _Material;
    const std::vector<int>* ids = &_ColorIndex;
    const engine::Color target = _RequiredColor;
    _CurrentTween = engine::Tweens::Float(0.0f, 1.0f, _Duration, [material, ids, target](float x) {
        std::shared_ptr<engine::Material> m = material.lock();
        if (!m) return;
        // Blending from the current colour compounds the steps: a channel going from 0 to 1 with x
        // at 0.5 and then 0.75 reaches 0.5 and then 0.875.
        for (int id : *ids) m->SetColor(id, engine::Color::Lerp(m->GetColor(id), target, x));
    });
}

}  // namespace fox::core

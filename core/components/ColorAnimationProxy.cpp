/*
 * Picks one of the renderer's materials on Awake and keeps writing the animated colour into it.
 */
#include "core/components/ColorAnimationProxy.h"

#include "core/logging/ConsoleLog.h"

namespace fox::core {

void ColorAnimationProxy::Awake() {
    _renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    // A missing renderer counts as having no materials, so it ends in the same error as a bad
    // index.
    const int count = _renderer ? static_cast<int>(_renderer->sharedMaterials().size()) : 0;
    if (_materialIdx < 0 || _materialIdx >= count) {
        ConsoleLog::Write(LogType::Error, "Material id is outside of range");
        // The material stays null, which turns Update into a no-op.
        return;
    }
    _material = _renderer->materials()[static_cast<std::size_t>(_materialIdx)];
    if (_material) _material->SetColor(_colorShaderId, _animatedColor);
}

void ColorAnimationProxy::Update() {
    if (_material) _material->SetColor(_colorShaderId, _animatedColor);
}

}  // namespace fox::core

FOX_TYPE(fox::core::ColorAnimationProxy)

/*
 * Writes the component's glitch values and its rectangle's screen-centred position into the
 * image's material on every Update. The position comes from UiGlitchController's calculation, so
 * both effects measure from the same centre.
 */
#include "scene-scripts/effects/UiGlitchEffect.h"

#include <memory>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "scene-scripts/effects/UiGlitchController.h"

namespace fox::scenescripts {

void UiGlitchEffect::OnValidate() {
    if (!_Image) _Image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (!_RectTransform)
        _RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void UiGlitchEffect::Update() {
    if (!_Image) return;
    const std::shared_ptr<engine::Material> material = _Image->material();
    if (!material) return;
    const engine::Vector3 p = UiGlitchController::ScreenCentredPosition(_RectTransform.get());
    material->SetVector("_Position", engine::Vector4(p.x, p.y, p.z, 0));
    // Two-component values travel in x and y of a four-component vector, with z and w zero.
    material->SetVector("_GlitchScale", engine::Vector4(_GlitchScale.x, _GlitchScale.y, 0, 0));
    material->SetVector("_GlitchPosition", engine::Vector4(_GlitchPosition.x, _GlitchPosition.y, 0, 0));
    material->SetFloat("_GlitchAlpha", _GlitchAlpha);
    material->SetColor("_BaseColor", _BaseColor);
    // The field and the shader property have different names: _ColorRatio sets _ColorLerp.
    material->SetFloat("_ColorLerp", _ColorRatio);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::UiGlitchEffect)

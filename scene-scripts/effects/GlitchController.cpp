/*
 * Copies the component's glitch fields into each material of its renderer on every frame. Start
 * asks for the materials once, so their instances exist before the first Update writes to them.
 * Without a renderer both do nothing.
 */
#include "scene-scripts/effects/GlitchController.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace fox::scenescripts {

void GlitchController::OnValidate() {
    if (!_Renderer) _Renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
}

void GlitchController::Start() {
    // The renderer's first call for its materials gives each slot an instance of its own.
    if (_Renderer) _Renderer->materials();
}

void GlitchController::Update() {
    if (!_Renderer) return;
    for (const auto& material : _Renderer->materials()) {
        if (!material) continue;
        material->SetColor("_Color", _Color);
        material->SetFloat("_Scale", _Scale);
        material->SetFloat("_Angle", _Angle);
        material->SetFloat("_Offset", _Offset);
        material->SetFloat("_Speed", _Speed);
        material->SetColor("_AdditiveColor", _AdditiveColor);
        material->SetFloat("_GlitchRatio", _GlitchRatio);
        // Drawn inside the loop, so each material gets a fresh seed every frame even while the
        // other values stand still.
        material->SetFloat("_Seed", engine::Random::Range(4.0f, 7.0f));
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::GlitchController)

/*
 * Adds up scaled frame time and writes the total to the renderer's shared material.
 */
#include "scene-scripts/effects/OffsetScrollController.h"

#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace fox::scenescripts {

void OffsetScrollController::OnValidate() {
    if (!_Renderer) _Renderer = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
}

void OffsetScrollController::Update() {
    // Advances before the renderer check, so time runs on without one. With a multiplier of 2,
    // half a second adds 1.
    _CurrentTime += engine::Time::deltaTime() * _DeltaMultiplier;
    if (!_Renderer) return;
    if (const auto material = _Renderer->sharedMaterial()) material->SetFloat("_CustomTime", _CurrentTime);
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::OffsetScrollController)

/*
 * Gives each object its own copy of the liquid material on Awake, then maps fill levels to a
 * shader float, written to that copy during play.
 */
#include "core/components/VolumeLiquidRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fox::core {

void VolumeLiquidRenderer::Awake() {
    if (!SourceMaterial) return;
    _MaterialInstance = std::make_shared<engine::Material>(*SourceMaterial);
    _MaterialInstance->set_name(_MaterialInstance->name() + "_Instance");
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    // A renderer without materials gets one slot, so index 0 exists; any further slots keep their
    // materials.
    if (materials.empty()) materials.resize(1);
    materials[0] = _MaterialInstance;
    renderer->set_sharedMaterials(std::move(materials));
}

void VolumeLiquidRenderer::SetFill(float fill) {
    _Fill = fill;
    // With _MinFill 0.2 and _MaxFill 0.8, a fill of 0.25 gives 0.35 and 1.7 gives 0.8, while _Fill
    // keeps the raw 1.7.
    _ResultingFill = _MinFill + (_MaxFill - _MinFill) * std::clamp(fill, 0.0f, 1.0f);
    // Outside play the authored material previews the fill.
    const bool playing = engine::Application::Current().isPlaying() && gameObject()->scene().isLoaded();
    engine::Material* target = playing ? _MaterialInstance.get() : SourceMaterial.get();
    if (target) target->SetFloat(FillAmountProperty, _ResultingFill);
}

}  // namespace fox::core

FOX_TYPE(fox::core::VolumeLiquidRenderer)

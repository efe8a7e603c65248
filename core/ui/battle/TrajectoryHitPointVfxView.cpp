/*
 * Collects the particle systems below this object when validated, so that Show can switch their
 * emission together with the reflection object.
 */
#include "core/ui/battle/TrajectoryHitPointVfxView.h"

#include "engine/scene/GameObject.h"

namespace fox::core {

void TrajectoryHitPointVfxView::OnValidate() {
    // Emptied first, so a repeated validation does not list a system twice.
    ParticleSystems.clear();
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        ParticleSystems.emplace_back(system);
}

void TrajectoryHitPointVfxView::Show(bool isActive) {
    for (const auto& system : ParticleSystems)
        if (system) system->set_emissionEnabled(isActive);
    if (ReflectTransform) ReflectTransform->gameObject()->SetActive(isActive);
}

void TrajectoryHitPointVfxView::RemapReferences(const engine::ObjectRemap& remap) {
    // The base class remaps its own references first, then these follow.
    View::RemapReferences(remap);
    for (auto& system : ParticleSystems) remap(system);
    remap(ReflectTransform);
}

}  // namespace fox::core

FOX_TYPE(fox::core::TrajectoryHitPointVfxView)

#pragma once

#include <vector>

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"

namespace fox::core {

// Where a predicted grenade throw lands: its effects' emission and its reflection shown or hidden together.
class TrajectoryHitPointVfxView : public View {
    FOX_CLASS(TrajectoryHitPointVfxView, "TrajectoryHitPointVfxView", View)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;
    engine::Ref<engine::Transform> ReflectTransform;

    void OnValidate() override;
    void Show(bool isActive);
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::core

#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/consumables/grenades/PeriodicDamageArea.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/tween/Tween.h"

namespace fox::battle::consumables {

// The molotov's fire area: the periodic visual plus a fire on the ground that shares its mesh,
// shown 0.1 s after the area starts and hidden when its lifetime ends.
class MolotovPeriodicView final : public PeriodicVisualView {
    FOX_CLASS(MolotovPeriodicView, "GamePlay.Consumables.MolotovPeriodicView", PeriodicVisualView)
public:
    static constexpr float kShowDelay = 0.1f;

    MolotovPeriodicView();

    std::map<std::string, std::int32_t> Hashes;
    engine::Ref<engine::MeshFilter> _BottomFireMesh;
    engine::Ref<engine::Animator> _BottomFireAnimator;

    void Init(float size, float lifetime) override;
    void OnDisable() override;
    void OnDestroy() override { StopTweens(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(_BottomFireMesh);
        remap(_BottomFireAnimator);
    }

protected:
    void ModifyMesh() override;

private:
    void Trigger(const char* name);
    void StopTweens();

    std::shared_ptr<engine::Tween> _BottomFireTween;
    std::shared_ptr<engine::Tween> _StartSkipTween;
};

}  // namespace fox::battle::consumables

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/units/controllers/INeedShutDown.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "runtime/Object.h"

namespace fox::battle {

namespace weapons {
struct LayerAnimatorSignal;
struct ShutDownAnAnimator;
}  // namespace weapons

// A layer whose weight is scaled by (1 - a float parameter that a clip curve feeds).
struct LayerWeightMultiplier {
    std::string LayerId;
    std::string CurveName;
};

// Fades a unit's animator layers in and out on `LayerAnimatorSignal` (always from the far end), and
// every frame scales the weapon-carrying layer by the clips' "WeaponRotationCurve".
class UnitAnimatorLayersProcessor final : public rt::Object, public INeedShutDown {
    FOX_CLASS(UnitAnimatorLayersProcessor, "GamePlay.Animations.UnitAnimatorLayersProcessor", rt::Object,
              INeedShutDown)
public:
    explicit UnitAnimatorLayersProcessor(std::shared_ptr<matchnet::protocol::AnimatorsData> data);

    static std::vector<LayerWeightMultiplier> GetMultipliers();

    void OnSignal(const weapons::LayerAnimatorSignal& signal) { SetWeights(signal); }
    void OnSignal(const weapons::ShutDownAnAnimator&) {}
    void ShutDown() override {}
    void Tick();

private:
    void SetWeights(const weapons::LayerAnimatorSignal& signal);

    std::map<std::string, std::vector<std::shared_ptr<engine::Tween>>> _Tweens;
    std::shared_ptr<matchnet::protocol::AnimatorsData> _Data;
    std::vector<LayerWeightMultiplier> _LayerWeightMultipliers;
};

}  // namespace fox::battle

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"

namespace fox::battle {

// On a model: every frame, one animator layer's weight is 1 minus a curve-fed float parameter.
class AnimationLayerCurveSync final : public core::ViewsContainer {
    FOX_CLASS(AnimationLayerCurveSync, "GamePlay.Animations.AnimationLayerCurveSync", core::ViewsContainer)
public:
    engine::Ref<engine::Animator> _Animator;
    std::string _CurveName = "WeaponInertia";
    std::int32_t _AnimationLayer = 0;

    void Update() override {
        if (engine::Animator* animator = _Animator.get())
            animator->SetLayerWeight(_AnimationLayer, 1.0f - animator->GetFloat(_CurveName));
    }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::ViewsContainer::RemapReferences(remap);
        remap(_Animator);
    }
};

}  // namespace fox::battle

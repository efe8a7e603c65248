/*
 * Keeps the layer weights of a unit's animators in two steps: SetWeights starts fades that store
 * each weight in the unit's record and apply it, and Tick applies the stored weight again, scaled
 * by a curve. The record holds the unscaled weight, so the scaling does not build up from frame to
 * frame.
 */
#include "battle/animation/UnitAnimatorLayersProcessor.h"

#include <utility>

#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "engine/tween/TweenRunner.h"

namespace fox::battle {

UnitAnimatorLayersProcessor::UnitAnimatorLayersProcessor(
    std::shared_ptr<matchnet::protocol::AnimatorsData> data)
    : _Data(std::move(data)), _LayerWeightMultipliers(GetMultipliers()) {}

std::vector<LayerWeightMultiplier> UnitAnimatorLayersProcessor::GetMultipliers() {
    return {{"Weapon_rotation", "WeaponRotationCurve"}};
}

void UnitAnimatorLayersProcessor::SetWeights(const weapons::LayerAnimatorSignal& signal) {
    // Running fades of this layer stop first, or old and new ones would write the same weight in
    // turn. The list is moved out and emptied before the kills, so nothing they run can change the
    // list being walked.
    if (auto it = _Tweens.find(signal.LayerId); it != _Tweens.end()) {
        const auto tweens = std::move(it->second);
        it->second.clear();
        for (const auto& tween : tweens)
            if (tween) tween->Kill(false);
    }
    if (!_Data) return;
    // A fade starts from the far end, not from the current weight: switching on a layer that
    // stands at 0.4 drops it to 0 and then raises it to 1.
    const float from = signal.IsActive ? 0.0f : 1.0f;
    const float to = signal.IsActive ? 1.0f : 0.0f;
    for (std::size_t i = 0; i < _Data->Animators.size(); ++i) {
        engine::Animator* animator = AnimatorOf(_Data->Animators[i]);
        if (!animator) continue;
        const std::int32_t layer = animator->GetLayerIndex(signal.LayerId);
        if (layer < 0) continue;
        // The fade holds the unit's record, which may outlive this processor.
        auto set = [data = _Data, i, ref = engine::Ref<engine::Animator>(animator), layer,
                    id = signal.LayerId](float v) {
            // The index is checked on each step because the record's list may have become shorter
            // during the fade.
            if (i < data->Animators.size()) data->Animators[i].Weights[id] = v;
            if (ref) ref->SetLayerWeight(layer, v);
        };
        // No time to fade over: the end value at once.
        if (signal.TransitionTime <= 0) {
            set(to);
            continue;
        }
        set(from);
        _Tweens[signal.LayerId].push_back(engine::Tweens::Float(from, to, signal.TransitionTime, set));
    }
}

void UnitAnimatorLayersProcessor::Tick() {
    if (!_Data) return;
    for (auto& entry : _Data->Animators) {
        engine::Animator* animator = AnimatorOf(entry);
        if (!animator) continue;
        for (const LayerWeightMultiplier& m : _LayerWeightMultipliers) {
            auto weight = entry.Weights.find(m.LayerId);
            // A layer that has never been given a weight by a signal or by the record's owner is
            // left to the animator.
            if (weight == entry.Weights.end()) continue;
            const std::int32_t layer = animator->GetLayerIndex(m.LayerId);
            if (layer < 0) continue;
            // An animator without the curve keeps the stored weight (and no warning each frame).
            const std::int32_t curve = engine::Animator::StringToHash(m.CurveName);
            // With a stored weight of 0.8 and a curve value of 0.25, the layer gets 0.8 * 0.75 =
            // 0.6; at a curve value of 1 it is off.
            const float scale = animator->HasParameter(curve) ? 1.0f - animator->GetFloat(curve) : 1.0f;
            animator->SetLayerWeight(layer, weight->second * scale);
        }
    }
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::UnitAnimatorLayersProcessor)
FOX_TYPE(fox::battle::AnimationLayerCurveSync)

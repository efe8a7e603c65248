#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/bots/containers/EnumTMap.h"
#include "battle/units/data/AnimatorType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::battle {

// A unit's animators, in the order construction adds them (third person first; for the local
// player's unit then the camera's and the hands'). Never travels.
class AnimatorsData final : public rt::Object, public protocol::IData {
    FOX_CLASS(AnimatorsData, "CommonProtocol.Data.AnimatorsData", rt::Object, protocol::IData)
public:
    struct AnimatorData {
        AnimatorType Type = AnimatorType::ThirdPerson;
        engine::Ref<engine::Animator> Animator;
        // Layer name to weight, by layer index order at creation.
        std::map<std::string, float> Weights;
    };

    std::vector<AnimatorData> Animators;

    // The animator of that type, or null. The table is made on the first call from the entries there
    // are then (construction has finished by that time); later entries are not added to it.
    engine::Animator* GetAnimatorBy(AnimatorType type) {
        if (!_Map) {
            _Map.emplace();
            for (const AnimatorData& entry : Animators) _Map->Set(entry.Type, entry.Animator);
        }
        return _Map->Get(type).get();
    }

private:
    std::optional<EnumTMap<AnimatorType, engine::Ref<engine::Animator>>> _Map;
};

}  // namespace fox::battle

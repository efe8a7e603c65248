#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet::protocol {

enum class AnimatorType : std::int32_t { FirstPerson = 0, ThirdPerson = 1, Camera = 2 };

// A unit's animators, in the order construction adds them (third person first; for the local player's
// unit then the camera's and the hands'). Each animator is held as an object of the client's own, which
// the battle reads back as the engine's animator. Never travels.
class AnimatorsData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(AnimatorsData, "AnimatorsData", rt::Object, shared::protocol::IData)
public:
    struct AnimatorData {
        AnimatorType Type = AnimatorType::FirstPerson;
        std::shared_ptr<rt::Object> Animator;
        // Layer name to weight, by layer index order at creation.
        std::map<std::string, float> Weights;
    };
    std::vector<AnimatorData> Animators;

    // The first animator of the kind, or null. The table is made on the first call from the entries
    // there are then (construction has finished by that time); later entries are not added to it.
    const std::shared_ptr<rt::Object>& GetAnimatorBy(AnimatorType type) {
        if (!built_) {
            for (const auto& entry : Animators) {
                const auto i = static_cast<std::size_t>(entry.Type);
                if (i < map_.size() && !map_[i]) map_[i] = entry.Animator;
            }
            built_ = true;
        }
        static const std::shared_ptr<rt::Object> none;
        const auto i = static_cast<std::size_t>(type);
        return i < map_.size() ? map_[i] : none;
    }

private:
    bool built_ = false;
    std::array<std::shared_ptr<rt::Object>, 3> map_;
};

}  // namespace fox::matchnet::protocol

#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::protocol {

enum class AnimatorType : std::int32_t { FirstPerson = 0, ThirdPerson = 1, Camera = 2 };

// The unit's animators by kind, each held through its view. Client-side only.
class AnimatorsData : public rt::Object, public IData {
    FOX_CLASS(AnimatorsData, "AnimatorsData", rt::Object, IData)
public:
    struct Entry {
        AnimatorType Type = AnimatorType::FirstPerson;
        std::shared_ptr<rt::Object> Animator;
    };
    std::vector<Entry> Animators;

    // The first animator of the kind, or null; the map is built on the first request.
    std::shared_ptr<rt::Object> GetAnimatorBy(AnimatorType type) {
        if (!built_) {
            for (const auto& entry : Animators) map_.emplace(entry.Type, entry.Animator);
            built_ = true;
        }
        auto it = map_.find(type);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    bool built_ = false;
    std::unordered_map<AnimatorType, std::shared_ptr<rt::Object>> map_;
};

}  // namespace fox::protocol

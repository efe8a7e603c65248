#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::battle::movement {

// Mirrors every parameter of one animator onto others each frame: floats (but the weights and
// liquid levels each model keeps its own), integers, bools, and the triggers set on the source.
class AnimatorSynchroniser final : public engine::MonoBehaviour {
    FOX_CLASS(AnimatorSynchroniser, "AnimatorSynchroniser", engine::MonoBehaviour)
public:
    void Update() override;

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    // From the first target; false or zero without one.
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::Animator> SourceAnimator;
    std::vector<engine::Ref<engine::Animator>> TargetAnimators;

private:
    static constexpr std::string_view _NonSyncParameters[] = {"Weight", "LiquidLevel"};
};

}  // namespace fox::battle::movement

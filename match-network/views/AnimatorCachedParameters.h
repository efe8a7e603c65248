#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::matchnet {

// Next to an animator: the animator and the names of every parameter it declares, in declaration
// order, taken once when the component wakes.
class AnimatorCachedParameters final : public engine::MonoBehaviour {
    FOX_CLASS(AnimatorCachedParameters, "AnimatorCachedParameters", engine::MonoBehaviour)
public:
    void Awake() override;

    engine::Animator* Animator() const { return animator_.get(); }
    const std::vector<std::string>& Params() const { return params_; }
    // Whether the animator declares a parameter of this id.
    bool Has(std::int32_t id) const;

private:
    engine::Ref<engine::Animator> animator_;
    std::vector<std::string> params_;
};

}  // namespace fox::matchnet

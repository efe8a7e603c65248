/*
 * Copies an animator's parameter names once on waking and matches ids by hashing those names.
 */
#include "match-network/views/AnimatorCachedParameters.h"

#include "engine/scene/GameObject.h"

namespace fox::matchnet {

void AnimatorCachedParameters::Awake() {
    animator_ = GetComponent<engine::Animator>();
    params_.clear();
    // Without an animator the list stays empty and Has answers false for every id.
    if (!animator_) return;
    for (const engine::AnimatorControllerParameter& p : animator_->parameters()) params_.push_back(p.name);
}

bool AnimatorCachedParameters::Has(std::int32_t id) const {
    for (const std::string& name : params_) {
        if (engine::Animator::StringToHash(name) == id) return true;
    }
    return false;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::AnimatorCachedParameters)

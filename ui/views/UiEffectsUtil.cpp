/*
 * Passes a switch to those effects below a container that belong to one group and leaves the other
 * groups as they are. The effects are told one after another, with no wait for an animation to
 * end.
 */
#include "ui/views/UiEffectsUtil.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace fox::ui {

void UiEffectsUtil::SetActiveEffectsByGroup(core::ViewsContainer& container, bool status,
                                            const std::string& group, const std::function<void()>& OnEnd) {
    const std::vector<UiEffectAnimatableView*> effects =
        container.GetComponentsInChildren<UiEffectAnimatableView>();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        UiEffectAnimatableView* effect = effects[i];
        if (effect->Group() != group) continue;
        effect->SetActiveEffect(status, i == 0 && !status ? OnEnd : std::function<void()>());
    }
}

}  // namespace fox::ui

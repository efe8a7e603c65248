/*
 * Runs a linear alpha fade as a coroutine that moves once a frame. The group is held through a Ref
 * and tested again after each wait, because it may be gone when the coroutine resumes.
 */
#include "menu/tutorial/UIAnimationTools.h"

#include "engine/core/Ref.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::menu::tutorial {

engine::Coroutine UIAnimationTools::ActivateCanvasGroup(engine::CanvasGroup* groupPtr, bool activate,
                                                        float duration) {
    engine::Ref<engine::CanvasGroup> group(groupPtr);
    if (!group) co_return;
    if (!group->gameObject()->activeSelf()) {
        if (!activate) co_return;
        group->gameObject()->SetActive(true);
    }
    // With a duration of 0.25 the rate is 4 a second, so frames of 0.1 s give 0.4, 0.8 and 1.2,
    // which ends the loop.
    const float target = activate ? 1.0f : 0.0f;
    // A zero duration ends at the first step.
    const float rate = (activate ? 1.0f : -1.0f) / (duration > 0 ? duration : 1e-6f);
    if (activate) group->set_alpha(0);
    while (group && (activate ? group->alpha() < target : group->alpha() > target)) {
        co_await engine::WaitForEndOfFrame();
        if (!group) co_return;
        group->set_alpha(group->alpha() + rate * engine::Time::unscaledDeltaTime());
    }
    if (!group) co_return;
    // The last step can pass the target, so the exact value is set here.
    group->set_alpha(target);
    if (!activate) group->gameObject()->SetActive(false);
}

}  // namespace fox::menu::tutorial

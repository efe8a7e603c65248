#pragma once

#include <functional>
#include <string>

#include "core/ui/ViewsContainer.h"
#include "ui/views/UiEffectAnimatableView.h"

namespace fox::ui {

// Switches the animated effects below a container by group.
struct UiEffectsUtil {
    // Every effect below the container (its own object included, in the engine's child order) whose
    // group is `group` takes `status`; only the first effect of them all, when it is of the group and
    // the effects go off, is given `OnEnd`, so that one end action runs for the group.
    static void SetActiveEffectsByGroup(core::ViewsContainer& container, bool status,
                                        const std::string& group, const std::function<void()>& OnEnd);
    static void SetActiveEffect(UiEffectAnimatableView& view, bool status) {
        view.SetActiveEffect(status, nullptr);
    }
    static void SetActiveEffect(UiEffectAnimatableView& view) { view.SetActiveEffect(); }
};

}  // namespace fox::ui

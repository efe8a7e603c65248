#pragma once

#include <functional>
#include <string>

#include "core/ui/ViewsContainer.h"
#include "ui/views/UiEffectAnimatableView.h"

namespace fox::menu {

// Switches the animated effects of a panel part by group.
struct UiEffectsUtil {
    // Every active effect below the container (its own object included, in the engine's child order)
    // whose group is `group` takes `status`; only the first effect of them all, when it is of the
    // group and the effects go off, is given `OnEnd`, so that one end action runs for the group.
    static void SetActiveEffectsByGroup(core::ViewsContainer& container, bool status,
                                        const std::string& group, const std::function<void()>& OnEnd);
    static void SetActiveEffect(ui::UiEffectAnimatableView& view, bool status) {
        view.SetActiveEffect(status, nullptr);
    }
    static void SetActiveEffect(ui::UiEffectAnimatableView& view) { view.SetActiveEffect(); }
};

}  // namespace fox::menu

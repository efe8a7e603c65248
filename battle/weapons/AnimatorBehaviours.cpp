/*
 * Runs the exit actions of an animator state in name order, as the map is sorted, logging a
 * standard exception and going on.
 */
#include "battle/weapons/AnimatorBehaviours.h"

#include <exception>

#include "core/logging/ConsoleLog.h"

namespace fox::battle::weapons {

void ActionBehaviour::OnStateExit() {
    // The copy keeps the loop valid when an action registers another.
    const auto actions = _ExitActions;
    for (const auto& [name, action] : actions) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            core::ConsoleLog::LogWarning("Got exception in " + name + " because of: " + e.what());
        }
    }
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::ActionBehaviour)
FOX_TYPE(fox::battle::weapons::PartReloadedBehaviour)
FOX_TYPE(fox::battle::weapons::PistolBehaviour)
FOX_TYPE(fox::battle::weapons::EquipUpWeaponActionBehaviour)

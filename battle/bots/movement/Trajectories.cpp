/*
 * Registers the shooting range's trajectory settings with the game container as a scene object on
 * Awake and unregisters them again in OnDestroy.
 */
#include "battle/bots/movement/Trajectories.h"

#include "core/di/GameContainer.h"
#include "core/scenes/SceneSceneObject.h"

namespace fox::battle {

void TrajectorySettings::Awake() {
    core::RegisterSceneObject<core::GameContainer>(this);
}

void TrajectorySettings::OnDestroy() {
    core::UnregisterSceneObject<core::GameContainer>(this);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::BotTrajectoryView)
FOX_TYPE(fox::battle::TrajectorySettings)
FOX_TYPE(fox::battle::WaypointView)

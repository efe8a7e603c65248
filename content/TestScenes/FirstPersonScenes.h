#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace fox::content {

// The developers' walk-through: the mouse-and-keyboard rig in a room of things to look at, hold,
// break and carry. Nothing in the game loads it.
inline constexpr const char* kFirstPersonRoomScene = "Scenes/TestScenes/FirstPersonRoom";

// The rig: the input reader, the yaw body "Player" (look, walk) with its pitch body, the head-bob
// and breathing nodes and the camera, and the interaction's controller, feedback and tooltip canvas.
void BuildFirstPersonRig();
// The room: a floor, a lever held for a second, a crate that breaks at a press, a ball to carry on
// a shelf and a plaque without a tooltip.
void BuildInteractionRoom();
void BuildFirstPersonRoomScene(engine::Scene scene);
// Adds the test scenes to the build list.
void RegisterTestScenes(engine::SceneSystem& scenes);

}  // namespace fox::content

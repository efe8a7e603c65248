#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers the battle's camera rigs ("Prefabs/Cameras/BattleCameraRigs"): the scene rig (its camera
// animator with the shot states and their "To…" triggers, the main camera with its virtual-camera
// brain and updater, the state-driven camera over one child camera view of each type, and the
// hands-and-weapon rig below the main camera) and the third-person rig.
void RegisterCameraPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content

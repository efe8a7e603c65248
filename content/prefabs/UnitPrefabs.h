#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers the templates a unit is built from: the unit root ("Prefabs/Unit/UnitRoot": root view,
// data container, speed source, character controller, third-person view with its animator, ragdoll
// bones with bullet catchers) and the first-person camera host ("Prefabs/FPS/CameraHost": the arms'
// and the camera's animators).
void RegisterUnitPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content

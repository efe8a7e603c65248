#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers the canvas that lives across scenes ("Prefabs/UI/Builds/GlobalCanvas"): its shared panel,
// the loading screen with its version and player id labels, the screen blocker and black screen, the
// notifiers and the panels its service never switches.
void RegisterGlobalPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content

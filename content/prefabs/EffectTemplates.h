#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// The effect templates built of the effect components (called by RegisterBattlePrefabs): the
// shotgun's pellet cone, a beam, a hit line, bullet and smoke trails, a sprite-sheet impact and a
// drifting smoke puff, each under "Prefabs/Effects" with its InitialCacheCount.
void RegisterEffectComponentTemplates(engine::ResourceStore& resources);

}  // namespace fox::content

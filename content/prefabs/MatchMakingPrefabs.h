#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers the matchmaking canvas ("Prefabs/UI/Builds/MatchMakingCanvas"): its four panels, the
// team widgets (the local player's first, then five places of the player's team and five of the
// other), the search counters, the map's plug, minimap, header and help, and three control-point
// labels on the minimap.
void RegisterMatchMakingPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content

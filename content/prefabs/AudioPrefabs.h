#pragma once

namespace fox::engine {
class ResourceStore;
}

namespace fox::content {

// Registers every effect template authored as a data asset under "Audio/" (at the asset's own path,
// where the audio libraries point) and the global audio objects "Prefabs/Audio/AudioSources": the
// application's listener and two music sources.
void RegisterAudioPrefabs(engine::ResourceStore& resources);

}  // namespace fox::content

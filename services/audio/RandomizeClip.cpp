/*
 * Finds the source once in Awake and swaps its clip on enabling; without a source or clips,
 * nothing changes.
 */
#include "services/audio/RandomizeClip.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

void RandomizeClip::Awake() {
    _AudioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void RandomizeClip::OnEnable() {
    engine::AudioSource* source = _AudioSource.get();
    if (!source || Clips.empty()) return;
    // Relies on the integer Range leaving out its upper bound: three clips give index 0, 1 or 2.
    source->clip = Clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Clips.size())))];
}

void RandomizeClip::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_AudioSource);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::RandomizeClip)

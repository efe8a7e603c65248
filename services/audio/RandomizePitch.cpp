/*
 * Sets a random pitch on the object's source on every enabling; the default range of 1 to 1 gives
 * a pitch of 1.
 */
#include "services/audio/RandomizePitch.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

void RandomizePitch::Awake() {
    _AudioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void RandomizePitch::OnEnable() {
    // Repeats Awake's lookup when the reference is empty, so a source added later is picked up.
    if (!_AudioSource.get()) _AudioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = _AudioSource.get())
        source->set_pitch(engine::Random::Range(PitchRange.x, PitchRange.y));
}

void RandomizePitch::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_AudioSource);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::RandomizePitch)

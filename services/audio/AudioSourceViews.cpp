/*
 * Hands the source references of the poolable view and the play component to an object remap; the
 * host view holds no reference and needs no override.
 */
#include "services/audio/AudioSourceViews.h"

#include "engine/scene/ObjectRemap.h"

namespace fox::services::audio {

void AudioSourcePoolableView::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_AudioSource);
}

void AudioSourcePlay::RemapReferences(const engine::ObjectRemap& remap) {
    remap(_AudioSource);
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioSourceHostView)
FOX_TYPE(fox::services::audio::AudioSourcePlay)
FOX_TYPE(fox::services::audio::AudioSourcePoolableView)

#pragma once

#include <string>

#include "core/ui/View.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "runtime/Event.h"

namespace fox::services::audio {

// An interface animation's sound events, raised with the view's own source.
class AnimatorEventSoundListenerView final : public core::View {
    FOX_CLASS(AnimatorEventSoundListenerView, "GamePlay.Audio.AnimatorEventSoundListenerView", core::View)
public:
    engine::Ref<engine::AudioSource> _AudioSource;
    rt::Event<const std::string&, engine::AudioSource*> PlaySoundEventActivated;

    // Called by the animation's events with the sound's id.
    void PlaySound(const std::string& soundId);

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::services::audio

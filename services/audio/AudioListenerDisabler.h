#pragma once

#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "services/audio/AudioSourcesHolder.h"

namespace fox::services::audio {

// Silences the global listener while its scene object lives (a scene with a listener of its own).
class AudioListenerDisabler final : public engine::MonoBehaviour {
    FOX_CLASS(AudioListenerDisabler, "FG.Core.Audio.AudioListenerDisabler", engine::MonoBehaviour)
public:
    std::shared_ptr<core::IDataProvider<AudioSourcesHolder>> _AudioSourcesHolder;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::AudioListener* Listener() const;
};

}  // namespace fox::services::audio

#pragma once

#include <memory>
#include <vector>

#include "core/data/IDataProvider.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::services::audio {

// The application's audio listener and music sources, loaded at start-up from
// "Prefabs/Audio/AudioSources"; provides itself.
class AudioSourcesHolder final : public engine::MonoBehaviour,
                                 public core::IDataProvider<AudioSourcesHolder> {
    FOX_CLASS(AudioSourcesHolder, "FG.Core.Audio.AudioSourcesHolder", engine::MonoBehaviour,
              core::IDataProvider<AudioSourcesHolder>)
public:
    static constexpr const char* PrefabPath = "Prefabs/Audio/AudioSources";

    engine::Ref<engine::AudioListener> _AudioListener;
    std::vector<engine::Ref<engine::AudioSource>> _MusicSource;

    engine::AudioListener* AudioListener() const { return _AudioListener.get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& MusicSource() const { return _MusicSource; }
    std::shared_ptr<AudioSourcesHolder> Data() const override;

    // The holder lives as long as the application.
    void Awake() override;

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::services::audio

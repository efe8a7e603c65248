/*
 * Registers the builder of the global audio object and then the effect templates. The builder puts
 * the listener on the root and each music source on a child of its own, and hands them all to the
 * holder on the same root.
 */
#include "content/prefabs/AudioPrefabs.h"

#include <string>

#include "content/prefabs/PrefabParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioEffectTemplate.h"
#include "services/audio/AudioSourcesHolder.h"

namespace fox::content {

namespace {

constexpr int kMusicSources = 2;

void BuildAudioSources(engine::GameObject& root) {
    auto* holder = root.AddComponent<services::audio::AudioSourcesHolder>();
    holder->_AudioListener = root.AddComponent<engine::AudioListener>();
    for (int i = 0; i < kMusicSources; ++i) {
        auto* source = prefabs::Child<engine::AudioSource>(root, "Music_" + std::to_string(i));
        // The source stays silent until it is told to play, and then repeats its clip until
        // stopped.
        source->playOnAwake = false;
        source->loop = true;
        holder->_MusicSource.emplace_back(source);
    }
}

}  // namespace

void RegisterAudioPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab(services::audio::AudioSourcesHolder::PrefabPath, BuildAudioSources);
    services::audio::AudioEffectTemplate::RegisterAll(resources);
}

}  // namespace fox::content

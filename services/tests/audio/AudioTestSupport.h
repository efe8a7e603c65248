/*
 * Gives the audio tests two fixtures, one with a bare engine and captured log, the other with the
 * whole audio service over the real content. The second builds on the first and loads in a fixed
 * order: content root, effect templates, libraries, settings, mixer, then the service that uses
 * the mixer.
 */
#pragma once

#include <memory>
#include <string>

#include "cmake/TestPaths.h"
#include "core/libraries/AudioLibraries.h"
#include "core/logging/EngineLogBridge.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "services/audio/AudioEffectTemplate.h"
#include "services/audio/AudioMixerService.h"
#include "services/audio/AudioService.h"
#include "services/audio/StandardAudioEffect.h"

namespace fox::services::audio::testing {

// An engine on a stepped clock whose system console (core::ConsoleLog) is captured too.
class AudioTest : public engine::testing::EngineTest {
protected:
    // The base has already built the engine when the bridge is made, and the destructor drops the
    // bridge while that engine still exists.
    AudioTest() : bridge_(std::make_unique<core::ScopedEngineLog>(engine())) {}
    ~AudioTest() override { bridge_.reset(); }

    // A standard effect on a new object playing a clip of `length` seconds.
    static StandardAudioEffect* MakeEffect(const std::string& name, float length,
                                           engine::Transform* parent = nullptr) {
        auto* go = parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
        auto* source = go->AddComponent<engine::AudioSource>();
        // Turned off so that a test decides when the sound starts.
        source->playOnAwake = false;
        source->clip = engine::AudioClip::Create(name + "_clip", length);
        return go->AddComponent<StandardAudioEffect>();
    }

private:
    std::unique_ptr<core::ScopedEngineLog> bridge_;
};

// The service over the real content: its libraries, effect templates and mixer.
class ContentAudioTest : public AudioTest {
protected:
    ContentAudioTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        AudioEffectTemplate::RegisterAll(engine().resources());
        // The library instance is shared by the whole process. It is reset here and again in the
        // destructor, so no test sees libraries loaded by another.
        core::AudioLibraries::ResetInstance();
        auto settings = std::make_shared<core::SettingsGameService>();
        settings->Load();
        mixer = std::make_shared<audio::AudioMixerService>(settings);
        mixer->Load();
        service = std::make_shared<AudioService>(bus, mixer);
        service->LoadService();
        step().Step();
    }
    ~ContentAudioTest() override { core::AudioLibraries::ResetInstance(); }

    AudioPool& Pool() { return *service->AudioPool(); }

    // Made by its initializer before the constructor body runs, which hands it to the service.
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<audio::AudioMixerService> mixer;
    std::shared_ptr<AudioService> service;
};

}  // namespace fox::services::audio::testing

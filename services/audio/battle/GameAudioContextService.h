#pragma once

#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/signals/BattleSignals.h"
#include "core/data/IDataProvider.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/AudioSettings.h"
#include "runtime/ScopedSubscription.h"
#include "services/audio/AudioEventController.h"
#include "services/audio/AudioMixerService.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioSourcesHolder.h"
#include "services/audio/battle/IAudioController.h"

namespace fox::services::audio {

// The battle's audio: every unit created in the match gets its audio controllers (preloading first)
// and the routes of its signals; the scene-wide controllers tick every frame; the shared event sounds
// are wired; the global listener is off for the match and the pool is emptied when it ends.
class GameAudioContextService final : public battle::GameContextService {
    FOX_CLASS(GameAudioContextService, "GameAudioContextService", battle::GameContextService)
    FOX_DEPENDENCIES(GameAudioContextService, FOX_DEPENDENCY(_AudioService),
                     FOX_DEPENDENCY(_AudioMixerService), FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_AudioSourceHolder))

public:
    GameAudioContextService() = default;

    void Load() override;
    void Unload() override;

    battle::DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;
    battle::DataControllersProcessor::Routes GetSubscriptions() override;
    // The scene-wide controllers, made anew on every call.
    std::vector<std::shared_ptr<IAudioController>> GetAudioControllers();

    void OnUnitDataCreated(const std::shared_ptr<battle::DataCreatedSignal>& signal);
    // One frame: the scene-wide controllers, then the units' (while the match link is up).
    void Update();

    const std::vector<std::shared_ptr<IAudioController>>& AudioControllers() const {
        return _AudioControllers;
    }

    std::shared_ptr<AudioService> _AudioService;
    std::shared_ptr<audio::AudioMixerService> _AudioMixerService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<core::IDataProvider<AudioSourcesHolder>> _AudioSourceHolder;

private:
    engine::AudioListener* GlobalListener() const;

    std::shared_ptr<AudioEventController> _AudioEventController;
    std::vector<std::shared_ptr<IAudioController>> _AudioControllers;
    std::shared_ptr<core::AudioSettings> _AudioSettings;
    rt::ScopedSubscription _Frame;
};

}  // namespace fox::services::audio

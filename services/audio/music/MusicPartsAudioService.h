#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/di/DependencyTable.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/MusicAudioSettings.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/audio/music/MusicAudioService.h"
#include "services/audio/music/MusicParts.h"

namespace fox::services::audio {

// What the music plays when: the scene rules as a scene starts loading, the part a signal names, the
// end of matchmaking once the match's start is known and the end of the game. A name the settings
// lack asks for nothing. Global.
class MusicPartsAudioService final : public rt::Object,
                                     public core::ILoadableService,
                                     public core::IUnloadableService {
    FOX_CLASS(MusicPartsAudioService, "FG.Core.Audio.MusicPartsAudioService", rt::Object,
              core::ILoadableService, core::IUnloadableService)
    FOX_DEPENDENCIES(MusicPartsAudioService, FOX_DEPENDENCY(_MusicAudioService), FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_SettingsGameService))
public:
    static constexpr const char* MatchmakingEnd = "MatchmakingEnd";
    static constexpr const char* EndGame = "EndGame";

    void LoadService() override { Load(); }
    void UnloadService() override { links_.Reset(); }
    void Load();

    const std::vector<std::shared_ptr<BaseMusicPart>>& MusicParts() const { return _MusicParts; }

    std::shared_ptr<MusicAudioService> _MusicAudioService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;

private:
    void OnStartLoadScene(const core::StartLoadSceneSignal& signal);
    void OnPlayMusicPart(const PlayMusicPartSignal& signal);
    void OnStartTimeDefined(const matchnet::StartTimeDefinedSignal& signal);
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);
    void Request(std::string_view name);

    std::vector<std::shared_ptr<BaseMusicPart>> _MusicParts;
    std::shared_ptr<core::MusicAudioSettings> _MusicAudioSettings;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::services::audio

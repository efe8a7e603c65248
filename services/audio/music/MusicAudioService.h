#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/contexts/IUnloadableService.h"
#include "core/data/IDataProvider.h"
#include "core/di/DependencyTable.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/settings/SettingsGameService.h"
#include "core/settings/records/MusicAudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "runtime/Object.h"
#include "services/audio/AudioSourcesHolder.h"

namespace fox::services::audio {

// Plays one music part at a time on the holder's music sources, taking them in turn: a requested part
// starts at the end of the playing part's current group of bars, while the old one fades out over
// half of its beat. Requests that come during a switch wait their turn. Global; main thread.
class MusicAudioService final : public rt::Object,
                                public core::ILoadableService,
                                public core::IUnloadableService {
    FOX_CLASS(MusicAudioService, "FG.Core.Audio.MusicAudioService", rt::Object, core::ILoadableService,
              core::IUnloadableService)
    FOX_DEPENDENCIES(MusicAudioService, FOX_DEPENDENCY(_SettingsGameService),
                     FOX_DEPENDENCY(_AudioSourceHolder), FOX_DEPENDENCY(_CoroutineExecutor))
public:
    ~MusicAudioService() override;

    void LoadService() override { Load(); }
    void UnloadService() override;
    // Reads the music settings and the holder's music sources.
    void Load();

    void AddToQueueMusicPart(const core::MusicPartData& part);

    // Seconds from `position` (into the part's clip) to the end of its current group of bars.
    static float DelayToGroupBoundary(const core::MusicPartData& part, float position);
    // Half a beat of the part.
    static float FadeTime(const core::MusicPartData& part);

    const std::optional<core::MusicPartData>& CurrentMusicPart() const { return _CurrentMusicPart; }
    std::size_t CurrentMusicSourceIndex() const { return _CurrentMusicSourceIndex; }
    bool TransitionInProgress() const { return _TransitionInProgress; }
    std::size_t QueuedParts() const { return _MusicPartsQueue.size(); }
    const std::shared_ptr<core::MusicAudioSettings>& MusicAudioSettings() const {
        return _MusicAudioSettings;
    }
    engine::AudioSource* Source(std::size_t index) const;

    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<core::IDataProvider<AudioSourcesHolder>> _AudioSourceHolder;
    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;

private:
    engine::AudioSource* CurrentSource() const { return Source(_CurrentMusicSourceIndex); }
    engine::AudioSource* NextSource() const { return Source(_CurrentMusicSourceIndex + 1); }
    void TryStartNextSwitch();
    engine::Coroutine Switch(core::MusicPartData part);
    static void PutPart(engine::AudioSource& source, const core::MusicPartData& part);

    std::vector<engine::Ref<engine::AudioSource>> _AudioSources;
    std::size_t _CurrentMusicSourceIndex = 0;
    std::optional<core::MusicPartData> _CurrentMusicPart;
    std::deque<core::MusicPartData> _MusicPartsQueue;
    bool _TransitionInProgress = false;
    std::shared_ptr<core::MusicAudioSettings> _MusicAudioSettings;
    engine::CoroutineHandle _Routine;
};

}  // namespace fox::services::audio

#pragma once

#include <memory>
#include <vector>

#include "battle/common/units/controllers/DataGroupController.h"
#include "core/settings/records/AudioSettings.h"
#include "services/audio/AudioPoolData.h"
#include "services/audio/battle/UnitAudioDataGroup.h"

namespace fox::services::audio {

class AudioService;

// The first of a unit's audio controllers: its construction puts into the pool every sound the unit's
// other controllers and the scene-wide ones will ask for. The local player's entries are stereo (heard
// from the inside), every other unit's mono (heard where it is); the shared entries gain one set per
// unit. Nothing is loaded during the match: a name not preloaded plays nothing.
class AudioUnitInitController final : public battle::DataGroupController<UnitAudioDataGroup> {
    FOX_CLASS(AudioUnitInitController, "GamePlay.Audio.AudioUnitInitController",
              battle::DataGroupController<UnitAudioDataGroup>)
public:
    static constexpr const char* AimLibrary = "Aim";

    AudioUnitInitController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                            std::shared_ptr<core::ILogger> logger, std::shared_ptr<AudioService> audioService,
                            std::shared_ptr<core::AudioSettings> audioSettings);

    // The lists, made anew on every call.
    std::vector<AudioPoolData> GetFpsAudio() const;
    std::vector<AudioPoolData> GetTpsAudio() const;
    static std::vector<AudioPoolData> GetAudio();

private:
    void AddWeaponTracks();

    std::shared_ptr<AudioService> _AudioService;
    std::shared_ptr<core::AudioSettings> _AudioSettings;
};

}  // namespace fox::services::audio

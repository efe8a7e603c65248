#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/AnimationCurve.h"

namespace fox::core {

// One part of the music: its clip, tempo, looping, the bars it waits for, and how it stops.
struct MusicPartData {
    std::string Name;
    std::int32_t Bpm = 0;
    bool Loop = false;
    std::int32_t QuadWaitCount = 1;
    AssetReference Clip;
    engine::AnimationCurve SmoothStopCurve;
    FOX_TUNING(MusicPartData, FOX_TUNING_FIELD(Name), FOX_TUNING_FIELD(Bpm), FOX_TUNING_FIELD(Loop),
               FOX_TUNING_FIELD(QuadWaitCount), FOX_TUNING_FIELD(Clip), FOX_TUNING_FIELD(SmoothStopCurve))
};

// The music's parts by name and how long a stop cuts.
class MusicAudioSettings final : public Settings {
    FOX_CLASS(MusicAudioSettings, "Settings.GamePlay.Audio.MusicAudioSettings", Settings)
public:
    float StopCutTime = 0.1f;
    std::vector<MusicPartData> MusicPartrs;
    FOX_TUNING(MusicAudioSettings, FOX_TUNING_FIELD(StopCutTime), FOX_TUNING_FIELD(MusicPartrs))
    // A part whose tempo or group of bars is below one could never be aligned to: it is dropped, with
    // an error naming it.
    void ReadJson(const nlohmann::json& data) override;

    // The first part of that name; none without one.
    const MusicPartData* GetDataBy(std::string_view name) const;
};

}  // namespace fox::core

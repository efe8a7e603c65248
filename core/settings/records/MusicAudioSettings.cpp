/*
 * Loads the music tuning and drops the parts whose numbers are unusable, then serves the remaining
 * parts by name.
 */
#include "core/settings/records/MusicAudioSettings.h"

#include <algorithm>
#include <string>

#include "core/logging/ConsoleLog.h"

namespace fox::core {

void MusicAudioSettings::ReadJson(const nlohmann::json& data) {
    ReadTuning(*this, data, TuningWhere(*this));
    std::erase_if(MusicPartrs, [this](const MusicPartData& part) {
        // Bpm defaults to 0, so a part that never gets one is refused even though its
        // QuadWaitCount defaults to 1.
        if (part.Bpm >= 1 && part.QuadWaitCount >= 1) return false;
        ConsoleLog::LogError(TuningWhere(*this) + ": music part \"" + part.Name + "\" refused: Bpm " +
                             std::to_string(part.Bpm) + " and QuadWaitCount " +
                             std::to_string(part.QuadWaitCount) + " must be at least 1");
        return true;
    });
}

// The pointer leads into MusicPartrs, so changing that vector can leave it dangling.
const MusicPartData* MusicAudioSettings::GetDataBy(std::string_view name) const {
    for (const MusicPartData& data : MusicPartrs)
        if (data.Name == name) return &data;
    return nullptr;
}

}  // namespace fox::core

FOX_TYPE(fox::core::MusicAudioSettings)

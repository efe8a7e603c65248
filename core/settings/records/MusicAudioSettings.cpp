#include "core/settings/records/MusicAudioSettings.h"

namespace fox::core {

const MusicPartData* MusicAudioSettings::GetDataBy(std::string_view name) const {
    for (const MusicPartData& data : MusicPartrs)
        if (data.Name == name) return &data;
    return nullptr;
}

}  // namespace fox::core

FOX_TYPE(fox::core::MusicAudioSettings)

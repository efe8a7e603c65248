#pragma once

#include <cstdint>
#include <string>

namespace fox::services::audio {

// What to put into a pool: Count instances of a track, stereo or mono.
struct AudioPoolData {
    std::string TrackName;
    std::int32_t Count = 0;
    bool IsStereo = false;

    AudioPoolData() = default;
    AudioPoolData(std::string trackName, std::int32_t count, bool isStereo)
        : TrackName(std::move(trackName)), Count(count), IsStereo(isStereo) {}
};

}  // namespace fox::services::audio

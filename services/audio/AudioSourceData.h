#pragma once

namespace fox::services::audio {

// Options of one play: the source's volume is its authored volume times VolumeRatio for that play.
struct AudioSourceData {
    float VolumeRatio = 1.0f;
};

}  // namespace fox::services::audio

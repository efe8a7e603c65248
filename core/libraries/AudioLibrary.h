#pragma once

#include <cstdint>
#include <string>

#include "core/libraries/BaseLibrary.h"
#include "runtime/Json.h"

namespace fox::core {

enum class AudioTrackType : std::int32_t { Mono = 0, Stereo = 1 };

// One variant of a sound: the resource path of its sound effect template (empty: none).
struct AudioData {
    core::AudioTrackType AudioTrackType = core::AudioTrackType::Mono;
    std::string Audio;

    static AudioData FromJson(const nlohmann::json& j) {
        return {static_cast<core::AudioTrackType>(j.value("AudioTrackType", 0)),
                j.value("Audio", std::string())};
    }
};

using AudioLibraryContainer = BaseLibraryContainer<AudioData>;

class BaseAudioLibrary : public BaseLibraryOf<AudioData> {
public:
    std::string Path() const override { return "Resources/Libraries/Audio"; }
};

class AudioLibrary final : public BaseAudioLibrary {
    FOX_CLASS(AudioLibrary, "AudioLibrary", BaseLibrary)
};

}  // namespace fox::core

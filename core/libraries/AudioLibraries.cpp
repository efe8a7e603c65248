#include "core/libraries/AudioLibraries.h"

namespace fox::core {

AudioLibrary* AudioLibraries::LoadLibraryBySoundsName(std::string_view soundsName) {
    for (const LibraryMeta& meta : LibraryMetas()) {
        if (meta.Name != soundsName) continue;
        if (meta.Name.empty()) return nullptr;
        return LoadLibrary(meta.Name);
    }
    return nullptr;
}

std::string AudioLibraries::GetAudio(std::string_view id, AudioTrackType type) {
    AudioLibrary* library = LoadLibraryBy(id);
    if (!library) return {};
    // A meta and its library are authored together: an id the library lacks is a content fault.
    const auto& variants = library->CachedContainers().at(std::string(id));
    for (const AudioData& data : variants) {
        if (data.AudioTrackType == type) {
            if (!data.Audio.empty()) return data.Audio;
            break;
        }
    }
    for (const AudioData& data : variants) {
        if (data.AudioTrackType == AudioTrackType::Stereo) return data.Audio;
    }
    return {};
}

}  // namespace fox::core

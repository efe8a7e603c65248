#pragma once

#include <string>
#include <string_view>

#include "core/libraries/AudioLibrary.h"
#include "core/libraries/BaseLibraries.h"

namespace fox::core {

class AudioLibraries final : public BaseLibraries<AudioLibrary, AudioLibraries> {
public:
    std::string Path() const override { return "Libraries/Audio"; }

    using BaseLibraries::LoadLibraryBy;
    // The sound library an item definition names (its `SoundsName`); none, silently, when no meta
    // has that name or the name is empty.
    template <class TNameDef>
    requires requires(const TNameDef& def) { def.SoundsName; }
    AudioLibrary* LoadLibraryBy(const TNameDef& def) {
        if (!def.SoundsName) return nullptr;
        return LoadLibraryBySoundsName(*def.SoundsName);
    }
    AudioLibrary* LoadLibraryBySoundsName(std::string_view soundsName);

    // The template path of the track in the wanted variant, else of its first stereo variant.
    std::string GetAudio(std::string_view id, AudioTrackType type);

private:
    friend class BaseLibraries<AudioLibrary, AudioLibraries>;
    AudioLibraries() = default;
};

}  // namespace fox::core

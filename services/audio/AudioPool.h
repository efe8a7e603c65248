#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "services/audio/AudioEffect.h"
#include "services/audio/AudioPoolData.h"

namespace fox::services::audio {

class AudioService;

// Effect instances by pool id (a unit id, or -1 for the shared list), stereo and mono apart. The
// pool object owns them: they are its children while idle.
class AudioPool final : public engine::MonoBehaviour {
    FOX_CLASS(AudioPool, "FG.Core.Audio.AudioPool", engine::MonoBehaviour)
public:
    static constexpr std::int32_t SharedId = -1;

    void Init(AudioService* service) { _AudioService = service; }
    AudioService* Service() const { return _AudioService; }

    void AddTracks(const AudioPoolData& data) { AddTracks(SharedId, data); }
    void AddTracks(std::int32_t id, const AudioPoolData& data);
    // The unit's first instance of the track; a warning when the unit has no list.
    AudioEffect* GetTrack(std::int32_t id, std::string_view trackName, bool isStereo);
    // The shared list's last live instance of the track.
    AudioEffect* GetTrack(std::string_view trackName, bool isStereo);
    void Clear();

    // Instances of the id's list, in the order added.
    std::vector<AudioEffect*> Instances(std::int32_t id, bool isStereo) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct PoolList {
        std::vector<engine::Ref<AudioEffect>> instances;
        // Track name -> positions in `instances`, so a play finds its instance without a walk.
        std::unordered_map<std::string, std::vector<std::size_t>, NameHash, std::equal_to<>> byName;
    };
    using PoolMap = std::unordered_map<std::int32_t, PoolList>;

    PoolMap& PoolOf(bool isStereo) { return isStereo ? _IdPoolStereo : _IdPoolMono; }
    void AddInstance(std::int32_t id, const std::string& trackName, bool isStereo);

    PoolMap _IdPoolStereo;
    PoolMap _IdPoolMono;
    AudioService* _AudioService = nullptr;
};

}  // namespace fox::services::audio

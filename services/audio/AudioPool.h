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
    using PoolMap = std::unordered_map<std::int32_t, std::vector<engine::Ref<AudioEffect>>>;
    // (pool id, track name) -> the track's instances in the order added, so that a play finds its
    // instance with one lookup rather than a walk of the id's list.
    struct TrackKey {
        std::int32_t id;
        std::string name;
    };
    struct TrackKeyView {
        std::int32_t id;
        std::string_view name;
    };
    struct TrackKeyHash {
        using is_transparent = void;
        std::size_t operator()(const TrackKeyView& k) const {
            return std::hash<std::string_view>{}(k.name) ^
                   (static_cast<std::size_t>(k.id) * 0x9E3779B97F4A7C15ull);
        }
        std::size_t operator()(const TrackKey& k) const { return (*this)(TrackKeyView{k.id, k.name}); }
    };
    struct TrackKeyEqual {
        using is_transparent = void;
        static TrackKeyView View(const TrackKey& k) { return {k.id, k.name}; }
        static TrackKeyView View(const TrackKeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const TrackKeyView x = View(a), y = View(b);
            return x.id == y.id && x.name == y.name;
        }
    };
    using TrackIndex =
        std::unordered_map<TrackKey, std::vector<engine::Ref<AudioEffect>>, TrackKeyHash, TrackKeyEqual>;

    PoolMap& PoolOf(bool isStereo) { return isStereo ? _IdPoolStereo : _IdPoolMono; }
    TrackIndex& IndexOf(bool isStereo) { return isStereo ? _StereoTracks : _MonoTracks; }
    void AddInstance(std::int32_t id, const std::string& trackName, bool isStereo);

    PoolMap _IdPoolStereo;
    PoolMap _IdPoolMono;
    TrackIndex _StereoTracks;
    TrackIndex _MonoTracks;
    AudioService* _AudioService = nullptr;
};

}  // namespace fox::services::audio

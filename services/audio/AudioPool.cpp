/*
 * Creates effect instances from the service's templates and finds them again by pool id and track
 * name. Each instance is entered twice: in its id's list, which Clear and Instances walk, and in
 * the track index, which both GetTrack lookups use. The service has to be set through Init before
 * tracks are added, because it supplies the templates and subscribes to each new instance.
 */
#include "services/audio/AudioPool.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/Format.h"
#include "services/audio/AudioService.h"

namespace fox::services::audio {

void AudioPool::AddTracks(std::int32_t id, const AudioPoolData& data) {
    // A Count of zero or less adds nothing.
    for (std::int32_t i = 0; i < data.Count; ++i) AddInstance(id, data.TrackName, data.IsStereo);
}

void AudioPool::AddInstance(std::int32_t id, const std::string& trackName, bool isStereo) {
    if (!_AudioService) return;
    AudioEffect* track = _AudioService->GetTrack(trackName, isStereo);
    // The service has already logged the missing template, so the instance is just left out.
    if (!track) return;
    auto* instance = engine::Object::Instantiate(track, transform());
    instance->gameObject()->set_name(trackName);
    _AudioService->Adopt(*this, *instance);
    // Both containers must be filled together: an instance missing from the index can't be played,
    // and one missing from the list is not destroyed by Clear.
    PoolOf(isStereo)[id].emplace_back(instance);
    IndexOf(isStereo)[TrackKey{id, trackName}].emplace_back(instance);
}

AudioEffect* AudioPool::GetTrack(std::int32_t id, std::string_view trackName, bool isStereo) {
    TrackIndex& index = IndexOf(isStereo);
    auto named = index.find(TrackKeyView{id, trackName});
    // The front exists because an index entry is only made when an instance is put into it.
    if (named != index.end()) return named->second.front().get();
    // The warning is for an id without a list of this kind; an id that has one but lacks the track
    // gets null silently.
    if (PoolOf(isStereo).find(id) == PoolOf(isStereo).end()) {
        core::ConsoleLog::LogWarning(
            rt::Format("Can't find {0} pool for id: {1}", isStereo ? "stereo" : "mono", id));
    }
    return nullptr;
}

AudioEffect* AudioPool::GetTrack(std::string_view trackName, bool isStereo) {
    TrackIndex& index = IndexOf(isStereo);
    auto named = index.find(TrackKeyView{SharedId, trackName});
    if (named == index.end()) return nullptr;
    // The most recently added instance that is still there.
    for (auto at = named->second.rbegin(); at != named->second.rend(); ++at) {
        if (AudioEffect* instance = at->get()) return instance;
    }
    return nullptr;
}

void AudioPool::Clear() {
    for (PoolMap* pool : {&_IdPoolStereo, &_IdPoolMono}) {
        for (auto& [id, list] : *pool) {
            for (auto& instance : list) {
                // Destroys the whole game object, even if the instance is playing under another
                // parent at the moment. References that are already dead are skipped.
                if (AudioEffect* effect = instance.get()) engine::Object::Destroy(effect->gameObject());
            }
        }
        pool->clear();
    }
    // The index refers to the instances just destroyed, so it has to be emptied along with the
    // lists.
    _StereoTracks.clear();
    _MonoTracks.clear();
}

std::vector<AudioEffect*> AudioPool::Instances(std::int32_t id, bool isStereo) const {
    std::vector<AudioEffect*> out;
    const PoolMap& pool = isStereo ? _IdPoolStereo : _IdPoolMono;
    auto it = pool.find(id);
    if (it == pool.end()) return out;
    // Destroyed instances are kept as null entries, so callers must check each pointer.
    for (const auto& instance : it->second) out.push_back(instance.get());
    return out;
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioPool)

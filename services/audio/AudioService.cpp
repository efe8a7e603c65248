/*
 * Turns a track name into a playing instance. The public play methods choose the pool list and the
 * position, then hand over to Play, which places the instance, starts it, routes it and records
 * it. When an instance finishes, the subscription made in Adopt leads to OnTrackFinished, which
 * takes it off the records and puts it back under the pool object. Each tracked instance stores
 * its own index in the playing list, and code that moves entries must keep the two in step.
 * LoadService has to run first, since without a pool the play methods return null.
 */
#include "services/audio/AudioService.h"

#include <algorithm>

#include "core/libraries/AudioLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioSnapshots.h"

namespace fox::services::audio {

AudioService::AudioService(std::shared_ptr<core::SignalBus> signalBus,
                           std::shared_ptr<audio::AudioMixerService> mixer)
    : _SignalBus(std::move(signalBus)), _AudioMixerService(std::move(mixer)) {}

AudioService::~AudioService() {
    // The pool objects may outlive the service; their instances then report to nobody.
    for (auto* pool : {_AudioPool.get(), _GlobalAudioPool.get()}) {
        // Only a link that still points to this service is cut; a pool handed to another service
        // keeps its own.
        if (pool && pool->Service() == this) pool->Init(nullptr);
    }
}

void AudioService::LoadService() {
    const std::string name(rt::TypeOf<audio::AudioPool>().Name());
    auto* playback = engine::GameObject::Create(name);
    auto* global = engine::GameObject::Create(name + "_Global");
    engine::Object::DontDestroyOnLoad(playback);
    engine::Object::DontDestroyOnLoad(global);
    _AudioPool = playback->AddComponent<audio::AudioPool>();
    _GlobalAudioPool = global->AddComponent<audio::AudioPool>();
    // Both pools need their service before any track is added, because a pool without one adds
    // nothing.
    _AudioPool->Init(this);
    _GlobalAudioPool->Init(this);
    // Room for 64 playing tracks up front, so ordinary play doesn't reallocate the list.
    _AllPlayingTracks.reserve(64);
    _GlobalAudioPool->AddTracks(AudioPoolData(ErrorTrack, 1, true));
}

AudioEffect* AudioService::GetTrack(std::string_view trackName, bool isStereo) {
    const std::string path = core::AudioLibraries::Instance().GetAudio(
        trackName, isStereo ? core::AudioTrackType::Stereo : core::AudioTrackType::Mono);
    // An unknown name and a path that loads nothing end in the same error and a null result.
    AudioEffect* track = path.empty() ? nullptr : engine::Resources::Load<AudioEffect>(path);
    if (!track) core::ConsoleLog::LogError("there is no " + std::string(trackName) + " track");
    return track;
}

void AudioService::Adopt(audio::AudioPool& pool, AudioEffect& instance) {
    // One lasting subscription per instance: a play subscribes nothing, so it allocates nothing. The
    // handler ignores a stop of an instance that the service is not tracking, as an unsubscribed one would.
    instance.OnFinishedPlaying.Add([pool = engine::Ref<audio::AudioPool>(&pool)](AudioEffect* effect) {
        audio::AudioPool* owner = pool.get();
        if (owner && owner->Service()) owner->Service()->OnTrackFinished(effect);
    });
}

bool AudioService::IsIdentityRoot(const engine::Transform* t) {
    // Under such a parent local and world positions are equal. A null parent gives false, which
    // sends Play to the general world position path.
    return t && !t->parent() && t->localPosition() == engine::Vector3() &&
           t->localRotation() == engine::Quaternion::identity && t->localScale() == engine::Vector3(1, 1, 1);
}

bool AudioService::IsOrigin(const engine::Vector3& position) {
    // Compares the squared length, so the limit is a distance of 0.00001: x = 0.000001 gives 1e-12
    // and counts as the origin, x = 0.0001 gives 1e-8 and does not.
    return position.x * position.x + position.y * position.y + position.z * position.z < 1e-10f;
}

AudioEffect* AudioService::PlaySound2D(std::string_view trackName, const AudioSourceData* data) {
    audio::AudioPool* pool = _AudioPool.get();
    return pool ? Play(pool->GetTrack(trackName, true), engine::Vector3(), nullptr, data) : nullptr;
}

AudioEffect* AudioService::PlaySound2D(std::int32_t unitId, std::string_view trackName,
                                       const AudioSourceData* data) {
    audio::AudioPool* pool = _AudioPool.get();
    return pool ? Play(pool->GetTrack(unitId, trackName, true), engine::Vector3(), nullptr, data) : nullptr;
}

AudioEffect* AudioService::PlaySound3D(std::string_view trackName, const engine::Vector3& position,
                                       const AudioSourceData* data) {
    audio::AudioPool* pool = _AudioPool.get();
    // A position at the origin selects the stereo entry, any other the mono one, so a track played
    // both ways needs instances of both kinds in the pool.
    return pool ? Play(pool->GetTrack(trackName, IsOrigin(position)), position, nullptr, data) : nullptr;
}

AudioEffect* AudioService::PlayMonoSound(std::string_view trackName, const engine::Vector3& position,
                                         const AudioSourceData* data) {
    audio::AudioPool* pool = _AudioPool.get();
    return pool ? Play(pool->GetTrack(trackName, false), position, nullptr, data) : nullptr;
}

AudioEffect* AudioService::PlaySound3D(std::int32_t unitId, std::string_view trackName,
                                       const engine::Vector3& position, const AudioSourceData* data) {
    audio::AudioPool* pool = _AudioPool.get();
    return pool ? Play(pool->GetTrack(unitId, trackName, IsOrigin(position)), position, nullptr, data)
                : nullptr;
}

AudioEffect* AudioService::PlaySound3D(std::int32_t unitId, std::string_view trackName,
                                       engine::Transform* parent, const AudioSourceData* data) {
    audio::AudioPool* pool = _AudioPool.get();
    // The zero vector is local to the parent, so the sound sits on it and moves with it. With a
    // null parent it means the world origin instead.
    return pool ? Play(pool->GetTrack(unitId, trackName, false), engine::Vector3(), parent, data) : nullptr;
}

AudioEffect* AudioService::Play(AudioEffect* instance, const engine::Vector3& position,
                                engine::Transform* parent, const AudioSourceData* data) {
    if (!instance) return nullptr;
    engine::Transform* t = instance->transform();
    if (parent) {
        // The local values are kept on reparenting, and the position is then set relative to the
        // new parent.
        t->SetParent(parent, false);
        t->set_localPosition(position);
    } else if (IsIdentityRoot(t->parent())) {
        // An idle instance under the pool object at the origin: its world position is its local one.
        t->set_localPosition(position);
    } else {
        t->set_position(position);
    }
    instance->Play(data);
    if (_AudioMixerService) _AudioMixerService->SetGroup(instance->AudioSource(), instance->AudioGroupName());
    const std::string& context = instance->Context();
    if (!context.empty()) {
        auto last = _LastPlayingTrack.find(context);
        if (last == _LastPlayingTrack.end()) {
            _LastPlayingTrack.emplace(context, engine::Ref<AudioEffect>(instance));
        } else {
            AudioEffect* previous = last->second.get();
            // Replaying the same instance must not stop it. Stopping the previous one can come
            // back through OnTrackFinished, which only nulls the map entry and never erases it, so
            // the iterator stays valid for the assignment below.
            if (previous && previous != instance && !previous->Uninterrupted()) previous->Stop();
            last->second = instance;
        }
    }
    // A slot of zero or more means the instance is already listed, so a replay doesn't add it
    // twice.
    if (instance->_PlayingSlot < 0) {
        // Instances destroyed while playing never reported their finish: drop them before the list grows.
        if (_AllPlayingTracks.size() == _AllPlayingTracks.capacity()) CompactPlayingTracks();
        instance->_PlayingSlot = static_cast<int>(_AllPlayingTracks.size());
        _AllPlayingTracks.emplace_back(instance);
    }
    return instance;
}

void AudioService::OnTrackFinished(AudioEffect* instance) {
    const int slot = instance->_PlayingSlot;
    // Leaves early for an instance that is not tracked, or whose slot now holds something else.
    if (slot < 0 || slot >= static_cast<int>(_AllPlayingTracks.size()) ||
        _AllPlayingTracks[static_cast<std::size_t>(slot)].get() != instance)
        return;
    // The last entry takes the finished one's place.
    instance->_PlayingSlot = -1;
    // With A, B, C, D listed and B finishing, D moves to slot 1 and the list becomes A, D, C.
    // Removal takes constant time but doesn't keep the order. The last entry needs no move.
    if (static_cast<std::size_t>(slot) + 1 != _AllPlayingTracks.size()) {
        _AllPlayingTracks[static_cast<std::size_t>(slot)] = _AllPlayingTracks.back();
        if (AudioEffect* moved = _AllPlayingTracks[static_cast<std::size_t>(slot)].get())
            moved->_PlayingSlot = slot;
    }
    _AllPlayingTracks.pop_back();
    if (!instance->Context().empty()) {
        auto last = _LastPlayingTrack.find(instance->Context());
        // The entry is cleared only if this instance is still the context's latest; a newer sound
        // keeps its place. The key stays for the next play.
        if (last != _LastPlayingTrack.end() && last->second.get() == instance) last->second = nullptr;
    }
    // Returns the instance to the pool object at its present world position, so it no longer
    // depends on the parent it was played under.
    if (audio::AudioPool* pool = _AudioPool.get()) instance->transform()->SetParent(pool->transform(), true);
}

AudioEffect* AudioService::LastPlayingTrack(std::string_view context) const {
    auto last = _LastPlayingTrack.find(context);
    // Null covers both a context never played and one whose last sound has finished or been
    // destroyed.
    return last == _LastPlayingTrack.end() ? nullptr : last->second.get();
}

void AudioService::StopLastTrack(std::string_view context) {
    if (AudioEffect* last = LastPlayingTrack(context)) last->Stop();
}

void AudioService::StopAllTracks() {
    // Works on a copy, because a stop that reports its finish removes and reorders entries of the
    // real list.
    const std::vector<engine::Ref<AudioEffect>> playing = _AllPlayingTracks;
    for (const auto& track : playing) {
        if (AudioEffect* effect = track.get()) effect->Stop();
    }
    // Entries still listed after the stops get their slot reset; otherwise the next Play would
    // take them for listed and leave them out.
    for (const auto& track : _AllPlayingTracks) {
        if (AudioEffect* effect = track.get()) effect->_PlayingSlot = -1;
    }
    _AllPlayingTracks.clear();
}

void AudioService::CompactPlayingTracks() {
    std::erase_if(_AllPlayingTracks, [](const engine::Ref<AudioEffect>& e) { return !e.get(); });
    // Erasing shifts the later entries down, so every slot is numbered anew. The pointers are live
    // here, as the dead ones have just been removed.
    for (std::size_t i = 0; i < _AllPlayingTracks.size(); ++i)
        _AllPlayingTracks[i]->_PlayingSlot = static_cast<int>(i);
}

std::vector<AudioEffect*> AudioService::AllPlayingTracks() const {
    std::vector<AudioEffect*> live;
    for (const auto& track : _AllPlayingTracks) {
        if (AudioEffect* effect = track.get()) live.push_back(effect);
    }
    return live;
}

void AudioService::ResetMusicVolumeMultiplier() {
    _MusicVolumeMultiplier = 1.0f;
    // Listeners are told the new value through the signal; without a bus only the stored
    // multiplier changes.
    if (_SignalBus) _SignalBus->FireSignal(VolumeChangedSignal{AudioGroup::Music, 1.0f});
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioService)

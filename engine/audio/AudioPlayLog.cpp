#include "engine/audio/AudioPlayLog.h"

#include <cstdio>
#include <map>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

namespace {

// Never destroyed: an engine held by a static (a benchmark's rig) quits after the statics of this
// file are gone, and its quitting hook still looks its log up here.
std::map<Engine*, std::unique_ptr<AudioPlayLog>>& PlayLogsByEngine() {
    static auto* logs = new std::map<Engine*, std::unique_ptr<AudioPlayLog>>();
    return *logs;
}

// The last engine asked for and its log: every play asks, nearly always of the same engine.
struct PlayLogOfLastEngine {
    Engine* engine = nullptr;
    AudioPlayLog* log = nullptr;
};
PlayLogOfLastEngine g_play_log_of_last_engine;

}  // namespace

AudioPlayLog& AudioPlayLog::Of(Engine& engine) {
    if (g_play_log_of_last_engine.engine == &engine) return *g_play_log_of_last_engine.log;
    auto& logs = PlayLogsByEngine();
    auto it = logs.find(&engine);
    if (it != logs.end()) {
        g_play_log_of_last_engine = {&engine, it->second.get()};
        return *it->second;
    }
    auto& log = logs[&engine];
    log = std::make_unique<AudioPlayLog>();
    log->ring_.reserve(kCapacity);
    log->pending_.reserve(kPendingLimit);
    AudioPlayLog* self = log.get();
    log->flush_ = engine.AddLoopHook(PlayerLoopPoint::PostLateUpdate, [self] { self->Flush(); });
    // A later engine at the same address starts with an empty log.
    engine.quitting.Add([engine = &engine] {
        auto found = PlayLogsByEngine().find(engine);
        if (found == PlayLogsByEngine().end()) return;
        found->second->Flush();
        engine->RemoveLoopHook(found->second->flush_);
        if (g_play_log_of_last_engine.engine == engine) g_play_log_of_last_engine = {};
        PlayLogsByEngine().erase(found);
    });
    return *log;
}

void AudioPlayLog::Add(const AudioSource& source, double time, bool is3D, const Vector3& position) {
    Play play{Ref<AudioSource>(const_cast<AudioSource*>(&source)), time, is3D, position};
    if (!writer_) return Keep(std::move(play));
    // Plays outside the frame loop (or very many in one frame) are written early rather than kept.
    if (pending_.size() >= kPendingLimit) Flush();
    pending_.push_back(std::move(play));
}

void AudioPlayLog::Keep(Play play) {
    // Moved in: a play costs one count on the source's anchor, not a copy's two.
    if (ring_.size() < kCapacity) {
        ring_.push_back(std::move(play));
    } else {
        ring_[next_] = std::move(play);
    }
    next_ = (next_ + 1) % kCapacity;
    ++total_;
}

AudioPlayLog::Entry AudioPlayLog::Read(const Play& play) {
    Entry entry;
    const AudioSource* source = play.source.get();
    const GameObject* go = source ? source->gameObject() : nullptr;
    const AudioClip* clip = source ? source->clip.get() : nullptr;
    entry.time = play.time;
    if (go) entry.source = go->name();
    if (clip) entry.clip = clip->name();
    if (source && source->outputAudioMixerGroup) entry.group = source->outputAudioMixerGroup->name();
    entry.is3D = play.is3D;
    entry.position = play.position;
    return entry;
}

void AudioPlayLog::Flush() {
    for (const Play& play : pending_) {
        Keep(play);
        if (writer_) writer_(Read(play));
    }
    pending_.clear();
}

std::vector<AudioPlayLog::Entry> AudioPlayLog::Entries() {
    Flush();
    std::vector<Entry> out;
    out.reserve(ring_.size());
    const std::size_t start = ring_.size() < kCapacity ? 0 : next_;
    for (std::size_t i = 0; i < ring_.size(); ++i) out.push_back(Read(ring_[(start + i) % ring_.size()]));
    return out;
}

void AudioPlayLog::Clear() {
    pending_.clear();
    ring_.clear();
    next_ = 0;
    total_ = 0;
}

std::string AudioPlayLog::FormatLine(const Entry& entry) {
    char head[64];
    std::snprintf(head, sizeof head, "%.3f ", entry.time);
    std::string line = head + entry.source + " " + (entry.clip.empty() ? "-" : entry.clip) + " " +
                       (entry.group.empty() ? "-" : entry.group);
    if (!entry.is3D) return line + " 2D";
    char pos[96];
    std::snprintf(pos, sizeof pos, " 3D %.3f %.3f %.3f", entry.position.x, entry.position.y,
                  entry.position.z);
    return line + pos;
}

}  // namespace fox::engine

/*
 * Keeps a mixer's groups, exposed parameters and snapshots, and works out a parameter's value when
 * it is read. ReadJson feeds the same Add methods that code can call. GetFloat returns the
 * override left by SetFloat if there is one, else blends two snapshots looked up by name, weighted
 * by the engine time since TransitionToSnapshot. Nothing advances per frame, so a transition needs
 * no update call.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "runtime/Json.h"

namespace fox::engine {

AudioMixerGroup::AudioMixerGroup(std::string path, const AudioMixer* mixer)
    : path_(std::move(path)), mixer_(mixer) {
    // "Master/SFX" gives "SFX"; a path without a slash is its own name, and one ending in a slash
    // gives an empty name.
    const auto slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

// Reading again appends groups and snapshots, while an exposed name already present takes the new
// default.
void AudioMixer::ReadJson(const nlohmann::json& data) {
    if (auto it = data.find("Groups"); it != data.end() && it->is_array()) {
        for (const auto& path : *it) {
            if (path.is_string()) AddGroup(path.get<std::string>());
        }
    }
    if (auto it = data.find("Exposed"); it != data.end() && it->is_object()) {
        for (const auto& [name, value] : it->items()) {
            if (value.is_number()) AddExposedParameter(name, value.get<float>());
        }
    }
    if (auto it = data.find("Snapshots"); it != data.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            AudioMixerSnapshot snapshot{entry.value("Name", std::string()), {}};
            if (auto values = entry.find("Values"); values != entry.end() && values->is_object()) {
                for (const auto& [name, value] : values->items()) {
                    if (value.is_number()) snapshot.values[name] = value.get<float>();
                }
            }
            AddSnapshot(std::move(snapshot));
        }
    }
}

AudioMixerGroup& AudioMixer::AddGroup(std::string path) {
    groups_.push_back(std::make_shared<AudioMixerGroup>(std::move(path), this));
    return *groups_.back();
}

void AudioMixer::AddExposedParameter(std::string name, float defaultValue) {
    exposed_[std::move(name)] = defaultValue;
}

void AudioMixer::AddSnapshot(AudioMixerSnapshot snapshot) {
    snapshots_.push_back(std::move(snapshot));
    // The first snapshot becomes both ends of the blend, so it applies before any transition;
    // later ones leave the ends alone.
    if (snapshots_.size() == 1) from_ = to_ = snapshots_.front().name;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& group : groups_) {
        if (group->path().find(subPath) != std::string::npos) out.push_back(group);
    }
    return out;
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& snapshot : snapshots_) {
        if (snapshot.name == name) return &snapshot;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    // Keeps overrides_ free of names that exposed_ lacks.
    if (exposed_.find(name) == exposed_.end()) return false;
    // Found in place when set before: the name is made into a key only once, and callers set theirs
    // every frame.
    if (auto it = overrides_.find(name); it != overrides_.end()) {
        it->second = value;
    } else {
        overrides_.emplace(std::string(name), value);
    }
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto it = overrides_.find(name);
    // False means no override was set, even when the parameter is exposed.
    if (it == overrides_.end()) return false;
    overrides_.erase(it);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto exposed = exposed_.find(name);
    if (exposed == exposed_.end()) return false;
    if (auto it = overrides_.find(name); it != overrides_.end()) {
        value = it->second;
        return true;
    }
    // A snapshot that is not found or does not list the parameter contributes the exposed default.
    auto valueIn = [&](std::string_view snapshotName) {
        const AudioMixerSnapshot* snapshot = FindSnapshot(snapshotName);
        if (!snapshot) return exposed->second;
        auto v = snapshot->values.find(name);
        return v == snapshot->values.end() ? exposed->second : v->second;
    };
    const float w = SnapshotWeight();
    // With -80 in from_, 0 in to_ and a weight of 0.25 this gives -60.
    value = valueIn(from_) * (1.0f - w) + valueIn(to_) * w;
    return true;
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    // Moving on from the middle of a transition starts from the snapshot that weighs more.
    from_ = SnapshotWeight() >= 0.5f ? to_ : from_;
    // Set only after from_ is chosen, because that choice reads the old to_, start and duration:
    // 0.5 s into a 2 s move the weight is 0.25, so from_ stays.
    to_ = snapshot.name;
    transition_start_ = Now();
    transition_seconds_ = std::max(0.0f, seconds);
}

const std::string& AudioMixer::currentSnapshot() const {
    return to_;
}

float AudioMixer::SnapshotWeight() const {
    // Covers instant transitions and the time before the first one, and keeps zero out of the
    // division below.
    if (transition_seconds_ <= 0.0f) return 1.0f;
    const double t = (Now() - transition_start_) / static_cast<double>(transition_seconds_);
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

double AudioMixer::Now() const {
    Engine* engine = Engine::Current();
    return engine ? engine->time().time() : 0.0;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::AudioMixer)

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ScriptableObject.h"

namespace fox::engine {

class AudioMixer;

// One bus of a mixer; sources route into it. Its path names it under the root ("Master/SFX").
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, const AudioMixer* mixer);
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const AudioMixer* audioMixer() const { return mixer_; }

private:
    std::string path_;
    std::string name_;
    const AudioMixer* mixer_;
};

// A stored set of exposed-parameter values that the mixer can move to over time.
struct AudioMixerSnapshot {
    std::string name;
    std::map<std::string, float, std::less<>> values;
};

// A mixer as state on the game clock: its groups, its exposed float parameters and the snapshot it
// is moving to. It starts fully at its first snapshot. A parameter set by SetFloat keeps that value
// until ClearFloat; otherwise it reads as the blend of the snapshots' values at the current weight.
class AudioMixer final : public ScriptableObject {
    FOX_CLASS(AudioMixer, "Engine.AudioMixer", ScriptableObject)
public:
    void ReadJson(const nlohmann::json& data) override;

    // Adds a group by its path; its name is the last segment.
    AudioMixerGroup& AddGroup(std::string path);
    void AddExposedParameter(std::string name, float defaultValue);
    void AddSnapshot(AudioMixerSnapshot snapshot);

    // Every group whose path contains the text (the empty text matches all), in authored order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    const AudioMixerSnapshot* FindSnapshot(std::string_view name) const;

    // False when no exposed parameter has the name.
    bool SetFloat(std::string_view name, float value);
    bool ClearFloat(std::string_view name);
    bool GetFloat(std::string_view name, float& value) const;

    // Starts moving from where the mixer is now to the snapshot over `seconds` of game time.
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
    // The snapshot the mixer is at or moving to; empty when it has none.
    const std::string& currentSnapshot() const;
    // How far the current snapshot has taken over, 0..1.
    float SnapshotWeight() const;

private:
    double Now() const;

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> exposed_;
    std::map<std::string, float, std::less<>> overrides_;
    std::vector<AudioMixerSnapshot> snapshots_;
    std::string from_;
    std::string to_;
    double transition_start_ = 0.0;
    float transition_seconds_ = 0.0f;
};

}  // namespace fox::engine

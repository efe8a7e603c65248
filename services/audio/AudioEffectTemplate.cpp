/*
 * Turns JSON assets into prefabs of playable effects. RegisterAll scans the folder and registers a
 * builder per template file; nothing is built until a builder is called with a root object. The
 * builder then loads the asset, checks its field types and hands the root to Build, which adds the
 * components. The check has to come before Build, because the JSON reads there throw on a value of
 * the wrong type.
 */
#include "services/audio/AudioEffectTemplate.h"

#include <filesystem>
#include <fstream>

#include "core/logging/ConsoleLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "services/audio/AudioSourceGroup.h"
#include "services/audio/RandomizePitch.h"
#include "services/audio/StandardAudioEffect.h"

namespace fox::services::audio {

namespace {

// An absent path is a valid choice and gives null silently; a path that does not load gives null
// with a warning. The effect is built without a clip in both cases.
engine::AudioClip* TemplateClip(const nlohmann::json& data) {
    const std::string path = data.value("Clip", std::string());
    if (path.empty()) return nullptr;
    auto* clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) core::ConsoleLog::LogWarning("no audio clip " + path);
    return clip;
}

void ReadSourceSettings(const nlohmann::json& data, engine::AudioSource& source) {
    // An absent field keeps the value the new source already has; only Loop and PlayOnAwake fall
    // back to a fixed false.
    source.volume = data.value("Volume", source.volume);
    source.set_pitch(data.value("Pitch", source.pitch()));
    source.loop = data.value("Loop", false);
    source.playOnAwake = data.value("PlayOnAwake", false);
    source.spatialBlend = data.value("SpatialBlend", source.spatialBlend);
    source.minDistance = data.value("MinDistance", source.minDistance);
    source.maxDistance = data.value("MaxDistance", source.maxDistance);
    source.dopplerLevel = data.value("DopplerLevel", source.dopplerLevel);
    source.spread = data.value("Spread", source.spread);
}

void ReadEffectSettings(const nlohmann::json& data, AudioEffect& effect) {
    effect._Context = data.value("Context", std::string());
    effect._Uninterrupted = data.value("Uninterrupted", false);
}

void AddPitchRange(const nlohmann::json& data, engine::GameObject& object) {
    auto range = data.find("PitchRange");
    // Only an array of exactly two numbers counts: [0.9, 1.1] adds the component, [0.9] adds
    // nothing. The type check does not cover this field, so a malformed range costs the variation
    // and not the whole template.
    if (range == data.end() || !range->is_array() || range->size() != 2 || !(*range)[0].is_number() ||
        !(*range)[1].is_number())
        return;
    auto* pitch = object.AddComponent<RandomizePitch>();
    pitch->PitchRange = {(*range)[0].get<float>(), (*range)[1].get<float>()};
}

// Every field the builder reads has its type, so that building cannot fail half-way.
bool IsReadableAudioFields(const nlohmann::json& data) {
    // A key that the builder starts reading belongs in the list of its type, or a wrong value
    // would throw in the middle of a build.
    static constexpr const char* kStrings[] = {"Clip", "Group", "Context", "Kind", "Playback", "Name"};
    static constexpr const char* kNumbers[] = {"Volume",      "Pitch",        "SpatialBlend", "MinDistance",
                                               "MaxDistance", "DopplerLevel", "Spread",       "Start"};
    static constexpr const char* kFlags[] = {"Loop", "PlayOnAwake", "Uninterrupted"};
    if (!data.is_object()) return false;
    auto ok = [&](const char* key, auto test) {
        auto it = data.find(key);
        // An absent key passes, since the builder has a default for it.
        return it == data.end() || test(*it);
    };
    for (const char* key : kStrings)
        if (!ok(key, [](const nlohmann::json& v) { return v.is_string(); })) return false;
    for (const char* key : kNumbers)
        if (!ok(key, [](const nlohmann::json& v) { return v.is_number(); })) return false;
    for (const char* key : kFlags)
        if (!ok(key, [](const nlohmann::json& v) { return v.is_boolean(); })) return false;
    return true;
}

bool IsReadableAudioTemplate(const nlohmann::json& data) {
    if (!IsReadableAudioFields(data)) return false;
    auto members = data.find("Members");
    if (members == data.end()) return true;
    if (!members->is_array()) return false;
    // One unreadable member rejects the whole template, so no group is built with part of its
    // members.
    for (const auto& member : *members)
        if (!IsReadableAudioFields(member)) return false;
    return true;
}

bool IsAudioEffectTemplateFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, a file that does not parse yields a discarded value, which is
    // not an object and is skipped below.
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_object()) return false;
    const std::string type = data.value("$type", std::string());
    const rt::Type& own = rt::TypeOf<AudioEffectTemplate>();
    return type == own.FullName() || type == own.Name();
}

}  // namespace

void AudioEffectTemplate::RegisterAll(engine::ResourceStore& resources) {
    const std::filesystem::path folder = resources.root() / "Audio";
    std::error_code error;
    // Without the folder nothing is registered, and that is no error.
    if (!std::filesystem::is_directory(folder, error)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
            !IsAudioEffectTemplateFile(entry.path()))
            continue;
        // "Audio/Guns/Shot.json" under the root becomes "Audio/Guns/Shot", with forward slashes on
        // every platform.
        std::string path =
            std::filesystem::relative(entry.path(), resources.root()).replace_extension().generic_string();
        // The path is captured by value because the builder can run after this loop has ended.
        resources.RegisterPrefab(path, [path](engine::GameObject& root) {
            // The data asset and the template share their path; this loads the asset as data. A template
            // whose fields do not read leaves an empty object, which no library lookup takes for an effect.
            auto* data = engine::Resources::Load<AudioEffectTemplate>(path);
            if (!data) return;
            if (!IsReadableAudioTemplate(data->_Data)) {
                core::ConsoleLog::LogError("Audio template " + path + " has fields of the wrong type");
                return;
            }
            data->Build(root);
        });
    }
}

void AudioEffectTemplate::Build(engine::GameObject& root) const {
    const nlohmann::json& data = _Data;
    auto* source = root.AddComponent<engine::AudioSource>();
    ReadSourceSettings(data, *source);
    // Any kind other than "Group", a missing one included, builds a standard effect.
    if (data.value("Kind", std::string("Standard")) != "Group") {
        source->clip = TemplateClip(data);
        auto* effect = root.AddComponent<StandardAudioEffect>();
        ReadEffectSettings(data, *effect);
        effect->_AudioGroupName = data.value("Group", effect->_AudioGroupName);
        // Comes after the clip, the settings and the group name, so that it sees their final
        // values.
        effect->Prepare();
        AddPitchRange(data, root);
        return;
    }
    auto* group = root.AddComponent<AudioSourceGroup>();
    ReadEffectSettings(data, *group);
    group->_AudioGroupName = data.value("Group", group->_AudioGroupName);
    group->_PlaybackType = data.value("Playback", std::string()) == "Random"
                               ? AudioGroupPlaybackType::Random
                               : AudioGroupPlaybackType::OneByOne;
    group->_Loop = source->loop;
    group->_PlayOnAwake = source->playOnAwake;
    // In a group the root's source gets no clip: it carries the shared settings, and the loop and
    // awake flags are copied from it.
    group->_GlobalAudioSourceSettings = source;
    if (auto members = data.find("Members"); members != data.end() && members->is_array()) {
        int index = 0;
        for (const auto& member : *members) {
            if (!member.is_object()) continue;
            // The index advances for named members too, as the default name is built either way:
            // under "Shot", an unnamed member, "Tail" and another unnamed one become "Shot_0",
            // "Tail" and "Shot_2".
            auto* object = engine::GameObject::Create(
                member.value("Name", root.name() + "_" + std::to_string(index++)), root.transform());
            auto* memberSource = object->AddComponent<engine::AudioSource>();
            // Keeps a child from sounding by itself when it is created.
            memberSource->playOnAwake = false;
            auto* effect = object->AddComponent<StandardAudioEffect>();
            effect->_AudioGroupName = group->_AudioGroupName;
            effect->Prepare();
            AddPitchRange(member, *object);
            // The member's clip, volume, pitch and start travel in this entry and are not written
            // to its source here.
            group->AddAudioEffectData(
                AudioEffectData{"", TemplateClip(member), effect, member.value("Volume", 1.0f),
                                member.value("Pitch", 1.0f), member.value("Start", 0.0f)});
        }
    }
    // Has to follow the loop, so that the group is prepared with its full member list.
    group->Prepare();
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioEffectTemplate)

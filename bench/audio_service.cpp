// links: fox_services fox_bench
// Playing a pooled track through the audio service: PlaySound3D for ten units of 60 tracks each and
// for a shared list of 8 tracks of 15 instances, against the same instances found in an unordered_map
// by name and started the same way (placed, played, routed) without the service, and against the bare
// find, in the same run; the heap allocations inside the timed loop are counted per play.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "core/libraries/AudioLibraries.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "services/audio/AudioEffectTemplate.h"
#include "services/audio/AudioService.h"

namespace {

namespace fs = std::filesystem;
using namespace fox;

// Together these make 10 * 60 = 600 unit instances and 8 * 15 = 120 shared ones, 720 in the pool.
constexpr int kUnits = 10;
constexpr int kUnitTracks = 60;
constexpr int kSharedTracks = 8;
constexpr int kSharedInstances = 15;

// The stream is a temporary, so the file is flushed and closed by the time the function returns
// and can be loaded at once.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Used both for the library's content and for the names the benchmarks play, so the two can't
// drift apart.
std::string UnitTrack(int i) {
    return "unit_track_" + std::to_string(i);
}
std::string SharedTrack(int i) {
    return "shared_track_" + std::to_string(i);
}

// A content folder of its own: one library naming every track, one long clip, the mixer.
fs::path WriteContent() {
    // The process id keeps two runs at the same time from writing to, or deleting, each other's
    // folder.
    const fs::path root = fs::temp_directory_path() / ("fox-bench-audio-" + std::to_string(::getpid()));
    std::string ids, containers;
    // Extends both lists in step, because a track has to appear in the meta file's Ids and in the
    // library's Containers. The comma goes in only when the list already has an entry. Every
    // container points at the same tone.
    auto add = [&](const std::string& id) {
        ids += (ids.empty() ? "\"" : ", \"") + id + "\"";
        containers += std::string(containers.empty() ? "" : ",\n") + "{\"Id\": \"" + id +
                      "\", \"Data\": [{\"AudioTrackType\": 0, \"Audio\": \"Audio/Bench/tone\"}]}";
    };
    for (int i = 0; i < kUnitTracks; ++i) add(UnitTrack(i));
    for (int i = 0; i < kSharedTracks; ++i) add(SharedTrack(i));
    WriteFile(root / "Libraries/Audio/Meta/Bench.json", "{\"Name\": \"Bench\", \"Ids\": [" + ids + "]}");
    WriteFile(root / "Libraries/Audio/Bench.json",
              "{\"$type\": \"AudioLibrary\", \"Containers\": [" + containers + "]}");
    WriteFile(root / "Audio/Bench/clip.json",
              R"({"$type": "Engine.AudioClip", "length": 100000, "channels": 1})");
    // The clip is named by its path under the content root without the extension, and the SFX
    // group has to be among the mixer's groups written below.
    WriteFile(
        root / "Audio/Bench/tone.json",
        R"({"$type": "FG.Core.Audio.AudioEffectTemplate", "Clip": "Audio/Bench/clip", "Group": "SFX", "SpatialBlend": 1})");
    WriteFile(
        root / "Audio/Mixers/Mixer.json",
        R"({"$type": "Engine.AudioMixer", "Groups": ["Master", "Master/SFX"], "Snapshots": [{"Name": "Default"}]})");
    WriteFile(root / "Config/AudioSettings.json",
              R"({"$type": "Settings.GamePlay.Audio.AudioSettings", "AudioMixer": "Audio/Mixers/Mixer"})");
    return root;
}

// The content is written by a member initializer, so the files exist before the constructor body
// hands the folder to the engine.
struct Rig {
    fs::path content = WriteContent();
    // Nothing here advances this clock, so engine time does not follow the time a benchmark takes.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<services::audio::AudioService> service;
    std::vector<std::string> unitTracks, sharedTracks;

    Rig() {
        engine::Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        options.contentRoot = content;
        options.persistentDataPath = (content / "data").string();
        engine = std::make_unique<engine::Engine>(options);
        // The type has to be known to the resources before a track's template, which names it in
        // its $type, is loaded.
        services::audio::AudioEffectTemplate::RegisterAll(engine->resources());
        // The libraries are a process-wide instance; resetting it keeps entries read from another
        // content root out of this one.
        core::AudioLibraries::ResetInstance();
        auto settings = std::make_shared<core::SettingsGameService>();
        settings->Load();
        auto mixer = std::make_shared<services::audio::AudioMixerService>(settings);
        mixer->Load();
        service = std::make_shared<services::audio::AudioService>(std::make_shared<core::SignalBus>(), mixer);
        service->LoadService();
        for (int i = 0; i < kUnitTracks; ++i) unitTracks.push_back(UnitTrack(i));
        for (int i = 0; i < kSharedTracks; ++i) sharedTracks.push_back(SharedTrack(i));
        // Units count from 1, which is why the unit benchmark adds 1 to its remainder. Each pair
        // of unit and track gets a single instance.
        for (int unit = 1; unit <= kUnits; ++unit) {
            for (const auto& track : unitTracks)
                service->AudioPool()->AddTracks(unit, services::audio::AudioPoolData(track, 1, false));
        }
        // The overload without a unit fills the shared list.
        for (const auto& track : sharedTracks)
            service->AudioPool()->AddTracks(services::audio::AudioPoolData(track, kSharedInstances, false));
        engine->RunFrame();
    }
    // The service is released before the engine it runs on, and the folder goes last, once nothing
    // can read from it. The error code overload keeps a failed removal from throwing out of a
    // destructor.
    ~Rig() {
        service.reset();
        engine.reset();
        core::AudioLibraries::ResetInstance();
        std::error_code ignored;
        fs::remove_all(content, ignored);
    }
};

// Built by whichever benchmark runs first and shared by all of them, since the library may call a
// benchmark function several times while it settles the iteration count. Instances therefore stay
// as the previous benchmark left them.
Rig& TheRig() {
    static Rig rig;
    return rig;
}

// Times any callable that takes a running index and returns something to keep alive. The 2000
// untimed rounds reach every index used: each of the 8 shared tracks gets 250 plays, well above
// its 15 instances.
template <class Play>
void TimePlays(benchmark::State& state, Play play) {
    // One round first, so that every instance is listed as playing and the log's entries are sized.
    for (std::size_t i = 0; i < 2000; ++i) benchmark::DoNotOptimize(play(i));
    // Read after the warm-up, so its allocations don't count.
    const long long before = bench::Allocations();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(play(i++));
    // kAvgIterations divides by the iteration count: 3000 allocations over 1000 iterations show as
    // 3.
    state.counters["allocs_per_play"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                           benchmark::Counter::kAvgIterations);
}

const engine::Vector3 kAt(3.0f, 0.0f, 4.0f);

void BM_PlaySound3DUnit(benchmark::State& state) {
    Rig& rig = TheRig();
    TimePlays(state, [&rig](std::size_t i) {
        // Both choices come from the same index: i = 73 plays unit_track_13 for unit 4.
        return rig.service->PlaySound3D(static_cast<int>(i % kUnits) + 1, rig.unitTracks[i % kUnitTracks],
                                        kAt);
    });
}

void BM_PlaySound3DShared(benchmark::State& state) {
    Rig& rig = TheRig();
    TimePlays(state, [&rig](std::size_t i) {
        return rig.service->PlaySound3D(rig.sharedTracks[i % kSharedTracks], kAt);
    });
}

// Takes unit 1's instances only, one per track. The pointers belong to the pool and stay usable as
// long as the rig does.
std::unordered_map<std::string, services::audio::AudioEffect*> UnitInstancesByName(Rig& rig) {
    std::unordered_map<std::string, services::audio::AudioEffect*> byName;
    for (const auto& track : rig.unitTracks)
        byName[track] = rig.service->AudioPool()->GetTrack(1, track, false);
    return byName;
}

// Baseline: the instance found by name in an unordered_map, then started as the service starts it.
void BM_UnorderedMapFindAndStart(benchmark::State& state) {
    Rig& rig = TheRig();
    const auto byName = UnitInstancesByName(rig);
    auto& mixer = *rig.service->AudioMixerService();
    TimePlays(state, [&](std::size_t i) {
        // The result of find is used unchecked because the map was filled from the same
        // unitTracks.
        services::audio::AudioEffect* instance = byName.find(rig.unitTracks[i % kUnitTracks])->second;
        instance->transform()->set_localPosition(kAt);
        instance->Play();
        mixer.SetGroup(instance->AudioSource(), instance->AudioGroupName());
        return instance;
    });
}

// The bare find, for scale.
void BM_UnorderedMapFind(benchmark::State& state) {
    Rig& rig = TheRig();
    const auto byName = UnitInstancesByName(rig);
    TimePlays(state, [&](std::size_t i) { return byName.find(rig.unitTracks[i % kUnitTracks])->second; });
}

}  // namespace

// These use the library's own timing, as each loop holds one side only and the baselines are
// benchmarks of their own.
BENCHMARK(BM_UnorderedMapFind);
BENCHMARK(BM_UnorderedMapFindAndStart);
BENCHMARK(BM_PlaySound3DUnit);
BENCHMARK(BM_PlaySound3DShared);

// links: fox_core fox_bench
// The user settings record as the client stores it, against msgpack-cxx and OpenSSL in the same run:
// SaveData of GameSettingsState into the engine's stored settings without the flush (the record's
// MessagePack bytes, their Base64, the text under "Settings") against msgpack-cxx packing the same 13
// values plus EVP_EncodeBlock of its bytes (counter "ratio"; the goal is at most 1.5). Then what a
// settings toggle costs the player: SetValue of one setting with the save and its flush to the device, in
// microseconds.
#define MSGPACK_NO_BOOST
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <msgpack.hpp>

#include <memory>
#include <string>

#include "bench/support/TimeAgainstBaseline.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/GameSettingsState.h"
#include "core/storage/PreferencesStorage.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/tests/settings/SettingsTestFolder.h"

namespace {

namespace core = fox::core;
namespace engine = fox::engine;

using Folder = engine::testing::TestFolder;

long long PackWithMsgpackCxx(const core::GameSettingsState& s, msgpack::sbuffer& buffer,
                             unsigned char* text) {
    buffer.clear();
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(13);
    packer.pack_int32(s.GraphicsLevel);
    packer.pack_int32(s.FPSLevel);
    packer.pack(s.MusicEnabled);
    packer.pack(s.SoundEnabled);
    packer.pack(s.AimAssistEnabled);
    packer.pack_float(s.Sensitivity);
    packer.pack(s.Ragdoll);
    packer.pack(s.DevEnabled);
    packer.pack(s.DevGameStatEnabled);
    packer.pack(s.ShootByButtonEnabled);
    packer.pack(s.AutoMeleeAttackEnabled);
    packer.pack(s.PurchaseConfirmation);
    packer.pack(s.DevSelectWeaponEnabled);
    return EVP_EncodeBlock(text, reinterpret_cast<const unsigned char*>(buffer.data()),
                           static_cast<int>(buffer.size()));
}

void BM_SaveSettingsWithoutFlush_AgainstMsgpackCxx(benchmark::State& state) {
    Folder folder;
    engine::PlayerPrefs prefs(folder.path(), [](std::string) {});
    core::PreferencesStorage storage(&prefs, false);
    auto settings = std::make_shared<core::GameSettingsState>();
    msgpack::sbuffer buffer;
    unsigned char text[64];
    bool flip = false;
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_save",
        [&] {
            settings->Ragdoll = flip = !flip;
            storage.SaveData("Settings", settings);
            return 1LL;
        },
        [&] {
            settings->Ragdoll = flip = !flip;
            return PackWithMsgpackCxx(*settings, buffer, text);
        });
    if (prefs.GetString("Settings").size() != 24) state.SkipWithError("the stored text is not the record's");
}
BENCHMARK(BM_SaveSettingsWithoutFlush_AgainstMsgpackCxx)->UseManualTime();

void BM_SetValueWithFlush(benchmark::State& state) {
    Folder folder;
    engine::PlayerPrefs prefs(folder.path(), [](std::string) {});
    core::FGSettingsService service(std::make_shared<core::PreferencesStorage>(&prefs));
    service.Load();
    bool on = false;
    for (auto _ : state) service.SetValue("Ragdoll", on = !on);
    if (engine::PlayerPrefs(folder.path(), [](std::string) {}).GetString("Settings").size() != 24)
        state.SkipWithError("the settings did not reach the device");
}
BENCHMARK(BM_SetValueWithFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Fills the audio pool for one unit while its controller is being constructed. The fixed lists
 * come first, under the unit's id for its own sounds and without an id for the shared ones, and
 * then the tracks of its equipped weapons. The local player and the other units get different
 * lists, since many sounds are played only for the local player. The names must equal those the
 * playing controllers ask for.
 */
#include "services/audio/battle/AudioUnitInitController.h"

#include <utility>

#include "core/libraries/AudioLibraries.h"
#include "services/audio/AudioService.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::services::audio {

namespace {

// These names are spelled out again where they are played: AudioHealingController, for one, builds
// "Healing_Progress_1" to "Healing_Progress_4" from its step index. A name changed on one side
// only goes silent.
constexpr const char* kFpsFixedTracks[] = {
    "Switch_Up",
    "Switch_Down",
    "Tackle",
    "Healing",
    "GrenadeTake",
    "GrenadeThrow",
    "Death",
    "Kill",
    "Armor_Break",
    "Knife_Hit",
    "Healing_Progress_1",
    "Healing_Progress_2",
    "Healing_Progress_3",
    "Healing_Progress_4",
};

}  // namespace

AudioUnitInitController::AudioUnitInitController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                                                 std::shared_ptr<core::ILogger> logger,
                                                 std::shared_ptr<AudioService> audioService,
                                                 std::shared_ptr<core::AudioSettings> audioSettings)
    : DataGroupController(group, std::move(logger)),
      _AudioService(std::move(audioService)),
      _AudioSettings(std::move(audioSettings)) {
    AudioPool* pool = _AudioService ? _AudioService->AudioPool() : nullptr;
    // Without a service, a pool or unit data nothing is preloaded. AddWeaponTracks relies on this
    // check and uses all three without testing them again.
    if (!pool || !Data) return;
    const std::int32_t id = Data->Id();
    for (const auto& entry : Data->IsCurrent() ? GetFpsAudio() : GetTpsAudio()) pool->AddTracks(id, entry);
    for (const auto& entry : GetAudio()) pool->AddTracks(entry);
    AddWeaponTracks();
}

std::vector<AudioPoolData> AudioUnitInitController::GetFpsAudio() const {
    std::vector<AudioPoolData> list;
    if (_AudioSettings)
        for (const auto& surface : _AudioSettings->FootstepsAudioData)
            list.emplace_back(surface.SoundId, 1, true);
    for (const char* name : kFpsFixedTracks) list.emplace_back(name, 1, true);
    // Aiming sounds need their library; without it the rest of the preload still stands.
    if (core::AudioLibrary* aim = core::AudioLibraries::Instance().LoadLibraryBySoundsName(AimLibrary)) {
        // The aim library's containers are added whole, whichever weapons the unit carries.
        for (const auto& container : aim->Containers) list.emplace_back(container.Id, 1, true);
    } else if (_Logger) {
        _Logger->LogError("there is no Aim library");
    }
    return list;
}

std::vector<AudioPoolData> AudioUnitInitController::GetTpsAudio() const {
    std::vector<AudioPoolData> list;
    if (_AudioSettings)
        for (const auto& surface : _AudioSettings->FootstepsAudioData)
            list.emplace_back(surface.SoundId, 1, false);
    // Melee is the one fixed action sound other units need, because AudioUnitEventController binds
    // no other fixed track for them.
    list.emplace_back("Knife_Hit", 1, false);
    return list;
}

// The "CP_" names are those the control point processors play in 3D, hence the false flag; the two
// timer sounds are stereo.
std::vector<AudioPoolData> AudioUnitInitController::GetAudio() {
    return {
        {"GrenadeExplosion", 1, false},   {"CP_Process", 3, false},          {"CP_Pause", 3, false},
        {"CP_Captured_Allies", 3, false}, {"CP_Captured_Enemies", 3, false}, {"TimerTick", 1, true},
        {"StopTimer", 1, true},
    };
}

// Goes through every equipped set, not just the active one, so that a change of set finds its
// sounds already in the pool. A weapon that stands in two sets is added once for each.
void AudioUnitInitController::AddWeaponTracks() {
    if (!Data->WeaponConstructData) return;
    AudioPool* pool = _AudioService->AudioPool();
    const std::int32_t id = Data->Id();
    const bool stereo = Data->IsCurrent();
    auto& libraries = core::AudioLibraries::Instance();
    for (const auto& [set, records] : Data->WeaponConstructData->EquippedConstructionDatas) {
        for (const auto& record : records) {
            if (!record || !record->Weapon) continue;
            auto wrapped = record->Weapon->GetData<shared::protocol::WrappedDefinitionsData>();
            auto def = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
            core::AudioLibrary* library = def ? libraries.LoadLibraryBy(*def) : nullptr;
            // A record without a weapon, name definition or library is skipped and the remaining
            // weapons are still added.
            if (!library) continue;
            for (const auto& container : library->Containers) pool->AddTracks(id, {container.Id, 1, stereo});
        }
    }
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioUnitInitController)

/*
 * Chooses the sound for each action of a unit and plays it flat for the local player or in the
 * world for the others. Signals about cached weapons and going live bind actions to the unit's
 * animator, and its behaviours then call back into the play methods here. Weapon sounds build
 * their track name from the weapon active at the moment of the call, so a weapon change needs no
 * new names in the bound actions. Death and other units' gunshots arrive as signals instead.
 */
#include "services/audio/battle/AudioUnitEventController.h"

#include <utility>

#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioService.h"
#include "ui/animator-states/ActionMarkers.h"

namespace fox::services::audio {

namespace {

// The weapon name's first and second "_" parts; false when there are fewer than two.
bool SplitWeaponSoundName(std::string_view name, std::string_view& first, std::string_view& second) {
    // "Rifle_A1_Gold" gives "Rifle" and "A1", and the rest is dropped. "Rifle" alone fails, and so
    // does "Rifle__Gold", whose second part is empty. Both results are views into the given name
    // and last only as long as it does.
    const auto a = name.find('_');
    if (a == std::string_view::npos) return false;
    first = name.substr(0, a);
    const auto rest = name.substr(a + 1);
    second = rest.substr(0, rest.find('_'));
    return !first.empty() && !second.empty();
}

// Hangs the action under the key on every behaviour of class T the animator runs.
template <class T>
void HangOnEnter(engine::Animator& animator, const std::string& key, const std::function<void()>& action) {
    // The animator may run several behaviours of the same class, so the loop doesn't stop at the
    // first match.
    for (const auto& behaviour : animator.GetBehaviours())
        if (auto* typed = dynamic_cast<T*>(behaviour.get())) typed->SetEnterEventAction(key, action);
}

}  // namespace

AudioUnitEventController::AudioUnitEventController(const std::shared_ptr<shared::protocol::IDataGroup>& group,
                                                   std::shared_ptr<core::ILogger> logger,
                                                   std::shared_ptr<AudioService> audioService)
    : DataGroupController(group, std::move(logger)), _AudioService(std::move(audioService)) {}

// "Rifle_A1_Gold" with "Shoot" gives "Rifle_A1_Shoot", so weapons that differ only after the
// second part share their sounds. An empty result tells PlaySound to stay silent.
std::string AudioUnitEventController::GetWeaponTrackName(std::string_view weaponName,
                                                         std::string_view audioType) {
    std::string_view first, second;
    if (!SplitWeaponSoundName(weaponName, first, second)) return {};
    std::string name;
    name.reserve(first.size() + second.size() + audioType.size() + 2);
    name.append(first).append("_").append(second).append("_").append(audioType);
    return name;
}

// "Rifle_A1_Gold" with "Aim_In" gives "Rifle_Aim_In". The second part isn't used in the result but
// must still be there: "Rifle" alone gives an empty name.
std::string AudioUnitEventController::GetWeaponGroupTrackName(std::string_view weaponName,
                                                              std::string_view audioType) {
    std::string_view first, second;
    if (!SplitWeaponSoundName(weaponName, first, second)) return {};
    std::string name;
    name.reserve(first.size() + audioType.size() + 1);
    name.append(first).append("_").append(audioType);
    return name;
}

void AudioUnitEventController::OnWeaponCached(const battle::weapons::WeaponViewesIsCachedSignal&) {
    BindAnimator();
}

// Binds again as OnWeaponCached does, so the choice between the first-person and third-person
// animator is made anew from the unit's data.
void AudioUnitEventController::OnLive(const battle::LiveLocalSignal&) {
    BindAnimator();
}

// The local player is left out because its shot is already played by the animator's "Shoot"
// action; playing it here too would double it.
void AudioUnitEventController::OnShoot(const battle::network::GunshotVfxSignal&) {
    if (Data && !Data->IsCurrent()) PlaySound("Shoot", NameRule::Full, false, true);
}

// Heard only by the player who died; the deaths of other units make no sound here.
void AudioUnitEventController::OnDeath(const battle::DeathLocalSignal&) {
    if (Data && Data->IsCurrent() && _AudioService) _AudioService->PlaySound2D(Data->Id(), "Death");
}

// Builds the track from the active weapon, then plays it in 2D for the local player or in 3D at
// the unit's root. With onlyFps another unit stays silent, and this is checked before the name is
// built so that it can't cause the warning below.
void AudioUnitEventController::PlaySound(std::string_view audioType, NameRule rule, bool onlyFps,
                                         bool snapToUnit) {
    if (!Data || !_AudioService) return;
    const bool local = Data->IsCurrent();
    if (!local && onlyFps) return;
    const std::string weapon = Data->ActiveWeaponName();
    const std::string track = rule == NameRule::Full ? GetWeaponTrackName(weapon, audioType)
                                                     : GetWeaponGroupTrackName(weapon, audioType);
    if (track.empty()) {
        // Outside what the name rules take: silent, said once per unit.
        if (!_WarnedWeaponName && _Logger)
            _Logger->LogWarning("unit " + std::to_string(Data->Id()) + " has no weapon sound name for \"" +
                                weapon + "\"");
        // Set even when there is no logger, and never cleared, so a later weapon with another
        // unusable name isn't reported.
        _WarnedWeaponName = true;
        return;
    }
    if (local) {
        _AudioService->PlaySound2D(Data->Id(), track);
        return;
    }
    // Another unit without a root has no place to be heard from, so its sound is dropped.
    engine::GameObject* root = Data->Root();
    if (!root) return;
    // Snapping hands over the transform itself, while the other branch hands over only the
    // position read at this moment.
    if (snapToUnit)
        _AudioService->PlaySound3D(Data->Id(), track, root->transform());
    else
        _AudioService->PlaySound3D(Data->Id(), track, root->transform()->position());
}

// For tracks whose name doesn't depend on the weapon. The local check is made again at play time,
// not only when the action was bound.
void AudioUnitEventController::PlayLocal(const char* track) {
    if (Data && Data->IsCurrent() && _AudioService) _AudioService->PlaySound2D(Data->Id(), track);
}

// Uses one fixed track whatever the weapon is called, so an unusable weapon name doesn't silence a
// melee hit. AudioUnitInitController preloads that track for both local and other units.
void AudioUnitEventController::PlayMelee() {
    if (!Data || !_AudioService) return;
    if (Data->IsCurrent()) {
        _AudioService->PlaySound2D(Data->Id(), "Knife_Hit");
    } else if (engine::GameObject* root = Data->Root()) {
        _AudioService->PlaySound3D(Data->Id(), "Knife_Hit", root->transform()->position());
    }
}

// Picks the animator by whether the unit is the local player and hangs the actions on the
// behaviours it has at this moment. Behaviours that appear later get nothing until one of the two
// binding signals comes again.
void AudioUnitEventController::BindAnimator() {
    if (!Data || !Data->AnimatorsData) return;
    const bool local = Data->IsCurrent();
    engine::Animator* animator =
        battle::AnimatorOf(*Data->AnimatorsData, local ? matchnet::protocol::AnimatorType::FirstPerson
                                                       : matchnet::protocol::AnimatorType::ThirdPerson);
    // Stored before the null check, so a failed lookup also clears the animator of an earlier
    // binding.
    _CurrentAnimator = animator;
    if (!animator) return;
    auto& a = *animator;
    if (local) {
        HangOnEnter<ui::ReloadStartActionBehaviour>(
            a, "StartReload", WhileAlive([this] { PlaySound("Reload", NameRule::Full, true); }));
        HangOnEnter<ui::ReloadProcessActionBehaviour>(
            a, "ProcessReload", WhileAlive([this] { PlaySound("Reload_Process", NameRule::Full, true); }));
        HangOnEnter<ui::ReloadEndActionBehaviour>(
            a, "EndReload", WhileAlive([this] { PlaySound("Reload_End", NameRule::Full, true); }));
        HangOnEnter<battle::weapons::EquipUpWeaponActionBehaviour>(
            a, "SwitchUp", WhileAlive([this] { PlayLocal("Switch_Up"); }));
        HangOnEnter<battle::weapons::EquipDownWeaponActionBehaviour>(
            a, "SwitchDown", WhileAlive([this] { PlayLocal("Switch_Down"); }));
        // One shot plays two tracks, for example "Rifle_A1_Shoot" and "Rifle_A1_Recharge".
        HangOnEnter<ui::ShootActionBehaviour>(a, "Shoot", WhileAlive([this] {
                                                  PlaySound("Shoot", NameRule::Full, false, true);
                                                  PlaySound("Recharge", NameRule::Full, true);
                                              }));
        HangOnEnter<ui::AimActionBehaviour>(
            a, "OnAimEnter", WhileAlive([this] { PlaySound("Aim_In", NameRule::Group, true); }));
        // HangOnEnter sets only enter actions, so the exit from aiming needs its own loop over the
        // behaviours.
        for (const auto& behaviour : a.GetBehaviours())
            if (auto* aim = dynamic_cast<ui::AimActionBehaviour*>(behaviour.get()))
                aim->SetExitEventAction("OnAimExit",
                                        WhileAlive([this] { PlaySound("Aim_Out", NameRule::Group, true); }));
        HangOnEnter<ui::TackleActionBehaviour>(a, "Tackle", WhileAlive([this] { PlayLocal("Tackle"); }));
        HangOnEnter<ui::HealingActionBehaviour>(a, "Healing", WhileAlive([this] { PlayLocal("Healing"); }));
        HangOnEnter<ui::GrenadeTakeActionBehaviour>(a, "GrenadeTake",
                                                    WhileAlive([this] { PlayLocal("GrenadeTake"); }));
        HangOnEnter<ui::GrenadeThrowActionBehaviour>(a, "GrenadeThrow",
                                                     WhileAlive([this] { PlayLocal("GrenadeThrow"); }));
    }
    // Outside the local branch on purpose of reach: this is the one action bound for other units
    // too, and PlayMelee chooses between 2D and 3D.
    HangOnEnter<ui::MeleeActionBehaviour>(a, "Melee", WhileAlive([this] { PlayMelee(); }));
}

}  // namespace fox::services::audio

FOX_TYPE(fox::services::audio::AudioUnitEventController)

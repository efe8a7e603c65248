/*
 * Turns signals into animator parameter writes: the constructor indexes the unit's animators by
 * the parameters they declare, SetupActions stores one reaction per signal type, and OnSignal runs
 * it. The reactions write through the setters, which reach just the animators listed for a name. A
 * signal with a blocker key also queues entries that Tick polls until the key goes off.
 * SetupActions has to run once before signals arrive: without it they are ignored, and a second
 * run would double every reaction.
 */
#include "battle/animation/UnitActionAnimatorProcessor.h"

#include <utility>

#include "battle/common/animation/WeaponRig.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/signals/InterpretedSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/data/UnitComponents.h"

namespace fox::battle {

using Kind = engine::AnimatorControllerParameterType;

UnitActionAnimatorProcessor::UnitActionAnimatorProcessor(
    const std::shared_ptr<matchnet::protocol::AnimatorsData>& data, std::shared_ptr<core::ILogger> logger,
    const std::vector<WeaponRigSync*>& rigSync, std::function<bool()> isPistolActive)
    : _Logger(std::move(logger)), _IsPistolActive(std::move(isPistolActive)) {
    // Without data the target list stays empty, and the setters below then find no animators and
    // do nothing.
    if (data)
        for (const auto& entry : data->Animators)
            if (engine::Animator* animator = AnimatorOf(entry)) _TargetAnimators.emplace_back(animator);
    for (WeaponRigSync* rig : rigSync)
        if (rig) _WeaponRigSync.emplace_back(rig);
    for (const auto& ref : _TargetAnimators) {
        engine::Animator* animator = ref.get();
        // The parameters are read once, here. If two animators both declare a bool "Reload", that
        // name gets two entries in both maps and one SetBool reaches both; a float or trigger goes
        // into the general map alone.
        for (const auto& p : animator->parameters()) {
            const bool isBool = p.type == Kind::Bool;
            if (!_CachedParameters.count(p.name)) {
                _CachedParameters[p.name];
                if (isBool) _CachedBoolParameters[p.name];
            }
            if (isBool) _CachedBoolParameters[p.name].push_back(ref);
            _CachedParameters[p.name].push_back(ref);
        }
    }
}

const std::vector<engine::Ref<engine::Animator>>* UnitActionAnimatorProcessor::Listed(
    const std::string& name) const {
    auto it = _CachedParameters.find(name);
    return it == _CachedParameters.end() ? nullptr : &it->second;
}

// A name outside the prepared table is hashed on the spot, so bools, triggers and integers still
// work without a table entry.
std::int32_t UnitActionAnimatorProcessor::Id(const std::string& name) const {
    const std::int32_t* hash = Hash(name);
    return hash ? *hash : engine::Animator::StringToHash(name);
}

// A name no animator of the unit declares is skipped.
void UnitActionAnimatorProcessor::SetFloat(const std::string& name, float value) {
    // Unlike the other setters, this one has no fallback to hashing: the name must be in the table
    // as well as declared by an animator.
    const std::int32_t* hash = Hash(name);
    const auto* animators = Listed(name);
    if (!hash || !animators) return;
    for (const auto& a : *animators)
        if (a) a->SetFloat(*hash, value);
}

void UnitActionAnimatorProcessor::SetBool(const std::string& name, bool value) {
    const auto* animators = Listed(name);
    if (!animators) return;
    const std::int32_t id = Id(name);
    for (const auto& a : *animators)
        if (a) a->SetBool(id, value);
}

void UnitActionAnimatorProcessor::SetBool(const std::string& name, bool value,
                                          const std::shared_ptr<ui::IBlockKey>& key) {
    const auto* animators = Listed(name);
    if (!animators) return;
    // Each animator that declares the name queues its own entry for the same key.
    for (const auto& a : *animators)
        if (a) SetBoolAnimation(a.get(), name, value, key);
}

void UnitActionAnimatorProcessor::SetTrigger(const std::string& name) {
    const auto* animators = Listed(name);
    if (!animators) return;
    const std::int32_t id = Id(name);
    for (const auto& a : *animators)
        if (a) a->SetTrigger(id);
}

void UnitActionAnimatorProcessor::SetInteger(const std::string& name, std::int32_t value) {
    const auto* animators = Listed(name);
    if (!animators) return;
    const std::int32_t id = Id(name);
    for (const auto& a : *animators)
        if (a) a->SetInteger(id, value);
}

void UnitActionAnimatorProcessor::SetBoolAnimation(engine::Animator* animator, const std::string& name,
                                                   bool value, const std::shared_ptr<ui::IBlockKey>& key) {
    const std::int32_t id = Id(name);
    // The queued getter reads this flag back. When AnimatorBoolParamBehaviour clears it on leaving
    // the state, the next Tick passes the false on to the key.
    animator->SetBool(id, value);
    if (!key) return;
    // An animator gone with its unit reads as a finished action.
    _BlockerProcessors.push_back(
        {key, [ref = engine::Ref<engine::Animator>(animator), id] { return ref && ref->GetBool(id); }});
}

void UnitActionAnimatorProcessor::WeaponModelTrigger(const std::string& name) {
    // An empty getter counts as "no pistol", so the trigger goes through.
    if (_IsPistolActive && _IsPistolActive()) return;
    const std::int32_t id = Id(name);
    for (const auto& rig : _WeaponRigSync) {
        core::ViewsContainer* weapon = rig ? rig->Weapon() : nullptr;
        if (!weapon) continue;
        for (GunAnimatorView* gun : weapon->GetViews<GunAnimatorView>()) {
            engine::Animator* animator = gun->Animator.get();
            if (!animator) continue;
            // A ForceIdle still pending from an earlier signal would compete with the new trigger,
            // so it is cleared first. The order matters when the name is ForceIdle itself: reset,
            // then set, leaves it set.
            animator->ResetTrigger(_AnimatorParametersNames.ForceIdle);
            animator->SetTrigger(id);
        }
    }
}

void UnitActionAnimatorProcessor::Tick() {
    // Entries with an inactive key go before the update, so a key released elsewhere is not
    // switched on again by a flag that is still true. A key that the loop below turns off is
    // dropped on the following tick.
    std::erase_if(_BlockerProcessors, [](const BlockerProcessor& p) { return !p.BlockKey->GetIsActive(); });
    for (const BlockerProcessor& p : _BlockerProcessors) p.BlockKey->SetIsActive(p.KeyActivity());
}

void UnitActionAnimatorProcessor::ShutDown() {
    SetFloat("Input", 0);
    SetFloat("Horizontal", 0);
    SetFloat("Vertical", 0);
    // Bools return to the defaults their animator declares, which need not be false. Blocker keys
    // are not touched here; they follow their flags at the next Tick.
    for (const auto& ref : _TargetAnimators) {
        engine::Animator* animator = ref.get();
        if (!animator) continue;
        for (const auto& p : animator->parameters()) {
            if (p.type == Kind::Bool)
                animator->SetBool(p.nameHash, p.defaultBool);
            else if (p.type == Kind::Trigger)
                animator->ResetTrigger(p.name);
        }
    }
    // Has to come after the loop, which would otherwise put this bool back to its default.
    SetBool(_AnimatorParametersNames.ClipIsFull, true);
}

void UnitActionAnimatorProcessor::SetupActions() {
    using namespace weapons;
    // The reactions capture this reference and the processor's own pointer, so they are valid only
    // while the processor lives.
    const AnimatorParametersNames& n = _AnimatorParametersNames;
    Register<RemoveGunAnimatorSignal>([this, &n](const RemoveGunAnimatorSignal& s) {
        SetBool(n.Remove, true, s.BlockerKey);
        SetTrigger(n.ForceSwitchWeapon);
    });
    Register<PistolSelectAnimatorSignal>([this, &n](const PistolSelectAnimatorSignal& s) {
        SetBool(n.PistolSelect, s.IsActive);
        // No flag is followed here: the constant false makes the next Tick release the key.
        if (s.BlockerKey) _BlockerProcessors.push_back({s.BlockerKey, [] { return false; }});
    });
    Register<GrenadeSelectAnimatorSignal>([this, &n](const GrenadeSelectAnimatorSignal& s) {
        SetBool(n.GrenadeSelect, s.IsActive);
        WeaponModelTrigger(n.ForceIdle);
    });
    Register<GrenadeTimeoutAnimatorSignal>(
        [this, &n](const GrenadeTimeoutAnimatorSignal&) { SetTrigger(n.GrenadeTimeout); });
    Register<ReloadGunAnimatorSignal>([this, &n](const ReloadGunAnimatorSignal& s) {
        SetBool(n.Reload, true, s.BlockerKey);
        // A partial reload raises both flags, and the key gets entries for each of them.
        if (s.IsPartial) SetBool(n.IsPartialReloading, true, s.BlockerKey);
        WeaponModelTrigger(n.Reload);
    });
    Register<MeleeAnimatorSignal>([this, &n](const MeleeAnimatorSignal& s) {
        SetBool(n.Melee_Activate, true, s.BlockerKey);
        WeaponModelTrigger(n.ForceIdle);
    });
    Register<LiveLocalSignal>([this](const LiveLocalSignal&) {
        // Clears the bools to false rather than to their declared defaults, unlike ShutDown, and
        // skips names that the id table lacks.
        for (const auto& [name, animators] : _CachedBoolParameters) {
            const std::int32_t* hash = Hash(name);
            if (!hash) continue;
            for (const auto& a : animators)
                if (a) a->SetBool(*hash, false);
        }
    });
    Register<HealAnimatorSignal>([this, &n](const HealAnimatorSignal& s) {
        SetBool(n.Heal_Activate, true, s.BlockerKey);
        WeaponModelTrigger(n.ForceIdle);
    });
    Register<AimingAnimatorSignal>([this, &n](const AimingAnimatorSignal& s) {
        SetFloat(n.Aim, s.IsAiming ? 1.0f : 0.0f);
        SetBool(n.IsAiming, s.IsAiming);
        // Fires on entering and on leaving the aim; the values written just before tell the two
        // apart.
        SetTrigger(n.AimingTrigger);
    });
    Register<CrouchAnimatorSignal>(
        [this, &n](const CrouchAnimatorSignal& s) { SetBool(n.IsCrouching, s.IsCrouching); });
    Register<TackleAnimatorSignal>(
        [this, &n](const TackleAnimatorSignal& s) { SetBool(n.Tackle, s.IsActive); });
    Register<SetGunIdSignal>([this, &n](const SetGunIdSignal& s) {
        // A signal without an id leaves the current gun in place. With id 7, GunId becomes 7 and
        // MoveSet_ID becomes 7.0.
        if (!s.GunId) return;
        SetInteger(n.GunId, *s.GunId);
        SetFloat(n.MoveSetId, static_cast<float>(*s.GunId));
    });
    Register<network::ShootAnimatorSignal>([this, &n](const network::ShootAnimatorSignal&) {
        SetTrigger(n.GunShoot);
        WeaponModelTrigger(n.GunShoot);
    });
    Register<DamageFeedbackAnimatorSignal>([this, &n](const DamageFeedbackAnimatorSignal& s) {
        // The hit's direction and sector are written before the trigger, so they are in place when
        // the hit reaction starts.
        SetFloat(n.HitX, s.HitX());
        SetFloat(n.HitZ, s.HitZ());
        SetInteger(n.HitSector, s.HitSector());
        SetTrigger(n.HitTrigger);
    });
    Register<WeaponInertiaAnimatorSignal>([this, &n](const WeaponInertiaAnimatorSignal& s) {
        SetFloat(n.WeaponInertiaX, s.X);
        SetFloat(n.WeaponInertiaY, s.Y);
    });
    Register<InBattleAnimatorSignal>(
        [this, &n](const InBattleAnimatorSignal&) { SetBool(n.InBattle, true); });
    Register<DeathAnimatorSignal>([this, &n](const DeathAnimatorSignal& s) { SetBool(n.IsDead, s.IsDead); });
    Register<RunningAnimatorSignal>(
        [this, &n](const RunningAnimatorSignal& s) { SetBool(n.IsRunning, s.IsActive); });
    Register<ShutDownAnAnimator>([this](const ShutDownAnAnimator&) { ShutDown(); });
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::UnitActionAnimatorProcessor)

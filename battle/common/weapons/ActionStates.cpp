/*
 * Carries out the enter, per-frame and exit steps of the action states, mostly by firing signals
 * on the shared bus under the unit's id. The states do not switch the machine themselves: they
 * report their end through callbacks given at construction. Reload, grenade and heal states lower
 * the weapon layer on entry and raise it on exit, while melee raises it from Execute once its time
 * is up. Aiming sends its own set of layer signals at each change of direction. Running and aiming
 * also write flags straight into records shared with other code.
 */
#include "battle/common/weapons/ActionStates.h"

#include <utility>

#include "battle/common/signals/AttackSignals.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/common/weapons/DamageUtils.h"
#include "core/ui/StatesContainer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/ShowMeleeViewSignal.h"

namespace fox::battle::weapons {
namespace {

constexpr const char* kWeaponLayer = "Weapon_rotation";

void Layer(core::SignalBus& bus, const char* name, bool active, float transition, const UnitId& id) {
    bus.FireSignal(LayerAnimatorSignal{name, active, transition, id});
}

}  // namespace

void LowerWeaponLayer(core::SignalBus& bus, const UnitId& id, float transition) {
    Layer(bus, kWeaponLayer, false, transition, id);
}

void RaiseWeaponLayer(core::SignalBus& bus, const UnitId& id, float transition) {
    Layer(bus, kWeaponLayer, true, transition, id);
}

// Entry and exit mirror each other: the shared flag changes first, then the animation callback
// hears the same value.
void RunState::OnEnter() {
    if (moveData_) moveData_->IsRunning = true;
    if (_Animation) _Animation(true);
}

void RunState::OnExit() {
    if (moveData_) moveData_->IsRunning = false;
    if (_Animation) _Animation(false);
    // Runs last, so the callback already finds IsRunning false and the run animation told to stop.
    if (_OnExit) _OnExit();
}

void ReloadState::OnEnter() {
    _Logic->OnEnter();
    LowerWeaponLayer(*_SignalBus, _Id, 0);
}

void ReloadState::OnExit() {
    // The logic finishes before the layer is raised. Raising uses a transition of 0.25, where
    // lowering on entry used 0.
    _Logic->OnExit();
    RaiseWeaponLayer(*_SignalBus, _Id, 0.25f);
}

MeleeState::MeleeState(std::shared_ptr<MeleeTarget> target, std::shared_ptr<MeleeSettings> settings,
                       std::shared_ptr<shared::ItemDamageDef> meleeDamageDef, BusPtr bus, UnitId id,
                       std::shared_ptr<matchnet::protocol::WeaponConstructData> meleeConstructData,
                       std::function<void()> onComplete, std::shared_ptr<TransformData> transformData)
    : _Target(std::move(target)),
      _Settings(std::move(settings)),
      _DamageDef(std::move(meleeDamageDef)),
      _SignalBus(std::move(bus)),
      _Id(std::move(id)),
      _ConstructData(std::move(meleeConstructData)),
      _OnComplete(std::move(onComplete)),
      transformData_(std::move(transformData)) {}

void MeleeState::OnEnter() {
    _SignalBus->FireSignal(MeleeAnimatorSignal{_Id, std::make_shared<StateBlockerKey>(true)});
    _SignalBus->FireSignal(
        std::make_shared<matchnet::protocol::RequestToggleAimInputSignal>(_Id, false, false));
    _SignalBus->FireSignal(std::make_shared<matchnet::protocol::ShowMeleeViewSignal>(_Id, _ConstructData));
    _StartTime = engine::Time::time();
    LowerWeaponLayer(*_SignalBus, _Id, 0.1f);
}

// Both limits count from _StartTime. With a delay of 0.2 and a time of 0.6, the first call past
// 0.2 strikes and the first past 0.6 completes. The strike is tested first, so one long frame that
// passes both limits still lands the blow before completing.
void MeleeState::Execute() {
    const float elapsed = engine::Time::time() - _StartTime;
    if (!attacked_ && elapsed > _Settings->DelayBeforeAttack()) {
        // Set before Attack fires its signal, so code that asks IsAttacked while handling it gets
        // true.
        attacked_ = true;
        Attack();
    }
    if (elapsed > _Settings->Time()) {
        if (_OnComplete) _OnComplete();
        // The bus and the id are members, so this object must still be alive when _OnComplete
        // returns.
        RaiseWeaponLayer(*_SignalBus, _Id, 0.25f);
    }
}

// Builds one attack record for the target and fires it as a MeleeLocalSignal. Without a target or
// a damage definition, or when the target is not damagable, it returns early and no signal goes
// out.
void MeleeState::Attack() {
    if (!_Target || !_DamageDef) return;
    std::shared_ptr<DamagableUtilsDataGroup> victim;
    if (!DamageUtils::IsDamagable(_Target->Go.get(), victim)) return;

    // The hit point is the position of the target's transform, not a contact point on its surface.
    // The normal is the blow's direction turned round: a direction of (0, 0, 1) gives (0, 0, -1).
    const engine::Vector3 at = _Target->Go->transform()->position();
    const engine::Vector3 normal = _Target->Direction * -1.0f;
    auto record = std::make_shared<AttackData>();
    record->HitData = std::make_shared<shared::protocol::HitData>(
        std::vector<float>{at.x, at.y, at.z}, std::vector<float>{normal.x, normal.y, normal.z},
        std::uint8_t{2}, victim->IdData->Id);
    engine::Vector3 from{0, 0, 0};
    if (transformData_ && transformData_->Position) {
        const auto p = transformData_->Position();
        from = engine::Vector3(p[0], p[1], p[2]);
    }
    DamageUtils::FillAllDatasForMelee(*_DamageDef, victim->IdData, *record, victim->ImmortalData.get(),
                                      engine::Vector3::Distance(from, at), nullptr);

    // The signal gets an id object in each case; its value stays 0 when there is no weapon or the
    // weapon has no id.
    auto weaponId = std::make_shared<shared::protocol::EquipmentIdData>(0);
    if (_ConstructData && _ConstructData->Weapon)
        if (auto id = _ConstructData->Weapon->Id()) weaponId->Id = id->Id;
    _SignalBus->FireSignal(std::make_shared<MeleeLocalSignal>(
        _Id, std::make_shared<AttackDataList>(AttackDataList{record}), weaponId));
}

GrenadeAimingState::GrenadeAimingState(std::shared_ptr<shared::protocol::AimAssistanceData> aimAssistance,
                                       std::function<void()> onEnd, BusPtr bus, UnitId id,
                                       const engine::Object* owner)
    : aimAssistance_(std::move(aimAssistance)),
      _OnEnd(std::move(onEnd)),
      _SignalBus(std::move(bus)),
      _Id(std::move(id)),
      _Owner(owner) {}

// The timer's callback captures this, so a timer left running would call into a destroyed state.
GrenadeAimingState::~GrenadeAimingState() {
    KillTimer();
}

void GrenadeAimingState::OnEnter() {
    if (aimAssistance_) aimAssistance_->AimAssistanceIsActive = false;
    // Entering again without an exit would otherwise leave the earlier timer running, and it could
    // end the new aim too soon.
    KillTimer();
    _Timer = engine::Tweens::DelayedCall(
        MaxAimTime,
        [this] {
            // Drops the handle before _OnEnd runs: if that callback leaves the state, KillTimer in
            // OnExit finds no timer and does not kill the one that is just firing.
            _Timer.reset();
            if (aimAssistance_) aimAssistance_->AimAssistanceIsActive = true;
            if (_OnEnd) _OnEnd();
        },
        true);
    if (_Timer) {
        _Timer->SetUnscaled(true);
        if (_Owner) _Timer->SetLink(_Owner);
    }
    LowerWeaponLayer(*_SignalBus, _Id, 0);
}

void GrenadeAimingState::OnExit() {
    KillTimer();
    RaiseWeaponLayer(*_SignalBus, _Id, 0);
}

void GrenadeAimingState::KillTimer() {
    if (_Timer) {
        // Moved out first, so _Timer is already null while Kill runs and a nested KillTimer does
        // nothing.
        auto timer = std::move(_Timer);
        timer->Kill(false);
    }
}

void GrenadeThrownState::OnStateEnter() {
    LowerWeaponLayer(*_SignalBus, _Id, 0);
}

void GrenadeThrownState::OnStateExit() {
    RaiseWeaponLayer(*_SignalBus, _Id, 0.25f);
}

void HealState::OnEnter() {
    LowerWeaponLayer(*_SignalBus, _Id, 0);
}

// Polls the key and calls _OnEnd once, on the first call that finds it released. A null key counts
// as released, so healing then ends at the first Execute. _Ended is set before the callback, which
// keeps a nested Execute from ending the state twice.
void HealState::Execute() {
    if (_Ended || (_Key && _Key->IsActive)) return;
    _Ended = true;
    if (_OnEnd) _OnEnd();
}

void HealState::OnExit() {
    RaiseWeaponLayer(*_SignalBus, _Id, 0.25f);
}

AimingTransaction::AimingTransaction(std::shared_ptr<matchnet::protocol::WeaponDataGroup> data,
                                     std::shared_ptr<FpsCameraSettings> camera, BusPtr bus,
                                     std::function<void()> onEnd, core::StatesContainer* aimButton)
    : TransactionState(std::move(onEnd)),
      _Data(std::move(data)),
      _Camera(std::move(camera)),
      _SignalBus(std::move(bus)),
      aimButton_(aimButton) {}

// Works out the aim time anew at each entry, because the active weapon or its upgrades may have
// changed since the last one. It stays 0 when there is no active weapon, no definitions or no
// AugmentDef.
void AimingTransaction::OnStateEnter() {
    _Duration = 0;
    auto weapon = ActiveWeapon::Of(*_Data);
    auto defs = ActiveWeapon::ActiveDefinitions(*_Data);
    if (weapon && defs && defs->AugmentDef)
        _Duration =
            matchnet::protocol::DefinitionExtensions::GetAimTime(*defs->AugmentDef, &weapon->Upgrades);
}

// Applies one direction of the change: into aiming when IsForward is true, out of it otherwise.
// The shared flag and the button are set before the signals go out, so a listener that reads
// ShootData sees the new value.
void AimingTransaction::OnToggle() {
    const bool aim = IsForward();
    const UnitId& id = _Data->IdData;
    if (_Data->ShootData) _Data->ShootData->IsAiming = aim;
    if (aimButton_) aimButton_->SetState(aim ? "Aim" : "Normal");
    // Limits the field-of-view change to the unit whose CurrentData says it is current; the
    // animator, zoom and layer signals below go out in either case.
    if (_Data->CurrentData && _Data->CurrentData->IsCurrent()) {
        if (aim) {
            const auto& fov = *_Data->AimFOVData;
            _SignalBus->FireSignal(ChangeFovSignal{static_cast<float>(fov.ViewFOVFunc()),
                                                   static_cast<float>(fov.WeaponFOVFunc()),
                                                   _Camera->AimFovChange, id});
        } else {
            // Leaving aim returns to the camera settings' own values, not to whatever was in force
            // before aiming.
            _SignalBus->FireSignal(
                ChangeFovSignal{_Camera->ViewFov, _Camera->WeaponFov, _Camera->AimFovChange, id});
        }
    }
    _SignalBus->FireSignal(AimingAnimatorSignal{id, aim});
    _SignalBus->FireSignal(ToggleSniperZoomSignal{id, aim, IsAutomatic});
    // Aiming turns "Weapon_rotation" and "Shoot" off and "ShootAim" on, all with transition 0.
    // Leaving reverses the three, and only "Weapon_rotation" gets a transition of 0.25.
    Layer(*_SignalBus, kWeaponLayer, !aim, aim ? 0.0f : 0.25f, id);
    Layer(*_SignalBus, "Shoot", !aim, 0, id);
    Layer(*_SignalBus, "ShootAim", aim, 0, id);
}

}  // namespace fox::battle::weapons

// Each state the header declares with FOX_CLASS has an entry here. PlainState is a template,
// declared with FOX_INLINE_CLASS, and has none.
FOX_TYPE(fox::battle::weapons::AimingTransaction)
FOX_TYPE(fox::battle::weapons::FireState)
FOX_TYPE(fox::battle::weapons::GrenadeAimingState)
FOX_TYPE(fox::battle::weapons::GrenadeThrownState)
FOX_TYPE(fox::battle::weapons::HealOutTransaction)
FOX_TYPE(fox::battle::weapons::HealState)
FOX_TYPE(fox::battle::weapons::IdleState)
FOX_TYPE(fox::battle::weapons::MeleeState)
FOX_TYPE(fox::battle::weapons::PistolState)
FOX_TYPE(fox::battle::weapons::ReloadState)
FOX_TYPE(fox::battle::weapons::RunState)
FOX_TYPE(fox::battle::weapons::RunToFireTransaction)
FOX_TYPE(fox::battle::weapons::SwitchWeaponState)

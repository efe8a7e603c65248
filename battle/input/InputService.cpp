/*
 * Turns clicks and device input into request signals for the local unit. The unit is adopted when
 * its data is created for the current client, and until then clicks and polling have no id to send
 * and do nothing. Clicks arrive over the signal bus at any time, while keys and buttons are polled
 * once per late update. Both paths share the shoot flag, which the poll combines with the weapon's
 * burst queue into the value that shoot attempts expose.
 */
#include "battle/input/InputService.h"

#include <utility>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/FeedbackSignals.h"
#include "battle/common/signals/MovementSignals.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/ShootViews.h"
#include "battle/input/InputSignals.h"
#include "engine/input/Input.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/weapons/ItemActivationIntentSignal.h"
#include "match-network/protocol/weapons/MeleeAttackInputSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/state/DataCreatedSignal.h"

namespace fox::battle::input {
namespace {

constexpr const char* kPrimaryGroup = "Weapon/Ranged/Primary";
constexpr const char* kSecondaryGroup = "Weapon/Ranged/Secondary";

}  // namespace

void InputService::Load() {
    // Both callables read the fields when they are called, so a holder sees the current flag and
    // not the one from the time it received the callable. They capture this service by raw pointer
    // and must not be called after it is destroyed.
    ForceShootFlag = [this] { return _ForceShootStatus; };
    TargetForceShoot = [this] { return _TargetForceShoot; };
    auto& bus = *_SignalBus;
    bus.Subscribe<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(
        [this](const std::shared_ptr<matchnet::DataCreatedSignal<shared::protocol::UnitData>>& s) {
            if (s && s->Data) OnDataCreated(s->Data);
        },
        this);
    bus.Subscribe<BlockAimInputSignal>(
        [this](const std::shared_ptr<BlockAimInputSignal>& s) {
            if (s) _AimBLocked = s->Blocked;
        },
        this);
    // The aim state flips on confirmation, not on the click, so a request that is never confirmed
    // leaves it unchanged.
    bus.Subscribe<weapons::AimConfirmedSignal>(
        [this](const weapons::AimConfirmedSignal&) { _AimFlag = !_AimFlag; }, this);
    bus.Subscribe<TouchInputChangedSignal>(
        [this](const TouchInputChangedSignal& s) {
            touchDelta_ = s.TouchDelta;
            _HasTouch = s.HasTouch;
        },
        this);
    bus.Subscribe<MeleeClickSignal>(
        [this](const MeleeClickSignal&) {
            if (auto id = LocalId())
                _SignalBus->FireSignal(std::make_shared<matchnet::protocol::MeleeAttackInputSignal>(id));
        },
        this);
    bus.Subscribe<weapons::AimClickSignal>(
        [this](const weapons::AimClickSignal&) {
            auto id = LocalId();
            // While aim is blocked the click is dropped, whether it would enter or leave aim.
            if (!id || _AimBLocked) return;
            // Asks for the opposite of the last confirmed state: with _AimFlag false the request
            // carries true, and a second click before the confirmation asks for true again.
            _SignalBus->FireSignal(
                std::make_shared<matchnet::protocol::RequestToggleAimInputSignal>(id, !_AimFlag, false));
        },
        this);
    bus.Subscribe<ReloadClickSignal>(
        [this](const ReloadClickSignal&) {
            if (auto id = LocalId())
                _SignalBus->FireSignal(
                    std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(id, true));
        },
        this);
    bus.Subscribe<SwitchWeaponClickSignal>(
        [this](const SwitchWeaponClickSignal&) {
            if (auto id = LocalId()) _SignalBus->FireSignal(weapons::SwitchWeaponRequestSignal{false, id});
        },
        this);
    bus.Subscribe<equipment::SelectEquipmentClickSignal>(
        [this](const equipment::SelectEquipmentClickSignal& s) {
            if (auto id = LocalId()) _SignalBus->FireSignal(weapons::SelectEquipmentRequestSignal{id, s.Id});
        },
        this);
    bus.Subscribe<CrouchClickSignal>(
        [this](const CrouchClickSignal&) {
            if (auto id = LocalId())
                _SignalBus->FireSignal(
                    std::make_shared<matchnet::protocol::RequestToggleCrouchInputSignal>(id));
        },
        this);
    bus.Subscribe<weapons::ShootClickSignal>(
        [this](const weapons::ShootClickSignal& s) {
            if (HasLocalUnit()) _ForceShootStatus = s.ShootFlag;
        },
        this);
    bus.Subscribe<LiveLocalSignal>(
        [this](const LiveLocalSignal& s) {
            auto id = LocalId();
            // Compares the id values, as the signal may carry a different object for the same
            // unit. A match clears the shoot flag, so fire held earlier does not carry on.
            if (id && s.Id && s.Id->Id == id->Id) _ForceShootStatus = false;
        },
        this);
    if (_EventProvider) lateUpdate_ = _EventProvider->OnLateUpdate().Subscribe([this] { Poll(); });
}

void InputService::Unload() {
    lateUpdate_.Reset();
}

// Runs for each created unit, but keeps only one whose client data is the current client's. A
// later match replaces both the group and the driver.
void InputService::OnDataCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    auto group = std::make_shared<matchnet::protocol::InputGroup>();
    matchnet::protocol::DataGroupGetter::Fill(*group, *unit);
    if (!group->CurrentClientData || !group->CurrentClientData->IsCurrent()) return;
    _LocalDataGroup = group;
    localDriver_ = unit->GetData<shared::protocol::DriverData>();
}

bool InputService::HasLocalUnit() const {
    return _LocalDataGroup && _LocalDataGroup->IdData;
}

std::shared_ptr<shared::protocol::IdIntData> InputService::LocalId() const {
    return HasLocalUnit() ? _LocalDataGroup->IdData : nullptr;
}

// Sends nothing while disconnected, before a local unit exists or while a bot drives it. A missing
// driver counts as not a bot.
void InputService::Poll() {
    if (!_ConnectionInfoContextService || !_ConnectionInfoContextService->IsConnected()) return;
    auto id = LocalId();
    if (!id) return;
    if (localDriver_ && localDriver_->DriverType == shared::protocol::DriverType::Bot) return;

    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) _ForceShootStatus = !_ForceShootStatus;
    // Starts from the player's own flag every frame, so a true forced by the burst below lasts no
    // longer than the queue does.
    _TargetForceShoot = _ForceShootStatus;
    // A trigger whose weapon is not built yet has no clock or burst size to ask.
    if (const auto& shoot = _LocalDataGroup->ShootData;
        shoot && shoot->ShootTrigger && shoot->ShootTrigger->UtcNow && shoot->ShootTrigger->MinActiveTime &&
        shoot->ShootTrigger->QueueCount) {
        shared::protocol::ShootTrigger& trigger = *shoot->ShootTrigger;
        // An inactive trigger drops its queued shots. An active one with shots left keeps firing
        // after release: _ForceShootStatus is false, yet _TargetForceShoot becomes true until a
        // frame finds the queue empty.
        if (!trigger.IsActive())
            trigger.ResetQueue();
        else if (!trigger.IsQueueEmpty())
            _TargetForceShoot = true;
    }
    // Fired every polled frame, even when the target is false. It passes the callable rather than
    // the value, so it must come after _TargetForceShoot is settled.
    _SignalBus->FireSignal(std::make_shared<matchnet::protocol::ShootAttemptSignal>(id, TargetForceShoot));
    PollButtons(id);
}

// GetButtonDown and GetButtonUp report one frame per press or release, while GetButton reports
// every frame the button is held, so the heal and the two weapon selections repeat while held and
// their receivers must tolerate that.
void InputService::PollButtons(const std::shared_ptr<shared::protocol::IdIntData>& id) {
    using engine::Input;
    core::SignalBus& bus = *_SignalBus;
    if (Input::GetButtonDown("MeleeAttack"))
        bus.FireSignal(std::make_shared<matchnet::protocol::MeleeAttackInputSignal>(id));
    if (Input::GetButtonDown("WeaponNext"))
        bus.FireSignal(std::make_shared<matchnet::protocol::ItemActivationIntentSignal>(kPrimaryGroup, id));
    // The button sends false where the reload click sends true; this flag is the one difference
    // between the two requests.
    if (Input::GetButtonDown("Reload"))
        bus.FireSignal(std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(id, false));
    // Run and grenade are sent as pairs, true on press and false on release.
    if (Input::GetButtonDown("Run"))
        bus.FireSignal(std::make_shared<movement::ChangeRunSignal>(true, id->Id));
    if (Input::GetButtonUp("Run")) bus.FireSignal(std::make_shared<movement::ChangeRunSignal>(false, id->Id));
    if (Input::GetButtonDown("Grenade")) bus.FireSignal(std::make_shared<ForceGrenadeSignal>(true));
    if (Input::GetButtonUp("Grenade")) bus.FireSignal(std::make_shared<ForceGrenadeSignal>(false));
    if (Input::GetButton("Heal")) bus.FireSignal(std::make_shared<ForceHealSignal>());
    if (Input::GetButton("PrimaryWeapon")) bus.FireSignal(ItemActivationClickSignal{kPrimaryGroup});
    if (Input::GetButton("SecondaryWeapon")) bus.FireSignal(ItemActivationClickSignal{kSecondaryGroup});
    // Goes through the click signal rather than a direct request, so the aim block and the toggle
    // in its handler apply to the button too.
    if (Input::GetButtonDown("Aim")) bus.FireSignal(weapons::AimClickSignal{});
    if (Input::GetButtonDown("Crouch")) bus.FireSignal(CrouchClickSignal{});
}

}  // namespace fox::battle::input

FOX_TYPE(fox::battle::input::InputService)

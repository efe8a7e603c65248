/*
 * Carries out weapon switches within the equipment set the unit wears. A switch request goes to
 * the first switch processor whose condition holds; an activation intent is checked, applied
 * locally and then sent; a select signal from the network is applied directly. The last two meet
 * in ChangeWeapon, which moves the active flags, starts the equip animation and puts the action
 * state machine into its switch state. The animator's equip-up behaviour later calls back to
 * announce the draw and to return the machine to idle, so a switch spans several frames.
 */
#include "battle/weapons/selection/SelectWeaponController.h"

#include <optional>
#include <string>
#include <utility>

#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "battle/common/weapons/StateMarkers.h"
#include "engine/animation/Animator.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/weapons/DropGlowSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "runtime/Format.h"
#include "shared-logic/data/DefIdData.h"

namespace fox::battle::weapons {
namespace {

// Compared in two ways below: as a substring of the group text and as a whole segment of the group
// array. A segment such as AdditionalX would satisfy the first test but not the second.
constexpr const char* kAdditionalGroupPart = "Additional";
constexpr const char* kDrawWeaponEvent = "Event.DrawWeapon";

// The index search and the slot rules read the group text.
bool GroupTextIsAdditional(const GunRecord* gun) {
    // Missing definitions, group or text count as not additional.
    auto defs = ActiveWeapon::DefinitionsOf(gun);
    return defs && defs->GroupDef && defs->GroupDef->Group &&
           defs->GroupDef->Group->find(kAdditionalGroupPart) != std::string::npos;
}

// The equip animation reads the group's segments.
bool GroupArrayIsAdditional(const GunRecord* gun) {
    auto defs = ActiveWeapon::DefinitionsOf(gun);
    if (!defs || !defs->GroupDef) return false;
    for (const auto& part : defs->GroupDef->GroupArray())
        if (part == kAdditionalGroupPart) return true;
    return false;
}

// This and the next helper serve the log line of a switch, so a missing item or id becomes the
// word null instead of stopping the switch.
std::string ItemIdOf(const shared::protocol::Item* item) {
    auto id = item ? item->GetData<shared::protocol::IdIntData>() : nullptr;
    return id ? std::to_string(id->Id) : std::string("null");
}

std::string DefIdOf(const shared::protocol::Item* item) {
    auto def = item ? item->GetData<shared::protocol::DefIdData>() : nullptr;
    return def && def->Id ? *def->Id : std::string("null");
}

}  // namespace

// The bus must not be null, since the switch fires its signals without a check; this class does
// check the sender and the logger before use.
SelectWeaponController::SelectWeaponController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                               std::shared_ptr<core::ILogger> logger,
                                               std::shared_ptr<matchnet::IMessageSender> sender,
                                               std::shared_ptr<core::SignalBus> bus)
    : DataGroupController(data, std::move(logger)), _Sender(std::move(sender)), _SignalBus(std::move(bus)) {
    // The array order is the order of asking: the standard processor gets the first chance at a
    // request.
    _SwitchProcessors[0] = std::make_unique<SwitchStandard>(Data, _Sender, _Logger);
    _SwitchProcessors[1] = std::make_unique<SwitchAdditional>(Data, _Sender, _Logger);
    _IsCurrent = Data && Data->CurrentData && Data->CurrentData->IsCurrent();
}

// Searches in a circle from startId, which is itself the first candidate; a start outside the list
// becomes 0. For regular, additional, regular with startId 2 and additional true it looks at 2, 0,
// 1 and returns 1. Each weapon is looked at once at most. When none fits, or the list is empty, it
// returns 0 as well, so 0 alone does not prove a match.
std::int32_t SelectWeaponController::GetWeaponIndex(const GunList& weapons, std::int32_t startId,
                                                    bool additional, core::ILogger* logger) {
    const auto count = static_cast<std::int32_t>(weapons.size());
    std::int32_t id = startId;
    for (std::int32_t step = 0; step < count; ++step) {
        if (id < 0 || id >= count) id = 0;
        if (GroupTextIsAdditional(weapons[static_cast<std::size_t>(id)].get()) == additional) return id;
        id = id == count - 1 ? 0 : id + 1;
    }
    if (logger)
        logger->LogError(std::string("Inventory doesn't contain weapon type additional = ") +
                         (additional ? "True" : "False"));
    return 0;
}

std::shared_ptr<GunRecord> SelectWeaponController::ActiveGunData() const {
    return Data ? ActiveWeapon::ActiveGunRecord(*Data) : nullptr;
}

// Lists the guns of the selected set in their order. Entries without a gun record are left out and
// later ones move up, so weapon indices in this class count positions in this result. No data or
// no selected set gives an empty list.
GunList SelectWeaponController::CurrentEquipmentWeapons() const {
    GunList guns;
    if (!Data || !Data->ItemEquipmentData || !Data->SelectedEquipmentData) return guns;
    const auto* list = Data->ItemEquipmentData->Find(Data->SelectedEquipmentData->EquipmentItemDataGroup());
    if (!list) return guns;
    for (const auto& construct : *list)
        if (auto gun = construct ? ActiveWeapon::GunRecordOf(construct->Weapon.get()) : nullptr)
            guns.push_back(std::move(gun));
    return guns;
}

// The returned pointer does not keep the machine alive; the unit's state data owns it, so use it
// at once and do not store it.
ActionStateMachine* SelectWeaponController::DataMachine() const {
    if (!Data || !Data->StateData) return nullptr;
    return Data->StateData->DataMachine<ActionStateMachine>().get();
}

// First-person units play the switch on the hands' animator, others on the body's.
engine::Animator* SelectWeaponController::AnimatorOf() const {
    if (!Data || !Data->AnimatorsData) return nullptr;
    const auto kind = Data->PersonData && Data->PersonData->IsFPV()
                          ? matchnet::protocol::AnimatorType::FirstPerson
                          : matchnet::protocol::AnimatorType::ThirdPerson;
    return battle::AnimatorOf(*Data->AnimatorsData, kind);
}

// Without a selected set the id is 0, and that value also goes into the signals sent.
std::int32_t SelectWeaponController::SelectedEquipmentId() const {
    const auto* selected = Data && Data->SelectedEquipmentData ? Data->SelectedEquipmentData.get() : nullptr;
    const auto& set = selected ? selected->EquipmentItemDataGroup() : nullptr;
    return set && set->EquipmentData ? set->EquipmentData->EquipmentId : 0;
}

void SelectWeaponController::Send(
    const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal) {
    if (_Sender) _Sender->SendNetworkSignal(signal, true, false);
}

void SelectWeaponController::OnSwitchWeaponSignalReceived(const SwitchWeaponRequestSignal& signal) {
    auto active = ActiveGunData();
    auto weapons = CurrentEquipmentWeapons();
    for (auto& processor : _SwitchProcessors) {
        // Setup comes before Condition because a processor judges by the gun and list it was last
        // given. Only the first that accepts handles the request.
        processor->Setup(active, weapons);
        if (!processor->Condition()) continue;
        processor->Process(signal);
        return;
    }
    if (_Logger) _Logger->LogError("There is no corresponding WeaponSwitch processors.");
}

// Only sends the request and changes nothing locally. The previous index serves as both the target
// and the previous weapon of the signal; when none is recorded, an error is logged and index 0 is
// sent.
void SelectWeaponController::SwitchToPreviousRequestReceived(const SwitchToPreviousRequestSignal& signal) {
    std::int32_t previous = 0;
    if (Data->SwitchGunData && Data->SwitchGunData->PreviousGunIndex) {
        previous = *Data->SwitchGunData->PreviousGunIndex;
    } else if (_Logger) {
        _Logger->LogError("Cant get previousGunIndex!");
    }
    Send(std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
        signal.Data, SelectedEquipmentId(), previous, previous, _LastSwitchSignalId++));
}

void SelectWeaponController::ItemActivationIntentReceived(const std::shared_ptr<SwitchWeaponSignal>& signal) {
    if (!signal) return;
    // The group text only has to contain one of the two words somewhere; other groups are refused
    // with a warning.
    if (signal->Group.find("Primary") == std::string::npos &&
        signal->Group.find("Secondary") == std::string::npos) {
        if (_Logger) _Logger->LogWarning("Reject activation intent for " + signal->Group);
        return;
    }
    auto* machine = DataMachine();
    // A switch may start only from a state that implements ICanSwitch. A missing machine refuses
    // it too.
    if (!machine || !machine->IsCurrentState<ICanSwitch>()) {
        const auto& state = machine ? machine->CurrentState() : nullptr;
        if (_Logger)
            _Logger->LogWarning("Cant switch because of data machine in: <b>" +
                                (state ? state->GetType().Name() : std::string("null")) + "</b>");
        return;
    }
    _SignalBus->FireSignal(std::make_shared<SwitchWeaponAllowed>(Data->IdData));
    // Read before ChangeWeapon, which overwrites the previous index with that of the weapon being
    // put away.
    const std::int32_t previous = Data->SwitchGunData ? Data->SwitchGunData->PreviousGunIndex.value_or(0) : 0;
    auto select = std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
        signal->Data, SelectedEquipmentId(), signal->TargetId, previous, _LastSwitchSignalId++);
    // The switch is applied here before it is sent, so the unit does not wait for an answer from
    // the network.
    ChangeWeapon(*select);
    Send(select);
}

// Unlike an intent, a signal from the network is not held to the ICanSwitch state; ChangeWeapon
// still checks its set and index.
void SelectWeaponController::OnSelectWeaponSignalReceived(
    const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal) {
    if (signal) ChangeWeapon(*signal);
}

void SelectWeaponController::OnDriverChange(const UpdateWeaponControllersSignal&) {
    _IsCurrent = Data->CurrentData && Data->CurrentData->IsCurrent();
}

void SelectWeaponController::ChangeWeapon(const matchnet::protocol::SelectWeaponNetworkSignal& selectSignal) {
    // The equipment service has applied a set change before this; a set the unit lacks was refused there.
    if (selectSignal.EquipmentId != SelectedEquipmentId()) {
        if (_Logger)
            _Logger->LogError(rt::Format(
                "Cant select a weapon of equipment {0}: unit {1} wears equipment {2}",
                selectSignal.EquipmentId, Data->IdData ? Data->IdData->Id : -1, SelectedEquipmentId()));
        return;
    }
    auto weapons = CurrentEquipmentWeapons();
    const std::int32_t selected = selectSignal.SelectedWeaponId;
    // The id comes from the network: one outside the set must not reach the weapon records.
    if (selected < 0 || selected >= static_cast<std::int32_t>(weapons.size())) {
        if (_Logger)
            _Logger->LogError(rt::Format("Cant select weapon {0} of unit {1}: its equipment has {2} weapons",
                                         selected, Data->IdData ? Data->IdData->Id : -1,
                                         static_cast<std::int32_t>(weapons.size())));
        return;
    }
    const auto& id = Data->IdData;
    // 1-2: the wanted weapon; aiming ends.
    if (!Data->SwitchGunData) Data->SwitchGunData = std::make_shared<shared::protocol::SwitchGunData>();
    // With B in hand in the set A, B, C, selecting index 2 makes the wanted index 2 and, further
    // down, the previous index 1.
    Data->SwitchGunData->WantedGunIndex = selected;
    _SignalBus->FireSignal(
        std::make_shared<matchnet::protocol::RequestToggleAimInputSignal>(id, false, false));
    // 3-7: the flags move to the new weapon, which the equipment then puts in hand.
    auto oldGun = ActiveGunData();
    auto newGun = weapons[static_cast<std::size_t>(selected)];
    auto oldItem = ActiveWeapon::Of(*Data);
    // The old flag is cleared before the new one is set. When the selected gun is already in hand,
    // both are the same record, and this order leaves it active.
    if (oldGun && oldGun->GamePlayData) oldGun->GamePlayData->IsActive = false;
    std::optional<std::int32_t> previous;
    for (std::size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i] == oldGun) previous = static_cast<std::int32_t>(i);
    // An old weapon outside the set (a set change) leaves no index, as a search that finds nothing.
    Data->SwitchGunData->PreviousGunIndex = previous.value_or(-1);
    if (newGun->GamePlayData) newGun->GamePlayData->IsActive = true;
    // Fired once the flags are in place, so that the new item read next is the selected weapon.
    _SignalBus->FireSignal(UpdateActiveWeaponSignal{id});
    auto newItem = ActiveWeapon::Of(*Data);
    // 8.
    if (_Logger) {
        const shared::protocol::Item* from = oldItem ? oldItem->Weapon.get() : nullptr;
        const shared::protocol::Item* to = newItem ? newItem->Weapon.get() : nullptr;
        _Logger->Log(rt::Format("Switching from activeGun {0} <b>{1}</b> to newGun {2} <b>{3}</b>",
                                ItemIdOf(from), DefIdOf(from), ItemIdOf(to), DefIdOf(to)));
    }
    // 9-10: the additional weapon is full every time it is drawn.
    const bool newIsAdditional = GroupArrayIsAdditional(newGun.get());
    const bool oldIsAdditional = GroupArrayIsAdditional(oldGun.get());
    if (newIsAdditional) {
        auto defs = ActiveWeapon::DefinitionsOf(newGun.get());
        // The clip size depends on the upgrades, which come from the new item; without an item the
        // definition is used alone.
        if (defs && defs->ShootDef && newGun->GamePlayData && newGun->GamePlayData->Ammunition)
            newGun->GamePlayData->Ammunition->InClip = matchnet::protocol::DefinitionExtensions::GetMaxAmmo(
                *defs->ShootDef, newItem ? &newItem->Upgrades : nullptr);
    }
    // 11-13: the equip animation.
    engine::Animator* animator = AnimatorOf();
    // The end of the switch hangs on the equip-up state being played, so the animator must keep
    // running even when the unit is off screen.
    if (animator) animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
    // One key is shared by the animator signal and the switch state entered at the end, which ties
    // the two together.
    auto blocker = std::make_shared<TypedStateBlockerKey<SwitchWeaponState>>();
    // From a regular to an additional weapon selects the pistol with true. Leaving an additional
    // weapon sends false, even when the new one is additional as well. Between two regular weapons
    // the gun removal plays instead.
    if (newIsAdditional && !oldIsAdditional) {
        if (_Logger) _Logger->Log("Fire animator signal GamePlay.Animation.PistolSelectAnimatorSignal");
        _SignalBus->FireSignal(PistolSelectAnimatorSignal{id, true, blocker});
    } else if (oldIsAdditional) {
        if (_Logger) _Logger->Log("Fire animator signal GamePlay.Animation.PistolSelectAnimatorSignal");
        _SignalBus->FireSignal(PistolSelectAnimatorSignal{id, false, blocker});
    } else {
        if (_Logger) _Logger->Log("Fire animator signal GamePlay.Animation.RemoveGunAnimatorSignal");
        _SignalBus->FireSignal(RemoveGunAnimatorSignal{id, blocker});
    }
    // 14.
    _SignalBus->FireSignal(std::make_shared<matchnet::protocol::DropGlowSignal>(id));
    // 15: the draw and the end of the switch come from the equip-up state.
    auto behaviour = animator ? animator->GetBehaviour<EquipUpWeaponActionBehaviour>() : nullptr;
    if (behaviour) {
        if (_Logger) _Logger->Log("Set action to EquipUpWeaponActionBehaviour");
        // The behaviour belongs to the animator, which may outlive this controller.
        std::weak_ptr<int> life = life_;
        behaviour->SetEnterEventAction(kDrawWeaponEvent, [this, life, id] {
            if (life.expired()) return;
            if (_Logger) _Logger->Log(rt::Format("Fire draw weapon for: {0}!", id ? id->Id : -1));
            _SignalBus->FireSignal(DrawWeaponSignal{id});
        });
        // The callback keeps the new gun's record alive until the equip-up ends, because the clip
        // is checked only then.
        behaviour->SetExitEventAction(kDrawWeaponEvent, [this, life, animator, newGun] {
            if (!life.expired()) OnEquipUpExit(animator, newGun);
        });
    }
    // 16.
    if (auto* machine = DataMachine())
        machine->ChangeState(std::make_shared<SwitchWeaponState>(blocker, nullptr));
}

// Ends the switch when the equip-up state is left. The machine goes to idle before a reload is
// asked for, so the request does not meet the switch state.
void SelectWeaponController::OnEquipUpExit(engine::Animator* animator,
                                           const std::shared_ptr<GunRecord>& gun) {
    // Units that are not current stay in this mode and stop animating when unseen; the current
    // unit is set back to animating at all times further down.
    if (animator) animator->cullingMode = engine::AnimatorCullingMode::CullCompletely;
    if (auto* machine = DataMachine()) machine->ChangeState<IdleState>();
    const auto& id = Data->IdData;
    // The flag is read when the clip ends, so a driver change during the clip counts. Other units
    // get the draw signal again here and never ask for a reload.
    if (!_IsCurrent) {
        _SignalBus->FireSignal(DrawWeaponSignal{id});
        return;
    }
    if (animator) animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
    const auto* ammo = gun && gun->GamePlayData ? gun->GamePlayData->Ammunition.get() : nullptr;
    // Drawing an empty weapon asks for a reload at once. A gun without ammunition data asks for
    // none.
    if (ammo && ammo->IsClipEmpty())
        _SignalBus->FireSignal(std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(id, true));
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::SelectWeaponController)

/*
 * Keeps a unit's selected equipment set and the weapons that go with it. Construction picks the
 * default set. A later local request only looks up the set, finds its primary weapon and sends a
 * SelectWeaponNetworkSignal; the selection itself changes in OnEquipmentChanged, when such a
 * signal is handed in. Both paths write the SelectedEquipmentData of the data group first and fire
 * EquipmentSelectedSignal after it. The second controller wraps EquippedWeapons and passes weapon
 * switches on to it.
 */
#include "battle/equipment/EquipmentGameController.h"

#include <exception>
#include <string>
#include <utility>

#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "platform/codec/JsonDump.h"
#include "runtime/Format.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::battle::equipment {
namespace {

// Looks for a case-sensitive substring: a group named "PrimaryRifles" would match "Primary", one
// named "primary" would not. A null item, or one without definitions, group record or group name,
// gives false.
bool GroupContains(const shared::protocol::Item* item, const char* part) {
    auto wrapped = item ? item->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    auto group = wrapped && wrapped->Definitions
                     ? matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(
                           *wrapped->Definitions)
                     : nullptr;
    return group && group->Group && group->Group->find(part) != std::string::npos;
}

}  // namespace

// The bus is stored before the body runs because SelectDefault may already fire on it. A listener
// must be subscribed before construction to hear of the default set.
EquipmentGameController::EquipmentGameController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                                 std::shared_ptr<matchnet::IMessageSender> sender,
                                                 std::shared_ptr<core::SignalBus> bus,
                                                 std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)), _Sender(std::move(sender)), _SignalBus(std::move(bus)) {
    SelectDefault();
}

// Sets without EquipmentData are skipped, so a non-null result proves that both Data and the set's
// EquipmentData exist; the request handler relies on this and reads them unchecked. With duplicate
// ids the first set wins.
std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> EquipmentGameController::SetOf(
    std::int32_t equipmentId) const {
    if (!Data || !Data->EquipmentsInventoryData) return nullptr;
    for (const auto& set : Data->EquipmentsInventoryData->Equipments)
        if (set && set->EquipmentData && set->EquipmentData->EquipmentId == equipmentId) return set;
    return nullptr;
}

// The first set flagged as default wins. With none, the selection stays as it was and no signal is
// fired; the error gives the unit's id, or -1 when it has none.
void EquipmentGameController::SelectDefault() {
    if (Data && Data->EquipmentsInventoryData)
        for (const auto& set : Data->EquipmentsInventoryData->Equipments)
            if (set && set->DefaultSelectedData && set->DefaultSelectedData->IsDefaultSelected) {
                Select(set);
                return;
            }
    if (_Logger)
        _Logger->LogError(
            rt::Format("Unit {0} has no default equipment", Data && Data->IdData ? Data->IdData->Id : -1));
}

// Reuses an existing SelectedEquipmentData, so whoever holds that pointer sees the new set. Data
// must not be null here.
void EquipmentGameController::Select(const std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>& set) {
    if (!Data->SelectedEquipmentData)
        Data->SelectedEquipmentData = std::make_shared<matchnet::protocol::SelectedEquipmentData>();
    Data->SelectedEquipmentData->SetEquipmentItemDataGroup(set);
    if (_SignalBus) _SignalBus->FireSignal(weapons::EquipmentSelectedSignal{Data->IdData});
}

void EquipmentGameController::SelectEquipmentRequestReceived(
    const weapons::SelectEquipmentRequestSignal& signal) {
    auto set = SetOf(signal.EquipmentId);
    if (!set) {
        if (_Logger)
            _Logger->LogError(
                rt::Format("Cant select equipment {0}: the unit has no such set", signal.EquipmentId));
        return;
    }
    const auto* list = Data->ItemEquipmentData ? Data->ItemEquipmentData->Find(set) : nullptr;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> primary;
    std::vector<std::shared_ptr<weapons::GunRecord>> guns;
    if (list)
        for (const auto& construct : *list) {
            const shared::protocol::Item* item = construct ? construct->Weapon.get() : nullptr;
            if (!primary && GroupContains(item, "Primary")) primary = construct;
            // Items without a gun record are left out, so positions count guns only: with a
            // gunless item first and the primary gun second, the primary's index is 0.
            if (auto gun = weapons::ActiveWeapon::GunRecordOf(item)) guns.push_back(std::move(gun));
        }
    if (!primary) {
        if (_Logger)
            _Logger->LogError(
                rt::Format("Cant select equipment {0}: it has no primary weapon", signal.EquipmentId));
        return;
    }
    auto primaryGun = weapons::ActiveWeapon::GunRecordOf(primary->Weapon.get());
    std::int32_t index = -1;
    // Records are compared by pointer. The index stays -1 if the primary weapon has no gun record,
    // since the list holds no null.
    for (std::size_t i = 0; i < guns.size(); ++i)
        if (guns[i] == primaryGun) index = static_cast<std::int32_t>(i);
    auto select = std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
        Data->IdData, set->EquipmentData->EquipmentId, index, index, -1);
    if (_Logger)
        _Logger->Log("Send " + select->GetType().FullName() + " over network with data " +
                     platform::ToJsonString(*select));
    if (_Sender) _Sender->SendNetworkSignal(select, true, false);
}

void EquipmentGameController::OnEquipmentChanged(
    const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal) {
    if (!signal) return;
    auto set = SetOf(signal->EquipmentId);
    if (!set) {
        if (_Logger)
            _Logger->LogError(rt::Format("Ignored equipment {0} of unit {1}: the unit has no such set",
                                         signal->EquipmentId, Data->IdData ? Data->IdData->Id : -1));
        return;
    }
    const auto& selected =
        Data->SelectedEquipmentData ? Data->SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    // A signal may name the set already worn; stopping here keeps listeners from being told of a
    // change that did not happen.
    if (selected == set) return;
    Data->SelectedEquipmentData->SetEquipmentItemDataGroup(set);
    // This is the set's own IdData id, not the EquipmentId it was looked up by. It is written
    // before the signal is fired, so listeners find the selection and the health data in step.
    if (Data->MaxHealthMapData && set->IdData) Data->MaxHealthMapData->EquippedSetId = set->IdData->Id;
    if (_SignalBus) _SignalBus->FireSignal(weapons::EquipmentSelectedSignal{Data->IdData});
}

WeaponEquipmentController::WeaponEquipmentController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger)
    : DataGroupController(data, std::move(logger)) {
    // Another player's inventory comes from the network: a set it cannot fill is logged, and the unit
    // goes on without a weapon in hand rather than failing its whole creation.
    try {
        _Equipment = std::make_unique<matchnet::EquippedWeapons>(Data);
    } catch (const std::exception& e) {
        if (_Logger)
            _Logger->LogError(rt::Format("Cant equip the weapons of unit {0}: {1}",
                                         Data && Data->IdData ? Data->IdData->Id : -1,
                                         std::string(e.what())));
    }
}

// Does nothing when the constructor could not equip the sets.
void WeaponEquipmentController::UpdateActiveWeapon(const weapons::UpdateActiveWeaponSignal&) {
    if (_Equipment) _Equipment->UpdateActiveWeapon();
}

}  // namespace fox::battle::equipment

FOX_TYPE(fox::battle::equipment::EquipmentGameController)
FOX_TYPE(fox::battle::equipment::WeaponEquipmentController)

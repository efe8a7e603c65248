/*
 * Fills a dropdown with the inventory's ranged weapons and turns a pick into a network request to
 * select that weapon. `_Weapons` links the two steps: the option at an index stands for the entry
 * at the same index. A pick is resolved by name against the weapons equipped in the current unit's
 * selected slot, and then becomes a position among that slot's guns. If a link in this chain is
 * absent, the handler returns before sending.
 */
#include "devtools/test-scenes/SwitchWeaponDropDownController.h"

#include <string>
#include <utility>

#include "battle/common/weapons/ActiveWeapon.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "platform/codec/JsonDump.h"
#include "runtime/Format.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::devtools {

namespace {

// Missing definitions, a missing name record and an unset name all give an empty string, so
// callers need no null checks.
std::string DropDownNameOf(const shared::protocol::WrappedDefinitionsData* definitions) {
    auto name = definitions ? definitions->Get<shared::ItemNameDef>() : nullptr;
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

std::string DropDownNameOf(const shared::protocol::Item* item) {
    return DropDownNameOf(item ? item->GetData<shared::protocol::WrappedDefinitionsData>().get() : nullptr);
}

}  // namespace

SwitchWeaponDropDownController::SwitchWeaponDropDownController(ui::DropdownView* dropdownView,
                                                               std::shared_ptr<core::GameContext> gameContext)
    : _DropdownView(dropdownView), _GameContext(std::move(gameContext)) {}

void SwitchWeaponDropDownController::OnInjected() {
    // Emptied first so that a repeated call rebuilds the list instead of appending to it.
    _Weapons.clear();
    if (auto inventory = _ItemsService ? _ItemsService->Inventory() : nullptr)
        for (const auto& item : inventory->Items()) {
            auto view = item ? item->GetDataGroup<matchnet::protocol::SwitchWeaponDataGroup>() : nullptr;
            if (!view || !view->WrappedDefinitionsData) continue;
            auto group = view->WrappedDefinitionsData->Get<shared::ItemGroupDef>();
            // A prefix test, so subgroups below "Weapon/Ranged" count too; an unset group becomes
            // an empty string and fails.
            if (group && group->Group.ValueOr(std::string()).starts_with("Weapon/Ranged"))
                _Weapons.push_back(view);
        }
    engine::Dropdown* dropdown = _DropdownView ? _DropdownView->Dropdown.get() : nullptr;
    if (!dropdown) return;
    dropdown->ClearOptions();
    std::vector<std::string> names;
    // One name for each weapon, even an empty one, because skipping any would shift the option
    // indices away from `_Weapons`.
    for (const auto& weapon : _Weapons) names.push_back(DropDownNameOf(weapon->WrappedDefinitionsData.get()));
    dropdown->AddOptions(names);
    // Subscribed after the options are in place. The callback holds a bare `this`, so the
    // subscription must not outlive the controller.
    picked_ = dropdown->onValueChanged.Subscribe([this](int index) { OnSelectWeapon(index); });
}

void SwitchWeaponDropDownController::OnSelectWeapon(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _Weapons.size()) return;
    const std::string name =
        DropDownNameOf(_Weapons[static_cast<std::size_t>(index)]->WrappedDefinitionsData.get());
    core::ConsoleLog::LogError(rt::Format("Select: {0} weapon: {1}", index, name));
    if (!_GameContext) return;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> unit;
    // The first group marked as current wins, and the search stops there.
    for (const auto& group : _GameContext->GetDataGroups<matchnet::protocol::WeaponDataGroup>())
        if (group->CurrentData && group->CurrentData->IsCurrent()) {
            unit = group;
            break;
        }
    if (!unit || !unit->SelectedEquipmentData || !unit->ItemEquipmentData) return;
    const auto& slot = unit->SelectedEquipmentData->EquipmentItemDataGroup();
    if (!slot || !slot->EquipmentData) return;
    // The equipped records are keyed by the slot's data group, so the lookup needs that very slot
    // and not its equipment id.
    const auto* records = unit->ItemEquipmentData->EquippedConstructionDatas.TryGetValue(slot);
    if (!records) return;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> chosen;
    // Inventory views and equipped records are different types, so the name is what links them;
    // the first match is taken.
    for (const auto& record : *records)
        if (record && DropDownNameOf(record->Weapon.get()) == name) {
            chosen = record;
            break;
        }
    if (!chosen) return;
    std::int32_t selectedWeaponId = -1;
    // Counts only records that have a gun view: with gun A, a record without one and then gun B,
    // choosing B gives 1, not 2.
    std::int32_t position = 0;
    const auto chosenGun = battle::weapons::ActiveWeapon::GunRecordOf(chosen->Weapon.get());
    for (const auto& record : *records) {
        auto gun = record ? battle::weapons::ActiveWeapon::GunRecordOf(record->Weapon.get()) : nullptr;
        if (!gun) continue;
        // Compares the gun records themselves and not their names, so another gun with the same
        // name does not match.
        if (gun == chosenGun) {
            selectedWeaponId = position;
            break;
        }
        ++position;
    }
    // Without a gun view the weapon has no place among the slot's guns: -1 would name none.
    if (!chosenGun || selectedWeaponId < 0) {
        core::ConsoleLog::LogError(rt::Format(kNoGunView, name));
        return;
    }
    // Carries the unit's id, the slot's equipment id and the gun position found above, which is 0
    // or more by this point.
    auto select = std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
        unit->IdData, slot->EquipmentData->EquipmentId, selectedWeaponId, selectedWeaponId, -1);
    core::ConsoleLog::Log("Send " + select->GetType().FullName() + " over network with data " +
                          platform::ToJsonString(*select));
    if (_Sender) _Sender->SendNetworkSignal(select, true, false);
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::SwitchWeaponDropDownController)

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/DefaultEquipmentDef.h"
#include "shared-logic/definitions/records/DefaultItemDef.h"
#include "shared-logic/definitions/records/GiveItemDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemUpgradeByLevelDef.h"
#include "shared-logic/modules/inventory/ChangeCountStrategyFactory.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/records/InventoryModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

class ChangeItemCountSharedLogicSignal;
class EquipItemSharedLogicSignal;
class UnlockUpgradeSharedLogicSignal;
class EquipUpgradeSharedLogicSignal;
class UnEquipUpgradeSharedLogicSignal;
class SelectDefaultEquipmentSharedLogicSignal;
class UpgradeItemLevelSharedLogicSignal;
struct UpgradeLevelDependendItemsSignal;
class UnlockItemSharedLogicSignal;

// Owns the player's inventory: builds a new player's items, keeps every item linked to the
// definitions of its level, and applies the changes other modules ask for by rules signals (counts,
// equipping, unlocking, upgrades). How a count change acts depends on the item's group.
//
// A change that would take a count or balance below zero is refused: the command fails with
// std::invalid_argument and the item keeps its count.
class InventoryModule : public SharedLogicModule<InventoryModuleState>, public core::IDependent {
    FOX_CLASS(InventoryModule, "CorvidLib.SharedLogic.Modules.InventoryModule",
              SharedLogicModule<InventoryModuleState>, core::IDependent)
    FOX_DEPENDENCIES(InventoryModule, FOX_DEPENDENCY(_DefaultItemDefs), FOX_DEPENDENCY(_DefaultEquipmentDefs),
                     FOX_DEPENDENCY(_ItemGroupDefs), FOX_DEPENDENCY(_ItemUpgradeByLevelDefs),
                     FOX_DEPENDENCY(_GiveItemDefs), FOX_DEPENDENCY(_ItemPackDefs),
                     FOX_DEPENDENCY(_ItemsModule), FOX_DEPENDENCY(_SignalBus))

public:
    InventoryModule() = default;
    ~InventoryModule() override;

    // The state's inventory (the default state is made first when there is none).
    const std::shared_ptr<shared::protocol::Inventory>& Inventory();
    // The first item whose definition id is "EXPERIENCE", or null.
    std::shared_ptr<shared::protocol::Item> GetExpItem();
    DefinitionsWrapper& GetDefinitionsWrapper() { return _DefinitionsWrapper; }
    ChangeCountStrategyFactory& ChangeCountFactory();

    // Reported to the client after the command (created when the module is injected).
    std::unique_ptr<ScheduledAction<std::int32_t>> CardGained;
    std::unique_ptr<ScheduledAction<std::int32_t, std::string>> CardSpent;
    std::unique_ptr<ScheduledAction<std::string>> FirstCardItemDrop;
    std::unique_ptr<ScheduledAction<std::string, std::int32_t>> CurrencyGained;
    std::unique_ptr<ScheduledAction<std::string>> OnItemCountChanged;

    int32_t MakeDefaultStatePriority() override { return 900; }
    rt::Bytes SerializedState() override;
    void SerializedState(const rt::Bytes& value) override;
    void MakeDefaultState() override;
    void OnInjected() override;

    // The handlers of the rules signals, also called directly by the module itself.
    void ChangeCount(const ChangeItemCountSharedLogicSignal& signal);
    void EquipItem(const EquipItemSharedLogicSignal& signal);
    void UnlockUpgrade(const UnlockUpgradeSharedLogicSignal& signal);
    void EquipUpgrade(const EquipUpgradeSharedLogicSignal& signal);
    void UnEquipUpgrade(const UnEquipUpgradeSharedLogicSignal& signal);
    void SelectDefaultEquipment(const SelectDefaultEquipmentSharedLogicSignal& signal);
    void UpgradeItemLevel(const UpgradeItemLevelSharedLogicSignal& signal);
    void UpgradeLevelDependendItems(const UpgradeLevelDependendItemsSignal& signal);
    void GiveAll();
    void UnlockItem(const UnlockItemSharedLogicSignal& signal);
    void UnlockAll();

private:
    std::shared_ptr<DefsList<DefaultItemDef>> _DefaultItemDefs;
    std::shared_ptr<DefsList<DefaultEquipmentDef>> _DefaultEquipmentDefs;
    std::shared_ptr<DefsList<ItemGroupDef>> _ItemGroupDefs;
    std::shared_ptr<DefsList<ItemUpgradeByLevelDef>> _ItemUpgradeByLevelDefs;
    std::shared_ptr<DefsList<GiveItemDef>> _GiveItemDefs;
    std::shared_ptr<DefsList<ItemPackDef>> _ItemPackDefs;
    std::shared_ptr<ItemsModule> _ItemsModule;
    std::shared_ptr<core::SignalBus> _SignalBus;

    DefinitionsWrapper _DefinitionsWrapper;
    std::optional<ChangeCountStrategyFactory> changeCountFactory_;
    rt::ScopedSubscriptions _links;  // last: the subscriptions end before what they use

    shared::protocol::Inventory& Inv();
    void ChangeCount(const std::string& id, std::int32_t amount);
    void WrapAndInit();
    // The item with that inventory id; a missing one ends the command.
    std::shared_ptr<shared::protocol::Item> ItemById(const shared::protocol::IdIntData* id, const char* what);
    void SpendCards(const shared::protocol::Item& item, const shared::protocol::ItemDefinitionData& next);
    void SetLevel(shared::protocol::Item& item, std::int32_t level);
    // The upgrade price of an upgrade item and the cards it is paid with (null when there are none).
    std::int32_t UpgradePrice(const shared::protocol::Item& upgrade);
    std::shared_ptr<shared::protocol::Item> UpgradeCards(const shared::protocol::Item& upgrade);
    shared::protocol::EquipmentData& EquipmentById(std::int32_t equipmentId);
};

}  // namespace fox::shared

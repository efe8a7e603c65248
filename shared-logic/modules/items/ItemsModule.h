/*
 * Declares the module that holds the item index and the definition tables it is built from. The
 * tables come in as dependencies, OnInjected reads them once they are set, and readers then use
 * the public dictionary. The private table pointers serve only that build, so a change to a table
 * afterwards shows in the index only when OnInjected runs again. The dictionary is public and
 * unguarded, and is empty until the build has run.
 */
#pragma once

#include <memory>
#include <string>

#include "core/di/IDependent.h"
#include "runtime/Dictionary.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/definitions/records/CellsItemCostDef.h"
#include "shared-logic/definitions/records/IsCaseItemDef.h"
#include "shared-logic/definitions/records/ItemAbilityDef.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemCameraRecoilDef.h"
#include "shared-logic/definitions/records/ItemCaseCellGroupDef.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemCasePoolDef.h"
#include "shared-logic/definitions/records/ItemCompatibleGroupsDef.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemDefaultUpgradesDef.h"
#include "shared-logic/definitions/records/ItemDurationDef.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemGlowDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemHeatDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemLevelLimitDef.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"
#include "shared-logic/definitions/records/ItemLevelMaxDef.h"
#include "shared-logic/definitions/records/ItemMaterialDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemMeleeDef.h"
#include "shared-logic/definitions/records/ItemMovementDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemRarityDef.h"
#include "shared-logic/definitions/records/ItemRecoilDef.h"
#include "shared-logic/definitions/records/ItemReferenceDef.h"
#include "shared-logic/definitions/records/ItemReloadDef.h"
#include "shared-logic/definitions/records/ItemRestPositionDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemShopGroupDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/definitions/records/ItemSightDef.h"
#include "shared-logic/definitions/records/ItemSlotDef.h"
#include "shared-logic/definitions/records/ItemSoundDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"
#include "shared-logic/definitions/records/ItemStimDef.h"
#include "shared-logic/definitions/records/ItemUpgradeByLevelDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/definitions/records/ItemVfxDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/definitions/records/PlayerLevelsRewardDef.h"
#include "shared-logic/definitions/records/RarityChanceDef.h"
#include "shared-logic/records/ItemsModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// Joins, once, every definition table's rows by item definition id, so that item services read one
// list per item instead of searching 57 tables. No commands; its state is empty and never changes.
class ItemsModule : public SharedLogicModule<ItemsModuleState>, public core::IDependent {
    // Every table field below also has an entry in the dependency list that follows. A new table
    // needs four things: the include of its record, the field, the entry in that list and an
    // Append call in OnInjected. Without the Append call its rows would be supplied but would not
    // reach the index.
    FOX_CLASS(ItemsModule, "CorvidLib.SharedLogic.Modules.ItemsModule", SharedLogicModule<ItemsModuleState>,
              core::IDependent)
    FOX_DEPENDENCIES(ItemsModule, FOX_DEPENDENCY(ItemDefDefs), FOX_DEPENDENCY(ItemDurationDefDefs),
                     FOX_DEPENDENCY(ItemHealDefDefs), FOX_DEPENDENCY(ItemStimDefDefs),
                     FOX_DEPENDENCY(AdRewardDefDefs), FOX_DEPENDENCY(CellsItemCostDefDefs),
                     FOX_DEPENDENCY(IsCaseItemDefDefs), FOX_DEPENDENCY(ItemCaseCellGroupDefDefs),
                     FOX_DEPENDENCY(ItemCaseDefDefs), FOX_DEPENDENCY(ItemLevelLimitDefDefs),
                     FOX_DEPENDENCY(ItemAbilityDefDefs), FOX_DEPENDENCY(ItemAimingDefDefs),
                     FOX_DEPENDENCY(ItemAugmentDefDefs), FOX_DEPENDENCY(ItemCameraRecoilDefDefs),
                     FOX_DEPENDENCY(ItemCasePoolDefDefs), FOX_DEPENDENCY(ItemCompatibleGroupsDefDefs),
                     FOX_DEPENDENCY(ItemConsumeDefDefs), FOX_DEPENDENCY(ItemCooldownDefDefs),
                     FOX_DEPENDENCY(ItemCurrencyDefDefs), FOX_DEPENDENCY(ItemDamageDefDefs),
                     FOX_DEPENDENCY(ItemDefaultUpgradesDefDefs), FOX_DEPENDENCY(ItemEquipmentDefDefs),
                     FOX_DEPENDENCY(ItemGamePlayDefDefs), FOX_DEPENDENCY(ItemGlowDefDefs),
                     FOX_DEPENDENCY(ItemGrenadeDefDefs), FOX_DEPENDENCY(ItemGroupDefDefs),
                     FOX_DEPENDENCY(ItemHeatDefDefs), FOX_DEPENDENCY(ItemIapDefDefs),
                     FOX_DEPENDENCY(ItemIconDefDefs), FOX_DEPENDENCY(ItemLevelLockDefDefs),
                     FOX_DEPENDENCY(ItemLevelMaxDefDefs), FOX_DEPENDENCY(ItemMaterialDefDefs),
                     FOX_DEPENDENCY(ItemMaxLevelDefDefs), FOX_DEPENDENCY(ItemMeleeDefDefs),
                     FOX_DEPENDENCY(ItemMovementDefDefs), FOX_DEPENDENCY(ItemNameDefDefs),
                     FOX_DEPENDENCY(ItemPackDefDefs), FOX_DEPENDENCY(ItemPrefabDefDefs),
                     FOX_DEPENDENCY(ItemRPDefDefs), FOX_DEPENDENCY(ItemRarityDefDefs),
                     FOX_DEPENDENCY(ItemRecoilDefDefs), FOX_DEPENDENCY(ItemReferenceDefDefs),
                     FOX_DEPENDENCY(ItemReloadDefDefs), FOX_DEPENDENCY(ItemRestPositionDefDefs),
                     FOX_DEPENDENCY(ItemShootDefDefs), FOX_DEPENDENCY(ItemShopGroupDefDefs),
                     FOX_DEPENDENCY(ItemShopOfferDefDefs), FOX_DEPENDENCY(ItemSightDefDefs),
                     FOX_DEPENDENCY(ItemSlotDefDefs), FOX_DEPENDENCY(ItemSoundDefDefs),
                     FOX_DEPENDENCY(ItemSpreadDefDefs), FOX_DEPENDENCY(ItemUpgradeByLevelDefDefs),
                     FOX_DEPENDENCY(ItemUpgradeDefDefs), FOX_DEPENDENCY(ItemVfxDefDefs),
                     FOX_DEPENDENCY(ItemVisualNameDefDefs), FOX_DEPENDENCY(PlayerLevelsRewardDefDefs),
                     FOX_DEPENDENCY(RarityChanceDefDefs))

public:
    // Item definition id to its records: the ItemDef first, then the other tables' rows in table
    // order, each table's rows in page order.
    rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>> ItemDefinitionDatas;

    // Builds the index; a second ItemDef with the same id ends the set-up (std::invalid_argument).
    void OnInjected() override;

private:
    // The one table that creates index entries. If it is null or has no rows the index stays
    // empty, and the rows of all the tables below are dropped, since none finds its id. It is also
    // the one table whose ids must be unique.
    std::shared_ptr<DefsList<shared::protocol::ItemDef>> ItemDefDefs;
    // From here on a table only adds to entries that exist. A null pointer is accepted and means
    // no rows, and an item may have none, one or several rows in the same table.
    std::shared_ptr<DefsList<shared::protocol::ItemDurationDef>> ItemDurationDefDefs;
    // A table without a row for an item leaves no gap in that item's list. An item with no
    // duration row has its heal row at index 1, right after the ItemDef; with one duration row it
    // is at index 2. Find a record by its type, not by its position.
    std::shared_ptr<DefsList<shared::protocol::ItemHealDef>> ItemHealDefDefs;
    std::shared_ptr<DefsList<shared::protocol::ItemStimDef>> ItemStimDefDefs;
    // The record types of this table and those below are in fox::shared itself, while the four
    // above are in shared::protocol. Like the others, these rows are joined by their own Id, so a
    // reward row counts only if that Id is an item's.
    std::shared_ptr<DefsList<AdRewardDef>> AdRewardDefDefs;
    std::shared_ptr<DefsList<CellsItemCostDef>> CellsItemCostDefDefs;
    std::shared_ptr<DefsList<IsCaseItemDef>> IsCaseItemDefDefs;
    // This table is joined before ItemCaseDef, so an item with rows in both lists its cell group
    // rows first.
    std::shared_ptr<DefsList<ItemCaseCellGroupDef>> ItemCaseCellGroupDefDefs;
    std::shared_ptr<DefsList<ItemCaseDef>> ItemCaseDefDefs;
    // The tables are not in strict alphabetical order, here for one. The fields follow the order
    // of the Append calls, but it is the calls that decide the record order; moving a field alone
    // changes nothing in the index.
    std::shared_ptr<DefsList<ItemLevelLimitDef>> ItemLevelLimitDefDefs;
    std::shared_ptr<DefsList<ItemAbilityDef>> ItemAbilityDefDefs;
    std::shared_ptr<DefsList<ItemAimingDef>> ItemAimingDefDefs;
    std::shared_ptr<DefsList<ItemAugmentDef>> ItemAugmentDefDefs;
    std::shared_ptr<DefsList<ItemCameraRecoilDef>> ItemCameraRecoilDefDefs;
    // Joined apart from the other case tables: the level limit, ability, aiming, augment and
    // camera recoil rows of an item come between its ItemCaseDef rows and these.
    std::shared_ptr<DefsList<ItemCasePoolDef>> ItemCasePoolDefDefs;
    std::shared_ptr<DefsList<ItemCompatibleGroupsDef>> ItemCompatibleGroupsDefDefs;
    std::shared_ptr<DefsList<ItemConsumeDef>> ItemConsumeDefDefs;
    std::shared_ptr<DefsList<ItemCooldownDef>> ItemCooldownDefDefs;
    std::shared_ptr<DefsList<ItemCurrencyDef>> ItemCurrencyDefDefs;
    std::shared_ptr<DefsList<ItemDamageDef>> ItemDamageDefDefs;
    // Separate from the two upgrade tables near the end of the list; an item with rows in all
    // three has these first.
    std::shared_ptr<DefsList<ItemDefaultUpgradesDef>> ItemDefaultUpgradesDefDefs;
    std::shared_ptr<DefsList<ItemEquipmentDef>> ItemEquipmentDefDefs;
    std::shared_ptr<DefsList<ItemGamePlayDef>> ItemGamePlayDefDefs;
    std::shared_ptr<DefsList<ItemGlowDef>> ItemGlowDefDefs;
    std::shared_ptr<DefsList<ItemGrenadeDef>> ItemGrenadeDefDefs;
    std::shared_ptr<DefsList<ItemGroupDef>> ItemGroupDefDefs;
    std::shared_ptr<DefsList<ItemHeatDef>> ItemHeatDefDefs;
    std::shared_ptr<DefsList<ItemIapDef>> ItemIapDefDefs;
    std::shared_ptr<DefsList<ItemIconDef>> ItemIconDefDefs;
    std::shared_ptr<DefsList<ItemLevelLockDef>> ItemLevelLockDefDefs;
    // Not the same table as ItemMaxLevelDef two fields below, despite the like names. The two have
    // different record types and both are joined, so an item can carry a row of each.
    std::shared_ptr<DefsList<ItemLevelMaxDef>> ItemLevelMaxDefDefs;
    std::shared_ptr<DefsList<ItemMaterialDef>> ItemMaterialDefDefs;
    std::shared_ptr<DefsList<ItemMaxLevelDef>> ItemMaxLevelDefDefs;
    std::shared_ptr<DefsList<ItemMeleeDef>> ItemMeleeDefDefs;
    std::shared_ptr<DefsList<ItemMovementDef>> ItemMovementDefDefs;
    std::shared_ptr<DefsList<ItemNameDef>> ItemNameDefDefs;
    std::shared_ptr<DefsList<ItemPackDef>> ItemPackDefDefs;
    std::shared_ptr<DefsList<ItemPrefabDef>> ItemPrefabDefDefs;
    std::shared_ptr<DefsList<ItemRPDef>> ItemRPDefDefs;
    std::shared_ptr<DefsList<ItemRarityDef>> ItemRarityDefDefs;
    std::shared_ptr<DefsList<ItemRecoilDef>> ItemRecoilDefDefs;
    // Only the row's own Id decides which item it belongs to. Whatever else the record holds is
    // not read while the index is built, here as in every other table.
    std::shared_ptr<DefsList<ItemReferenceDef>> ItemReferenceDefDefs;
    std::shared_ptr<DefsList<ItemReloadDef>> ItemReloadDefDefs;
    std::shared_ptr<DefsList<ItemRestPositionDef>> ItemRestPositionDefDefs;
    std::shared_ptr<DefsList<ItemShootDef>> ItemShootDefDefs;
    // Distinct from ItemGroupDef above, whose rows come twenty tables earlier in the join order.
    std::shared_ptr<DefsList<ItemShopGroupDef>> ItemShopGroupDefDefs;
    std::shared_ptr<DefsList<ItemShopOfferDef>> ItemShopOfferDefDefs;
    std::shared_ptr<DefsList<ItemSightDef>> ItemSightDefDefs;
    std::shared_ptr<DefsList<ItemSlotDef>> ItemSlotDefDefs;
    std::shared_ptr<DefsList<ItemSoundDef>> ItemSoundDefDefs;
    std::shared_ptr<DefsList<ItemSpreadDef>> ItemSpreadDefDefs;
    // A table where the handling of repeated ids matters if an item has a row per level: three
    // rows with the same Id give three records, in page order, ahead of the item's ItemUpgradeDef
    // rows.
    std::shared_ptr<DefsList<ItemUpgradeByLevelDef>> ItemUpgradeByLevelDefDefs;
    std::shared_ptr<DefsList<ItemUpgradeDef>> ItemUpgradeDefDefs;
    std::shared_ptr<DefsList<ItemVfxDef>> ItemVfxDefDefs;
    std::shared_ptr<DefsList<ItemVisualNameDef>> ItemVisualNameDefDefs;
    // Joined by Id like the item tables, whatever the name suggests: a row reaches the index only
    // when its Id equals the id of an ItemDef.
    std::shared_ptr<DefsList<PlayerLevelsRewardDef>> PlayerLevelsRewardDefDefs;
    // Last in the join order, so its rows close the list of any item that has them.
    std::shared_ptr<DefsList<RarityChanceDef>> RarityChanceDefDefs;
};

}  // namespace fox::shared

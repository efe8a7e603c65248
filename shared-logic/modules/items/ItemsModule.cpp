/*
 * Builds the item index in two stages: the ItemDef table creates one entry per id, then each other
 * table's rows are added to the entries that already exist. Only the first stage can create an id,
 * so it has to finish before the first Append. The order of the Append calls is the order of the
 * records inside an entry, and no later step sorts them.
 */
#include "shared-logic/modules/items/ItemsModule.h"

#include <stdexcept>

#include "shared-logic/rules/calls/ModuleClassOf.h"

namespace fox::shared {
namespace {

using Index = rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>;

// Rows whose id no ItemDef has are skipped without a word.
template <class T>
void Append(Index& index, const std::shared_ptr<DefsList<T>>& rows) {
    // A table that was not supplied adds nothing, and the set-up goes on.
    if (!rows) return;
    for (const auto& row : *rows) {
        if (!row || !row->Id) continue;
        auto it = index.find(*row->Id);
        // Rows are added without a check for repeats: two rows of one table with id "a" both land
        // in the entry of "a", in table order.
        if (it != index.end()) it->second->Defs->push_back(row);
    }
}

}  // namespace

// Runs two passes over the ItemDef table, so a repeated id is found before any record is stored.
// The exception leaves the index holding the entries made so far, all of them still empty.
void ItemsModule::OnInjected() {
    // Without this a second call would meet its own earlier ids and throw.
    ItemDefinitionDatas.clear();
    if (ItemDefDefs) {
        for (const auto& row : *ItemDefDefs) {
            const std::string id = row ? row->Id.ValueOr(std::string()) : std::string();
            // A row without an Id counts under the empty string, so two such rows also collide.
            if (ItemDefinitionDatas.ContainsKey(id))
                throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
            ItemDefinitionDatas.Add(id, std::make_shared<shared::protocol::ItemDefinitionData>());
        }
        // The key has to be derived just as in the first pass, because at() throws for a key that
        // is not there.
        for (const auto& row : *ItemDefDefs)
            ItemDefinitionDatas.at(row->Id.ValueOr(std::string()))->Defs->push_back(row);
    }
    // With no ItemDef table the index is empty here, and these calls then find no entry for any
    // row.
    Append(ItemDefinitionDatas, ItemDurationDefDefs);
    Append(ItemDefinitionDatas, ItemHealDefDefs);
    Append(ItemDefinitionDatas, ItemStimDefDefs);
    Append(ItemDefinitionDatas, AdRewardDefDefs);
    Append(ItemDefinitionDatas, CellsItemCostDefDefs);
    Append(ItemDefinitionDatas, IsCaseItemDefDefs);
    Append(ItemDefinitionDatas, ItemCaseCellGroupDefDefs);
    Append(ItemDefinitionDatas, ItemCaseDefDefs);
    Append(ItemDefinitionDatas, ItemLevelLimitDefDefs);
    Append(ItemDefinitionDatas, ItemAbilityDefDefs);
    Append(ItemDefinitionDatas, ItemAimingDefDefs);
    Append(ItemDefinitionDatas, ItemAugmentDefDefs);
    Append(ItemDefinitionDatas, ItemCameraRecoilDefDefs);
    Append(ItemDefinitionDatas, ItemCasePoolDefDefs);
    Append(ItemDefinitionDatas, ItemCompatibleGroupsDefDefs);
    Append(ItemDefinitionDatas, ItemConsumeDefDefs);
    Append(ItemDefinitionDatas, ItemCooldownDefDefs);
    Append(ItemDefinitionDatas, ItemCurrencyDefDefs);
    Append(ItemDefinitionDatas, ItemDamageDefDefs);
    Append(ItemDefinitionDatas, ItemDefaultUpgradesDefDefs);
    Append(ItemDefinitionDatas, ItemEquipmentDefDefs);
    Append(ItemDefinitionDatas, ItemGamePlayDefDefs);
    Append(ItemDefinitionDatas, ItemGlowDefDefs);
    Append(ItemDefinitionDatas, ItemGrenadeDefDefs);
    Append(ItemDefinitionDatas, ItemGroupDefDefs);
    Append(ItemDefinitionDatas, ItemHeatDefDefs);
    Append(ItemDefinitionDatas, ItemIapDefDefs);
    Append(ItemDefinitionDatas, ItemIconDefDefs);
    Append(ItemDefinitionDatas, ItemLevelLockDefDefs);
    Append(ItemDefinitionDatas, ItemLevelMaxDefDefs);
    Append(ItemDefinitionDatas, ItemMaterialDefDefs);
    Append(ItemDefinitionDatas, ItemMaxLevelDefDefs);
    Append(ItemDefinitionDatas, ItemMeleeDefDefs);
    Append(ItemDefinitionDatas, ItemMovementDefDefs);
    Append(ItemDefinitionDatas, ItemNameDefDefs);
    Append(ItemDefinitionDatas, ItemPackDefDefs);
    Append(ItemDefinitionDatas, ItemPrefabDefDefs);
    Append(ItemDefinitionDatas, ItemRPDefDefs);
    Append(ItemDefinitionDatas, ItemRarityDefDefs);
    Append(ItemDefinitionDatas, ItemRecoilDefDefs);
    Append(ItemDefinitionDatas, ItemReferenceDefDefs);
    Append(ItemDefinitionDatas, ItemReloadDefDefs);
    Append(ItemDefinitionDatas, ItemRestPositionDefDefs);
    Append(ItemDefinitionDatas, ItemShootDefDefs);
    Append(ItemDefinitionDatas, ItemShopGroupDefDefs);
    Append(ItemDefinitionDatas, ItemShopOfferDefDefs);
    Append(ItemDefinitionDatas, ItemSightDefDefs);
    Append(ItemDefinitionDatas, ItemSlotDefDefs);
    Append(ItemDefinitionDatas, ItemSoundDefDefs);
    Append(ItemDefinitionDatas, ItemSpreadDefDefs);
    Append(ItemDefinitionDatas, ItemUpgradeByLevelDefDefs);
    Append(ItemDefinitionDatas, ItemUpgradeDefDefs);
    Append(ItemDefinitionDatas, ItemVfxDefDefs);
    Append(ItemDefinitionDatas, ItemVisualNameDefDefs);
    Append(ItemDefinitionDatas, PlayerLevelsRewardDefDefs);
    Append(ItemDefinitionDatas, RarityChanceDefDefs);
}

// Explicit instantiation: emits ModuleClass for this module here, where the class is complete, so
// that other translation units can link to it.
template const rt::Type& calls::ModuleClass<ItemsModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::ItemsModule)

/*
 * Builds the table that describes the fields of Definitions and refills its maps by Id. A caller
 * can walk Fields, use an entry's page name to find the page, and call the entry's functions with
 * the container as owner. The entries hold names and function pointers but no records, so one
 * table serves every instance. Storing a list through an entry does not touch the maps; they
 * follow when OnAfterDeserialize runs, so that call belongs after the last list is stored.
 */
#include "shared-logic/definitions/Definitions.h"

#include <array>

#include "shared-logic/definitions/DefinitionsFieldOf.h"

namespace fox::shared {

namespace {

using D = Definitions;

// The count 77 is 73 lists plus 4 maps and changes with the entries: too many stop the build, too
// few leave zeroed entries with null names and functions at the end. Lists stand at indexes 0 to
// 72 in the order of the class, maps at 73 to 76. The first string is the field's name, the second
// its page; NicknameSources, BotNames, Abilities and Tutorials are pages not named after their
// record type. The page of a mapped list occurs twice, so a search by page name must also look at
// IsMap.
const std::array<DefinitionsField, 77> kFields{{
    ListField<D, CaseItemMapDef, &D::CaseItemMapDefs>("CaseItemMapDefs", "CaseItemMapDef"),
    ListField<D, NicknamesGenerationDef, &D::NicknamesGenerationDefs>("NicknamesGenerationDefs",
                                                                      "NicknameSources"),
    ListField<D, BotNicknamesDef, &D::BotNicknamesDefs>("BotNicknamesDefs", "BotNames"),
    ListField<D, ContractChallengeDef, &D::ContractChallengeDefs>("ContractChallengeDefs",
                                                                  "ContractChallengeDef"),
    ListField<D, ContractDef, &D::ContractDefs>("ContractDefs", "ContractDef"),
    ListField<D, PlayerLevelsDef, &D::PlayerLevelsDefs>("PlayerLevelsDefs", "PlayerLevelsDef"),
    ListField<D, DefaultItemDef, &D::DefaultItemDefs>("DefaultItemDefs", "DefaultItemDef"),
    ListField<D, DefaultEquipmentDef, &D::DefaultEquipmentDefs>("DefaultEquipmentDefs",
                                                                "DefaultEquipmentDef"),
    ListField<D, ItemGroupDef, &D::ItemGroupDefs>("ItemGroupDefs", "ItemGroupDef"),
    ListField<D, ItemUpgradeByLevelDef, &D::ItemUpgradeByLevelDefs>("ItemUpgradeByLevelDefs",
                                                                    "ItemUpgradeByLevelDef"),
    ListField<D, GiveItemDef, &D::GiveItemDefs>("GiveItemDefs", "GiveItemDef"),
    ListField<D, ItemPackDef, &D::ItemPackDefs>("ItemPackDefs", "ItemPackDef"),
    ListField<D, PlayerLevelsGeneratedRewardDef, &D::PlayerLevelsGeneratedRewardDefs>(
        "PlayerLevelsGeneratedRewardDefs", "PlayerLevelsGeneratedRewardDef"),
    ListField<D, AbilityDef, &D::AbilityDefs>("AbilityDefs", "Abilities"),
    ListField<D, shared::protocol::ItemDef, &D::ItemDefs>("ItemDefs", "ItemDef"),
    ListField<D, shared::protocol::ItemDurationDef, &D::ItemDurationDefs>("ItemDurationDefs",
                                                                          "ItemDurationDef"),
    ListField<D, shared::protocol::ItemHealDef, &D::ItemHealDefs>("ItemHealDefs", "ItemHealDef"),
    ListField<D, shared::protocol::ItemStimDef, &D::ItemStimDefs>("ItemStimDefs", "ItemStimDef"),
    ListField<D, AdRewardDef, &D::AdRewardDefs>("AdRewardDefs", "AdRewardDef"),
    ListField<D, CellsItemCostDef, &D::CellsItemCostDefs>("CellsItemCostDefs", "CellsItemCostDef"),
    ListField<D, IsCaseItemDef, &D::IsCaseItemDefs>("IsCaseItemDefs", "IsCaseItemDef"),
    ListField<D, ItemCaseCellGroupDef, &D::ItemCaseCellGroupDefs>("ItemCaseCellGroupDefs",
                                                                  "ItemCaseCellGroupDef"),
    ListField<D, ItemCaseDef, &D::ItemCaseDefs>("ItemCaseDefs", "ItemCaseDef"),
    ListField<D, ItemLevelLimitDef, &D::ItemLevelLimitDefs>("ItemLevelLimitDefs", "ItemLevelLimitDef"),
    ListField<D, ItemAbilityDef, &D::ItemAbilityDefs>("ItemAbilityDefs", "ItemAbilityDef"),
    ListField<D, ItemAimingDef, &D::ItemAimingDefs>("ItemAimingDefs", "ItemAimingDef"),
    ListField<D, ItemAugmentDef, &D::ItemAugmentDefs>("ItemAugmentDefs", "ItemAugmentDef"),
    ListField<D, ItemCameraRecoilDef, &D::ItemCameraRecoilDefs>("ItemCameraRecoilDefs",
                                                                "ItemCameraRecoilDef"),
    ListField<D, ItemCasePoolDef, &D::ItemCasePoolDefs>("ItemCasePoolDefs", "ItemCasePoolDef"),
    ListField<D, ItemCompatibleGroupsDef, &D::ItemCompatibleGroupsDefs>("ItemCompatibleGroupsDefs",
                                                                        "ItemCompatibleGroupsDef"),
    ListField<D, ItemConsumeDef, &D::ItemConsumeDefs>("ItemConsumeDefs", "ItemConsumeDef"),
    ListField<D, ItemCooldownDef, &D::ItemCooldownDefs>("ItemCooldownDefs", "ItemCooldownDef"),
    ListField<D, ItemCurrencyDef, &D::ItemCurrencyDefs>("ItemCurrencyDefs", "ItemCurrencyDef"),
    ListField<D, ItemDamageDef, &D::ItemDamageDefs>("ItemDamageDefs", "ItemDamageDef"),
    ListField<D, ItemDefaultUpgradesDef, &D::ItemDefaultUpgradesDefs>("ItemDefaultUpgradesDefs",
                                                                      "ItemDefaultUpgradesDef"),
    ListField<D, ItemEquipmentDef, &D::ItemEquipmentDefs>("ItemEquipmentDefs", "ItemEquipmentDef"),
    ListField<D, ItemGamePlayDef, &D::ItemGamePlayDefs>("ItemGamePlayDefs", "ItemGamePlayDef"),
    ListField<D, ItemGlowDef, &D::ItemGlowDefs>("ItemGlowDefs", "ItemGlowDef"),
    ListField<D, ItemGrenadeDef, &D::ItemGrenadeDefs>("ItemGrenadeDefs", "ItemGrenadeDef"),
    ListField<D, ItemHeatDef, &D::ItemHeatDefs>("ItemHeatDefs", "ItemHeatDef"),
    ListField<D, ItemIapDef, &D::ItemIapDefs>("ItemIapDefs", "ItemIapDef"),
    ListField<D, ItemIconDef, &D::ItemIconDefs>("ItemIconDefs", "ItemIconDef"),
    ListField<D, ItemLevelLockDef, &D::ItemLevelLockDefs>("ItemLevelLockDefs", "ItemLevelLockDef"),
    ListField<D, ItemLevelMaxDef, &D::ItemLevelMaxDefs>("ItemLevelMaxDefs", "ItemLevelMaxDef"),
    ListField<D, ItemMaterialDef, &D::ItemMaterialDefs>("ItemMaterialDefs", "ItemMaterialDef"),
    ListField<D, ItemMaxLevelDef, &D::ItemMaxLevelDefs>("ItemMaxLevelDefs", "ItemMaxLevelDef"),
    ListField<D, ItemMeleeDef, &D::ItemMeleeDefs>("ItemMeleeDefs", "ItemMeleeDef"),
    ListField<D, ItemMovementDef, &D::ItemMovementDefs>("ItemMovementDefs", "ItemMovementDef"),
    ListField<D, ItemNameDef, &D::ItemNameDefs>("ItemNameDefs", "ItemNameDef"),
    ListField<D, ItemPrefabDef, &D::ItemPrefabDefs>("ItemPrefabDefs", "ItemPrefabDef"),
    ListField<D, ItemRPDef, &D::ItemRPDefs>("ItemRPDefs", "ItemRPDef"),
    ListField<D, ItemRarityDef, &D::ItemRarityDefs>("ItemRarityDefs", "ItemRarityDef"),
    ListField<D, ItemRecoilDef, &D::ItemRecoilDefs>("ItemRecoilDefs", "ItemRecoilDef"),
    ListField<D, ItemReferenceDef, &D::ItemReferenceDefs>("ItemReferenceDefs", "ItemReferenceDef"),
    ListField<D, ItemReloadDef, &D::ItemReloadDefs>("ItemReloadDefs", "ItemReloadDef"),
    ListField<D, ItemRestPositionDef, &D::ItemRestPositionDefs>("ItemRestPositionDefs",
                                                                "ItemRestPositionDef"),
    ListField<D, ItemShootDef, &D::ItemShootDefs>("ItemShootDefs", "ItemShootDef"),
    ListField<D, ItemShopGroupDef, &D::ItemShopGroupDefs>("ItemShopGroupDefs", "ItemShopGroupDef"),
    ListField<D, ItemShopOfferDef, &D::ItemShopOfferDefs>("ItemShopOfferDefs", "ItemShopOfferDef"),
    ListField<D, ItemSightDef, &D::ItemSightDefs>("ItemSightDefs", "ItemSightDef"),
    ListField<D, ItemSlotDef, &D::ItemSlotDefs>("ItemSlotDefs", "ItemSlotDef"),
    ListField<D, ItemSoundDef, &D::ItemSoundDefs>("ItemSoundDefs", "ItemSoundDef"),
    ListField<D, ItemSpreadDef, &D::ItemSpreadDefs>("ItemSpreadDefs", "ItemSpreadDef"),
    ListField<D, ItemUpgradeDef, &D::ItemUpgradeDefs>("ItemUpgradeDefs", "ItemUpgradeDef"),
    ListField<D, ItemVfxDef, &D::ItemVfxDefs>("ItemVfxDefs", "ItemVfxDef"),
    ListField<D, ItemVisualNameDef, &D::ItemVisualNameDefs>("ItemVisualNameDefs", "ItemVisualNameDef"),
    ListField<D, PlayerLevelsRewardDef, &D::PlayerLevelsRewardDefs>("PlayerLevelsRewardDefs",
                                                                    "PlayerLevelsRewardDef"),
    ListField<D, RarityChanceDef, &D::RarityChanceDefs>("RarityChanceDefs", "RarityChanceDef"),
    ListField<D, AchievementKeysDef, &D::AchievementKeysDefs>("AchievementKeysDefs", "AchievementKeysDef"),
    ListField<D, KeysStorageDef, &D::KeysStorageDefs>("KeysStorageDefs", "KeysStorageDef"),
    ListField<D, LeagueDef, &D::LeagueDefs>("LeagueDefs", "LeagueDef"),
    ListField<D, LeagueScoresChangeDef, &D::LeagueScoresChangeDefs>("LeagueScoresChangeDefs",
                                                                    "LeagueScoresChangeDef"),
    ListField<D, TutorialDef, &D::TutorialDefs>("TutorialDefs", "Tutorials"),
    MapField<D, ContractChallengeDef, &D::ContractChallengeDefDict>("ContractChallengeDefDict",
                                                                    "ContractChallengeDef"),
    MapField<D, ContractDef, &D::ContractDefDict>("ContractDefDict", "ContractDef"),
    MapField<D, PlayerLevelsGeneratedRewardDef, &D::PlayerLevelsGeneratedRewardDefDict>(
        "PlayerLevelsGeneratedRewardDefDict", "PlayerLevelsGeneratedRewardDef"),
    MapField<D, TutorialDef, &D::TutorialDefDict>("TutorialDefDict", "Tutorials"),
}};

}  // namespace

// The member initializers in the header do the work here: lists come from DefsPage::NewList, maps
// from make_shared. None of them reads another field, so their order carries no dependency. The
// maps need no fill at this point, because their lists are still empty.
Definitions::Definitions() = default;

// The span views a static table, so it stays valid after this object is destroyed, and it is the
// same for every instance. Code that walks it has to test IsMap before calling through an entry:
// ParsePage, Set, WritePage and CopyPage are null for a map, and CheckMappable is null for a list.
std::span<const DefinitionsField> Definitions::Fields() const {
    return kFields;
}

// The refills run one after another, and the first bad record ends the call with an exception.
// Suppose ContractDefs holds the Ids "a", "b", "a": ContractChallengeDefDict is complete,
// ContractDefDict holds "a" and "b", and the last two maps keep their former entries. A caller
// that wants to turn down such a list before a map is touched can run the map entry's
// CheckMappable on it first.
void Definitions::OnAfterDeserialize() {
    // Both pointers are dereferenced without a test, so they must be set; the table's Set keeps to
    // this by refusing a null list.
    FillById(*ContractChallengeDefDict, *ContractChallengeDefs);
    // The map is cleared first, so a contract that is gone from the new list is gone from the map
    // too.
    FillById(*ContractDefDict, *ContractDefs);
    // Ids have to be unique within one list only; the same Id in two lists goes into two different
    // maps.
    FillById(*PlayerLevelsGeneratedRewardDefDict, *PlayerLevelsGeneratedRewardDefs);
    // An empty list is no error: its map simply ends up empty.
    FillById(*TutorialDefDict, *TutorialDefs);
}

}  // namespace fox::shared

// Stands outside the namespace, so the class is named in full.
FOX_TYPE(fox::shared::Definitions)

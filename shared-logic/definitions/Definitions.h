/*
 * Holds the game's definition pages in one object: a typed list per page, and four maps that find
 * records by Id. Each field has an entry in the table that Fields returns, so code can parse,
 * store, write out and copy a page without naming its record type. After lists have been stored,
 * OnAfterDeserialize must run, since a new list leaves its map as it was. A map is filled with the
 * same record pointers that its list holds, so a change to a record shows through both.
 */
#pragma once

#include <memory>
#include <span>

#include "shared-logic/definitions/DefinitionsPages.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/DefsPage.h"
#include "shared-logic/definitions/records/AbilityDef.h"
#include "shared-logic/definitions/records/AchievementKeysDef.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/definitions/records/BotNicknamesDef.h"
#include "shared-logic/definitions/records/CaseItemMapDef.h"
#include "shared-logic/definitions/records/CellsItemCostDef.h"
#include "shared-logic/definitions/records/ContractChallengeDef.h"
#include "shared-logic/definitions/records/ContractDef.h"
#include "shared-logic/definitions/records/DefaultEquipmentDef.h"
#include "shared-logic/definitions/records/DefaultItemDef.h"
#include "shared-logic/definitions/records/GiveItemDef.h"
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
#include "shared-logic/definitions/records/KeysStorageDef.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/definitions/records/LeagueScoresChangeDef.h"
#include "shared-logic/definitions/records/NicknamesGenerationDef.h"
#include "shared-logic/definitions/records/PlayerLevelsDef.h"
#include "shared-logic/definitions/records/PlayerLevelsGeneratedRewardDef.h"
#include "shared-logic/definitions/records/PlayerLevelsRewardDef.h"
#include "shared-logic/definitions/records/RarityChanceDef.h"
#include "shared-logic/definitions/records/TutorialDef.h"

namespace fox::shared {

// The game's tunable data: one list per page, in the original's field order, and four maps by Id
// rebuilt after loading. The constructor creates every list and map empty. Lists are replaced whole
// when a page loads; the maps keep their identity and are refilled.
class Definitions : public DefinitionsPages {
    // Code that holds only a DefinitionsPages reference reaches these fields through the Fields
    // override. The Get and Set functions of the table cast that reference back to Definitions
    // without a check, so the entries may be used only with an owner of this class.
    FOX_CLASS(Definitions, "CorvidLib.SharedLogic.Definitions", DefinitionsPages)
public:
    // The initializers run for each instance, so a list is there before the first page loads. The
    // pointer type must match the record type in the field's ListField entry, because the entry
    // takes the member's address as a template argument; changing it here alone stops the build. A
    // new page needs a field here, an entry in the table and a larger array size.
    std::shared_ptr<DefsList<CaseItemMapDef>> CaseItemMapDefs = DefsPage<CaseItemMapDef>::NewList();
    // Filled from the page NicknameSources, not from one named after the record type.
    std::shared_ptr<DefsList<NicknamesGenerationDef>> NicknamesGenerationDefs =
        DefsPage<NicknamesGenerationDef>::NewList();
    // Filled from the page BotNames; renaming the field or the record type does not change the
    // page it is bound to.
    std::shared_ptr<DefsList<BotNicknamesDef>> BotNicknamesDefs = DefsPage<BotNicknamesDef>::NewList();
    // Source of ContractChallengeDefDict, so each record needs a non-null Id that occurs once in
    // this list. With the Ids "a", "b", "a" the refill throws at the third record.
    std::shared_ptr<DefsList<ContractChallengeDef>> ContractChallengeDefs =
        DefsPage<ContractChallengeDef>::NewList();
    // Source of ContractDefDict. Contracts and contract challenges go into separate maps, so one
    // Id may occur in both lists without a clash.
    std::shared_ptr<DefsList<ContractDef>> ContractDefs = DefsPage<ContractDef>::NewList();
    // Has no map. OnAfterDeserialize does not look at these records, so a null or repeated Id here
    // does not make it throw, and finding a record means walking the list.
    std::shared_ptr<DefsList<PlayerLevelsDef>> PlayerLevelsDefs = DefsPage<PlayerLevelsDef>::NewList();
    std::shared_ptr<DefsList<DefaultItemDef>> DefaultItemDefs = DefsPage<DefaultItemDef>::NewList();
    std::shared_ptr<DefsList<DefaultEquipmentDef>> DefaultEquipmentDefs =
        DefsPage<DefaultEquipmentDef>::NewList();
    std::shared_ptr<DefsList<ItemGroupDef>> ItemGroupDefs = DefsPage<ItemGroupDef>::NewList();
    // Distinct from ItemUpgradeDefs further down, which has its own record type and its own page.
    std::shared_ptr<DefsList<ItemUpgradeByLevelDef>> ItemUpgradeByLevelDefs =
        DefsPage<ItemUpgradeByLevelDef>::NewList();
    std::shared_ptr<DefsList<GiveItemDef>> GiveItemDefs = DefsPage<GiveItemDef>::NewList();
    std::shared_ptr<DefsList<ItemPackDef>> ItemPackDefs = DefsPage<ItemPackDef>::NewList();
    // Source of PlayerLevelsGeneratedRewardDefDict. Of the three lists whose names begin with
    // PlayerLevels, this is the only one with a map and so the only one whose Ids are checked on a
    // refill.
    std::shared_ptr<DefsList<PlayerLevelsGeneratedRewardDef>> PlayerLevelsGeneratedRewardDefs =
        DefsPage<PlayerLevelsGeneratedRewardDef>::NewList();
    // Filled from the page Abilities. ItemAbilityDefs is a different list with its own record
    // type, filled from the page ItemAbilityDef.
    std::shared_ptr<DefsList<AbilityDef>> AbilityDefs = DefsPage<AbilityDef>::NewList();
    // This record type and the next three belong to the nested protocol namespace, which is why
    // they are qualified. ItemDef is case 1 of the network union of Def; the list is typed by its
    // element, so that number plays no part here.
    std::shared_ptr<DefsList<shared::protocol::ItemDef>> ItemDefs =
        DefsPage<shared::protocol::ItemDef>::NewList();
    std::shared_ptr<DefsList<shared::protocol::ItemDurationDef>> ItemDurationDefs =
        DefsPage<shared::protocol::ItemDurationDef>::NewList();
    // ItemHealDef is case 0 of the Def union. A heal record and an ItemDef may share an Id and
    // still be different keys under DefPtrEqual, because it compares the exact type as well.
    std::shared_ptr<DefsList<shared::protocol::ItemHealDef>> ItemHealDefs =
        DefsPage<shared::protocol::ItemHealDef>::NewList();
    // Neither ItemStimDef nor ItemDurationDef is a case of the Def union, yet both have pages and
    // table entries like the other lists.
    std::shared_ptr<DefsList<shared::protocol::ItemStimDef>> ItemStimDefs =
        DefsPage<shared::protocol::ItemStimDef>::NewList();
    std::shared_ptr<DefsList<AdRewardDef>> AdRewardDefs = DefsPage<AdRewardDef>::NewList();
    std::shared_ptr<DefsList<CellsItemCostDef>> CellsItemCostDefs = DefsPage<CellsItemCostDef>::NewList();
    std::shared_ptr<DefsList<IsCaseItemDef>> IsCaseItemDefs = DefsPage<IsCaseItemDef>::NewList();
    std::shared_ptr<DefsList<ItemCaseCellGroupDef>> ItemCaseCellGroupDefs =
        DefsPage<ItemCaseCellGroupDef>::NewList();
    std::shared_ptr<DefsList<ItemCaseDef>> ItemCaseDefs = DefsPage<ItemCaseDef>::NewList();
    // Four lists have names that are easy to mix up: ItemLevelLimitDefs, ItemLevelLockDefs,
    // ItemLevelMaxDefs and ItemMaxLevelDefs. Each has its own record type and page. The compiler
    // rejects a table entry that pairs the record type of one with the field of another, but it
    // can't catch a wrong page name, which is a plain string.
    std::shared_ptr<DefsList<ItemLevelLimitDef>> ItemLevelLimitDefs = DefsPage<ItemLevelLimitDef>::NewList();
    std::shared_ptr<DefsList<ItemAbilityDef>> ItemAbilityDefs = DefsPage<ItemAbilityDef>::NewList();
    std::shared_ptr<DefsList<ItemAimingDef>> ItemAimingDefs = DefsPage<ItemAimingDef>::NewList();
    std::shared_ptr<DefsList<ItemAugmentDef>> ItemAugmentDefs = DefsPage<ItemAugmentDef>::NewList();
    std::shared_ptr<DefsList<ItemCameraRecoilDef>> ItemCameraRecoilDefs =
        DefsPage<ItemCameraRecoilDef>::NewList();
    std::shared_ptr<DefsList<ItemCasePoolDef>> ItemCasePoolDefs = DefsPage<ItemCasePoolDef>::NewList();
    std::shared_ptr<DefsList<ItemCompatibleGroupsDef>> ItemCompatibleGroupsDefs =
        DefsPage<ItemCompatibleGroupsDef>::NewList();
    // The _Activator object of a record is read with
    // DefinitionObjects::ActivationStrategyActivator, which gives an empty pointer when the object
    // is absent or of another type.
    std::shared_ptr<DefsList<ItemConsumeDef>> ItemConsumeDefs = DefsPage<ItemConsumeDef>::NewList();
    std::shared_ptr<DefsList<ItemCooldownDef>> ItemCooldownDefs = DefsPage<ItemCooldownDef>::NewList();
    std::shared_ptr<DefsList<ItemCurrencyDef>> ItemCurrencyDefs = DefsPage<ItemCurrencyDef>::NewList();
    // DefinitionObjects::DamageDistribution gives the typed view of a record's _Distribution;
    // callers have to handle an empty result.
    std::shared_ptr<DefsList<ItemDamageDef>> ItemDamageDefs = DefsPage<ItemDamageDef>::NewList();
    std::shared_ptr<DefsList<ItemDefaultUpgradesDef>> ItemDefaultUpgradesDefs =
        DefsPage<ItemDefaultUpgradesDef>::NewList();
    std::shared_ptr<DefsList<ItemEquipmentDef>> ItemEquipmentDefs = DefsPage<ItemEquipmentDef>::NewList();
    // The _GamePlayData object of a record is read with DefinitionObjects::GamePlayDataActivator.
    std::shared_ptr<DefsList<ItemGamePlayDef>> ItemGamePlayDefs = DefsPage<ItemGamePlayDef>::NewList();
    std::shared_ptr<DefsList<ItemGlowDef>> ItemGlowDefs = DefsPage<ItemGlowDef>::NewList();
    // The _TechData object of a record is read with DefinitionObjects::TechData.
    std::shared_ptr<DefsList<ItemGrenadeDef>> ItemGrenadeDefs = DefsPage<ItemGrenadeDef>::NewList();
    std::shared_ptr<DefsList<ItemHeatDef>> ItemHeatDefs = DefsPage<ItemHeatDef>::NewList();
    std::shared_ptr<DefsList<ItemIapDef>> ItemIapDefs = DefsPage<ItemIapDef>::NewList();
    std::shared_ptr<DefsList<ItemIconDef>> ItemIconDefs = DefsPage<ItemIconDef>::NewList();
    std::shared_ptr<DefsList<ItemLevelLockDef>> ItemLevelLockDefs = DefsPage<ItemLevelLockDef>::NewList();
    std::shared_ptr<DefsList<ItemLevelMaxDef>> ItemLevelMaxDefs = DefsPage<ItemLevelMaxDef>::NewList();
    std::shared_ptr<DefsList<ItemMaterialDef>> ItemMaterialDefs = DefsPage<ItemMaterialDef>::NewList();
    // Differs from ItemLevelMaxDefs in word order only; the two hold different record types from
    // different pages.
    std::shared_ptr<DefsList<ItemMaxLevelDef>> ItemMaxLevelDefs = DefsPage<ItemMaxLevelDef>::NewList();
    std::shared_ptr<DefsList<ItemMeleeDef>> ItemMeleeDefs = DefsPage<ItemMeleeDef>::NewList();
    std::shared_ptr<DefsList<ItemMovementDef>> ItemMovementDefs = DefsPage<ItemMovementDef>::NewList();
    std::shared_ptr<DefsList<ItemNameDef>> ItemNameDefs = DefsPage<ItemNameDef>::NewList();
    std::shared_ptr<DefsList<ItemPrefabDef>> ItemPrefabDefs = DefsPage<ItemPrefabDef>::NewList();
    std::shared_ptr<DefsList<ItemRPDef>> ItemRPDefs = DefsPage<ItemRPDef>::NewList();
    std::shared_ptr<DefsList<ItemRarityDef>> ItemRarityDefs = DefsPage<ItemRarityDef>::NewList();
    // Each record holds two distribution objects, one for moving and one for rotating the handle,
    // each with its own accessor in DefinitionObjects. ItemCameraRecoilDefs is a separate list
    // with its own page.
    std::shared_ptr<DefsList<ItemRecoilDef>> ItemRecoilDefs = DefsPage<ItemRecoilDef>::NewList();
    std::shared_ptr<DefsList<ItemReferenceDef>> ItemReferenceDefs = DefsPage<ItemReferenceDef>::NewList();
    std::shared_ptr<DefsList<ItemReloadDef>> ItemReloadDefs = DefsPage<ItemReloadDef>::NewList();
    std::shared_ptr<DefsList<ItemRestPositionDef>> ItemRestPositionDefs =
        DefsPage<ItemRestPositionDef>::NewList();
    std::shared_ptr<DefsList<ItemShootDef>> ItemShootDefs = DefsPage<ItemShootDef>::NewList();
    std::shared_ptr<DefsList<ItemShopGroupDef>> ItemShopGroupDefs = DefsPage<ItemShopGroupDef>::NewList();
    std::shared_ptr<DefsList<ItemShopOfferDef>> ItemShopOfferDefs = DefsPage<ItemShopOfferDef>::NewList();
    // The _AimingUIPrefab object of a record is read with DefinitionObjects::AimingUITemplate.
    std::shared_ptr<DefsList<ItemSightDef>> ItemSightDefs = DefsPage<ItemSightDef>::NewList();
    std::shared_ptr<DefsList<ItemSlotDef>> ItemSlotDefs = DefsPage<ItemSlotDef>::NewList();
    std::shared_ptr<DefsList<ItemSoundDef>> ItemSoundDefs = DefsPage<ItemSoundDef>::NewList();
    std::shared_ptr<DefsList<ItemSpreadDef>> ItemSpreadDefs = DefsPage<ItemSpreadDef>::NewList();
    std::shared_ptr<DefsList<ItemUpgradeDef>> ItemUpgradeDefs = DefsPage<ItemUpgradeDef>::NewList();
    std::shared_ptr<DefsList<ItemVfxDef>> ItemVfxDefs = DefsPage<ItemVfxDef>::NewList();
    std::shared_ptr<DefsList<ItemVisualNameDef>> ItemVisualNameDefs = DefsPage<ItemVisualNameDef>::NewList();
    // Has no map, unlike PlayerLevelsGeneratedRewardDefs, so its Ids are not checked on a refill.
    std::shared_ptr<DefsList<PlayerLevelsRewardDef>> PlayerLevelsRewardDefs =
        DefsPage<PlayerLevelsRewardDef>::NewList();
    std::shared_ptr<DefsList<RarityChanceDef>> RarityChanceDefs = DefsPage<RarityChanceDef>::NewList();
    std::shared_ptr<DefsList<AchievementKeysDef>> AchievementKeysDefs =
        DefsPage<AchievementKeysDef>::NewList();
    std::shared_ptr<DefsList<KeysStorageDef>> KeysStorageDefs = DefsPage<KeysStorageDef>::NewList();
    std::shared_ptr<DefsList<LeagueDef>> LeagueDefs = DefsPage<LeagueDef>::NewList();
    std::shared_ptr<DefsList<LeagueScoresChangeDef>> LeagueScoresChangeDefs =
        DefsPage<LeagueScoresChangeDef>::NewList();
    // The last list in the table, at index 72, and the source of TutorialDefDict. List and map are
    // both bound to the page Tutorials.
    std::shared_ptr<DefsList<TutorialDef>> TutorialDefs = DefsPage<TutorialDef>::NewList();

    // The maps stay empty until OnAfterDeserialize runs, even when their lists are already filled.
    // Their table entries have no parse or store function, so a page can't be put into them
    // directly. A refill works on the same map object, so a pointer to the map kept elsewhere sees
    // the new records, while a kept pointer to a replaced list goes on showing the old ones.
    std::shared_ptr<DefsMap<ContractChallengeDef>> ContractChallengeDefDict =
        std::make_shared<DefsMap<ContractChallengeDef>>();
    // When ContractDefs has been replaced, this map still gives the previous records until the
    // next refill.
    std::shared_ptr<DefsMap<ContractDef>> ContractDefDict = std::make_shared<DefsMap<ContractDef>>();
    // Refilled third, so an exception from one of the two maps above leaves it with its former
    // entries.
    std::shared_ptr<DefsMap<PlayerLevelsGeneratedRewardDef>> PlayerLevelsGeneratedRewardDefDict =
        std::make_shared<DefsMap<PlayerLevelsGeneratedRewardDef>>();
    // Refilled last, so an exception here comes when the other three maps are already up to date.
    std::shared_ptr<DefsMap<TutorialDef>> TutorialDefDict = std::make_shared<DefsMap<TutorialDef>>();

    // Out of line: creating the 77 lists and maps is compiled once, not in every unit that sees the class.
    Definitions();

    // The 73 lists, then the 4 maps (each bound to its list's page).
    std::span<const DefinitionsField> Fields() const override;

    // Refills the four maps from their lists, in list order; a null or repeated Id throws
    // std::invalid_argument.
    void OnAfterDeserialize() override;
};

}  // namespace fox::shared

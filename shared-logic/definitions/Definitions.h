#pragma once

#include <memory>
#include <span>

#include "shared-logic/definitions/DefinitionsPages.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/CaseItemMapDef.h"
#include "shared-logic/definitions/records/NicknamesGenerationDef.h"
#include "shared-logic/definitions/records/BotNicknamesDef.h"
#include "shared-logic/definitions/records/ContractChallengeDef.h"
#include "shared-logic/definitions/records/ContractDef.h"
#include "shared-logic/definitions/records/PlayerLevelsDef.h"
#include "shared-logic/definitions/records/DefaultItemDef.h"
#include "shared-logic/definitions/records/DefaultEquipmentDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemUpgradeByLevelDef.h"
#include "shared-logic/definitions/records/GiveItemDef.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/PlayerLevelsGeneratedRewardDef.h"
#include "shared-logic/definitions/records/AbilityDef.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemDurationDef.h"
#include "shared-logic/definitions/records/ItemHealDef.h"
#include "shared-logic/definitions/records/ItemStimDef.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/definitions/records/CellsItemCostDef.h"
#include "shared-logic/definitions/records/IsCaseItemDef.h"
#include "shared-logic/definitions/records/ItemCaseCellGroupDef.h"
#include "shared-logic/definitions/records/ItemCaseDef.h"
#include "shared-logic/definitions/records/ItemLevelLimitDef.h"
#include "shared-logic/definitions/records/ItemAbilityDef.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemCameraRecoilDef.h"
#include "shared-logic/definitions/records/ItemCasePoolDef.h"
#include "shared-logic/definitions/records/ItemCompatibleGroupsDef.h"
#include "shared-logic/definitions/records/ItemConsumeDef.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemDefaultUpgradesDef.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/definitions/records/ItemGlowDef.h"
#include "shared-logic/definitions/records/ItemGrenadeDef.h"
#include "shared-logic/definitions/records/ItemHeatDef.h"
#include "shared-logic/definitions/records/ItemIapDef.h"
#include "shared-logic/definitions/records/ItemIconDef.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"
#include "shared-logic/definitions/records/ItemLevelMaxDef.h"
#include "shared-logic/definitions/records/ItemMaterialDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemMeleeDef.h"
#include "shared-logic/definitions/records/ItemMovementDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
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
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/definitions/records/ItemVfxDef.h"
#include "shared-logic/definitions/records/ItemVisualNameDef.h"
#include "shared-logic/definitions/records/PlayerLevelsRewardDef.h"
#include "shared-logic/definitions/records/RarityChanceDef.h"
#include "shared-logic/definitions/records/AchievementKeysDef.h"
#include "shared-logic/definitions/records/KeysStorageDef.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/definitions/records/LeagueScoresChangeDef.h"
#include "shared-logic/definitions/records/TutorialDef.h"

namespace fox::shared {

// The game's tunable data: one list per page, in the original's field order, and four maps by Id
// rebuilt after loading. The constructor creates every list and map empty. Lists are replaced whole
// when a page loads; the maps keep their identity and are refilled.
class Definitions : public DefinitionsPages {
    FOX_CLASS(Definitions, "CorvidLib.SharedLogic.Definitions", DefinitionsPages)
public:
    std::shared_ptr<DefsList<CaseItemMapDef>> CaseItemMapDefs = std::make_shared<DefsList<CaseItemMapDef>>();
    std::shared_ptr<DefsList<NicknamesGenerationDef>> NicknamesGenerationDefs = std::make_shared<DefsList<NicknamesGenerationDef>>();
    std::shared_ptr<DefsList<BotNicknamesDef>> BotNicknamesDefs = std::make_shared<DefsList<BotNicknamesDef>>();
    std::shared_ptr<DefsList<ContractChallengeDef>> ContractChallengeDefs = std::make_shared<DefsList<ContractChallengeDef>>();
    std::shared_ptr<DefsList<ContractDef>> ContractDefs = std::make_shared<DefsList<ContractDef>>();
    std::shared_ptr<DefsList<PlayerLevelsDef>> PlayerLevelsDefs = std::make_shared<DefsList<PlayerLevelsDef>>();
    std::shared_ptr<DefsList<DefaultItemDef>> DefaultItemDefs = std::make_shared<DefsList<DefaultItemDef>>();
    std::shared_ptr<DefsList<DefaultEquipmentDef>> DefaultEquipmentDefs = std::make_shared<DefsList<DefaultEquipmentDef>>();
    std::shared_ptr<DefsList<ItemGroupDef>> ItemGroupDefs = std::make_shared<DefsList<ItemGroupDef>>();
    std::shared_ptr<DefsList<ItemUpgradeByLevelDef>> ItemUpgradeByLevelDefs = std::make_shared<DefsList<ItemUpgradeByLevelDef>>();
    std::shared_ptr<DefsList<GiveItemDef>> GiveItemDefs = std::make_shared<DefsList<GiveItemDef>>();
    std::shared_ptr<DefsList<ItemPackDef>> ItemPackDefs = std::make_shared<DefsList<ItemPackDef>>();
    std::shared_ptr<DefsList<PlayerLevelsGeneratedRewardDef>> PlayerLevelsGeneratedRewardDefs = std::make_shared<DefsList<PlayerLevelsGeneratedRewardDef>>();
    std::shared_ptr<DefsList<AbilityDef>> AbilityDefs = std::make_shared<DefsList<AbilityDef>>();
    std::shared_ptr<DefsList<protocol::ItemDef>> ItemDefs = std::make_shared<DefsList<protocol::ItemDef>>();
    std::shared_ptr<DefsList<protocol::ItemDurationDef>> ItemDurationDefs = std::make_shared<DefsList<protocol::ItemDurationDef>>();
    std::shared_ptr<DefsList<protocol::ItemHealDef>> ItemHealDefs = std::make_shared<DefsList<protocol::ItemHealDef>>();
    std::shared_ptr<DefsList<protocol::ItemStimDef>> ItemStimDefs = std::make_shared<DefsList<protocol::ItemStimDef>>();
    std::shared_ptr<DefsList<AdRewardDef>> AdRewardDefs = std::make_shared<DefsList<AdRewardDef>>();
    std::shared_ptr<DefsList<CellsItemCostDef>> CellsItemCostDefs = std::make_shared<DefsList<CellsItemCostDef>>();
    std::shared_ptr<DefsList<IsCaseItemDef>> IsCaseItemDefs = std::make_shared<DefsList<IsCaseItemDef>>();
    std::shared_ptr<DefsList<ItemCaseCellGroupDef>> ItemCaseCellGroupDefs = std::make_shared<DefsList<ItemCaseCellGroupDef>>();
    std::shared_ptr<DefsList<ItemCaseDef>> ItemCaseDefs = std::make_shared<DefsList<ItemCaseDef>>();
    std::shared_ptr<DefsList<ItemLevelLimitDef>> ItemLevelLimitDefs = std::make_shared<DefsList<ItemLevelLimitDef>>();
    std::shared_ptr<DefsList<ItemAbilityDef>> ItemAbilityDefs = std::make_shared<DefsList<ItemAbilityDef>>();
    std::shared_ptr<DefsList<ItemAimingDef>> ItemAimingDefs = std::make_shared<DefsList<ItemAimingDef>>();
    std::shared_ptr<DefsList<ItemAugmentDef>> ItemAugmentDefs = std::make_shared<DefsList<ItemAugmentDef>>();
    std::shared_ptr<DefsList<ItemCameraRecoilDef>> ItemCameraRecoilDefs = std::make_shared<DefsList<ItemCameraRecoilDef>>();
    std::shared_ptr<DefsList<ItemCasePoolDef>> ItemCasePoolDefs = std::make_shared<DefsList<ItemCasePoolDef>>();
    std::shared_ptr<DefsList<ItemCompatibleGroupsDef>> ItemCompatibleGroupsDefs = std::make_shared<DefsList<ItemCompatibleGroupsDef>>();
    std::shared_ptr<DefsList<ItemConsumeDef>> ItemConsumeDefs = std::make_shared<DefsList<ItemConsumeDef>>();
    std::shared_ptr<DefsList<ItemCooldownDef>> ItemCooldownDefs = std::make_shared<DefsList<ItemCooldownDef>>();
    std::shared_ptr<DefsList<ItemCurrencyDef>> ItemCurrencyDefs = std::make_shared<DefsList<ItemCurrencyDef>>();
    std::shared_ptr<DefsList<ItemDamageDef>> ItemDamageDefs = std::make_shared<DefsList<ItemDamageDef>>();
    std::shared_ptr<DefsList<ItemDefaultUpgradesDef>> ItemDefaultUpgradesDefs = std::make_shared<DefsList<ItemDefaultUpgradesDef>>();
    std::shared_ptr<DefsList<ItemEquipmentDef>> ItemEquipmentDefs = std::make_shared<DefsList<ItemEquipmentDef>>();
    std::shared_ptr<DefsList<ItemGamePlayDef>> ItemGamePlayDefs = std::make_shared<DefsList<ItemGamePlayDef>>();
    std::shared_ptr<DefsList<ItemGlowDef>> ItemGlowDefs = std::make_shared<DefsList<ItemGlowDef>>();
    std::shared_ptr<DefsList<ItemGrenadeDef>> ItemGrenadeDefs = std::make_shared<DefsList<ItemGrenadeDef>>();
    std::shared_ptr<DefsList<ItemHeatDef>> ItemHeatDefs = std::make_shared<DefsList<ItemHeatDef>>();
    std::shared_ptr<DefsList<ItemIapDef>> ItemIapDefs = std::make_shared<DefsList<ItemIapDef>>();
    std::shared_ptr<DefsList<ItemIconDef>> ItemIconDefs = std::make_shared<DefsList<ItemIconDef>>();
    std::shared_ptr<DefsList<ItemLevelLockDef>> ItemLevelLockDefs = std::make_shared<DefsList<ItemLevelLockDef>>();
    std::shared_ptr<DefsList<ItemLevelMaxDef>> ItemLevelMaxDefs = std::make_shared<DefsList<ItemLevelMaxDef>>();
    std::shared_ptr<DefsList<ItemMaterialDef>> ItemMaterialDefs = std::make_shared<DefsList<ItemMaterialDef>>();
    std::shared_ptr<DefsList<ItemMaxLevelDef>> ItemMaxLevelDefs = std::make_shared<DefsList<ItemMaxLevelDef>>();
    std::shared_ptr<DefsList<ItemMeleeDef>> ItemMeleeDefs = std::make_shared<DefsList<ItemMeleeDef>>();
    std::shared_ptr<DefsList<ItemMovementDef>> ItemMovementDefs = std::make_shared<DefsList<ItemMovementDef>>();
    std::shared_ptr<DefsList<ItemNameDef>> ItemNameDefs = std::make_shared<DefsList<ItemNameDef>>();
    std::shared_ptr<DefsList<ItemPrefabDef>> ItemPrefabDefs = std::make_shared<DefsList<ItemPrefabDef>>();
    std::shared_ptr<DefsList<ItemRPDef>> ItemRPDefs = std::make_shared<DefsList<ItemRPDef>>();
    std::shared_ptr<DefsList<ItemRarityDef>> ItemRarityDefs = std::make_shared<DefsList<ItemRarityDef>>();
    std::shared_ptr<DefsList<ItemRecoilDef>> ItemRecoilDefs = std::make_shared<DefsList<ItemRecoilDef>>();
    std::shared_ptr<DefsList<ItemReferenceDef>> ItemReferenceDefs = std::make_shared<DefsList<ItemReferenceDef>>();
    std::shared_ptr<DefsList<ItemReloadDef>> ItemReloadDefs = std::make_shared<DefsList<ItemReloadDef>>();
    std::shared_ptr<DefsList<ItemRestPositionDef>> ItemRestPositionDefs = std::make_shared<DefsList<ItemRestPositionDef>>();
    std::shared_ptr<DefsList<ItemShootDef>> ItemShootDefs = std::make_shared<DefsList<ItemShootDef>>();
    std::shared_ptr<DefsList<ItemShopGroupDef>> ItemShopGroupDefs = std::make_shared<DefsList<ItemShopGroupDef>>();
    std::shared_ptr<DefsList<ItemShopOfferDef>> ItemShopOfferDefs = std::make_shared<DefsList<ItemShopOfferDef>>();
    std::shared_ptr<DefsList<ItemSightDef>> ItemSightDefs = std::make_shared<DefsList<ItemSightDef>>();
    std::shared_ptr<DefsList<ItemSlotDef>> ItemSlotDefs = std::make_shared<DefsList<ItemSlotDef>>();
    std::shared_ptr<DefsList<ItemSoundDef>> ItemSoundDefs = std::make_shared<DefsList<ItemSoundDef>>();
    std::shared_ptr<DefsList<ItemSpreadDef>> ItemSpreadDefs = std::make_shared<DefsList<ItemSpreadDef>>();
    std::shared_ptr<DefsList<ItemUpgradeDef>> ItemUpgradeDefs = std::make_shared<DefsList<ItemUpgradeDef>>();
    std::shared_ptr<DefsList<ItemVfxDef>> ItemVfxDefs = std::make_shared<DefsList<ItemVfxDef>>();
    std::shared_ptr<DefsList<ItemVisualNameDef>> ItemVisualNameDefs = std::make_shared<DefsList<ItemVisualNameDef>>();
    std::shared_ptr<DefsList<PlayerLevelsRewardDef>> PlayerLevelsRewardDefs = std::make_shared<DefsList<PlayerLevelsRewardDef>>();
    std::shared_ptr<DefsList<RarityChanceDef>> RarityChanceDefs = std::make_shared<DefsList<RarityChanceDef>>();
    std::shared_ptr<DefsList<AchievementKeysDef>> AchievementKeysDefs = std::make_shared<DefsList<AchievementKeysDef>>();
    std::shared_ptr<DefsList<KeysStorageDef>> KeysStorageDefs = std::make_shared<DefsList<KeysStorageDef>>();
    std::shared_ptr<DefsList<LeagueDef>> LeagueDefs = std::make_shared<DefsList<LeagueDef>>();
    std::shared_ptr<DefsList<LeagueScoresChangeDef>> LeagueScoresChangeDefs = std::make_shared<DefsList<LeagueScoresChangeDef>>();
    std::shared_ptr<DefsList<TutorialDef>> TutorialDefs = std::make_shared<DefsList<TutorialDef>>();

    std::shared_ptr<DefsMap<ContractChallengeDef>> ContractChallengeDefDict = std::make_shared<DefsMap<ContractChallengeDef>>();
    std::shared_ptr<DefsMap<ContractDef>> ContractDefDict = std::make_shared<DefsMap<ContractDef>>();
    std::shared_ptr<DefsMap<PlayerLevelsGeneratedRewardDef>> PlayerLevelsGeneratedRewardDefDict = std::make_shared<DefsMap<PlayerLevelsGeneratedRewardDef>>();
    std::shared_ptr<DefsMap<TutorialDef>> TutorialDefDict = std::make_shared<DefsMap<TutorialDef>>();

    // The 73 lists, then the 4 maps (each bound to its list's page).
    std::span<const DefinitionsField> Fields() const override;

    // Refills the four maps from their lists, in list order; a null or repeated Id throws
    // std::invalid_argument.
    void OnAfterDeserialize() override;
};

}  // namespace fox::shared

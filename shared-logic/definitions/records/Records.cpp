// The writer, reader and JSON dump of every definitions record, here and in the folder above,
// generated once here (README.md).

#include "platform/codec/RecordCodec.h"
#include "shared-logic/definitions/CustomKeyValuePair.h"
#include "shared-logic/definitions/StringArrayWrapper.h"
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
#include "shared-logic/definitions/records/LocalizationDef.h"
#include "shared-logic/definitions/records/NicknamesGenerationDef.h"
#include "shared-logic/definitions/records/PlayerLevelsDef.h"
#include "shared-logic/definitions/records/PlayerLevelsGeneratedRewardDef.h"
#include "shared-logic/definitions/records/PlayerLevelsRewardDef.h"
#include "shared-logic/definitions/records/RarityChanceDef.h"
#include "shared-logic/definitions/records/TutorialDef.h"

// The lines stand at global scope, so each type is written with its full namespace. Most records
// live in fox::shared, but ItemDef, ItemDurationDef, ItemHealDef and ItemStimDef live in
// fox::shared::protocol and need that longer name. The list follows the order of the includes
// above, which makes it easy to check one against the other: a new record needs both its header
// there and its line here. The first two types are not from the records folder;
// CustomKeyValuePair, for example, is the element type of the list in ItemPackDef.
FOX_RECORD_CODEC(fox::shared::CustomKeyValuePair)
FOX_RECORD_CODEC(fox::shared::StringArrayWrapper)
FOX_RECORD_CODEC(fox::shared::AbilityDef)
FOX_RECORD_CODEC(fox::shared::AchievementKeysDef)
FOX_RECORD_CODEC(fox::shared::AdRewardDef)
FOX_RECORD_CODEC(fox::shared::BotNicknamesDef)
FOX_RECORD_CODEC(fox::shared::CaseItemMapDef)
FOX_RECORD_CODEC(fox::shared::CellsItemCostDef)
FOX_RECORD_CODEC(fox::shared::ContractChallengeDef)
FOX_RECORD_CODEC(fox::shared::ContractDef)
FOX_RECORD_CODEC(fox::shared::DefaultEquipmentDef)
FOX_RECORD_CODEC(fox::shared::DefaultItemDef)
FOX_RECORD_CODEC(fox::shared::GiveItemDef)
FOX_RECORD_CODEC(fox::shared::IsCaseItemDef)
FOX_RECORD_CODEC(fox::shared::ItemAbilityDef)
FOX_RECORD_CODEC(fox::shared::ItemAimingDef)
FOX_RECORD_CODEC(fox::shared::ItemAugmentDef)
FOX_RECORD_CODEC(fox::shared::ItemCameraRecoilDef)
FOX_RECORD_CODEC(fox::shared::ItemCaseCellGroupDef)
FOX_RECORD_CODEC(fox::shared::ItemCaseDef)
FOX_RECORD_CODEC(fox::shared::ItemCasePoolDef)
FOX_RECORD_CODEC(fox::shared::ItemCompatibleGroupsDef)
FOX_RECORD_CODEC(fox::shared::ItemConsumeDef)
FOX_RECORD_CODEC(fox::shared::ItemCooldownDef)
FOX_RECORD_CODEC(fox::shared::ItemCurrencyDef)
FOX_RECORD_CODEC(fox::shared::ItemDamageDef)
FOX_RECORD_CODEC(fox::shared::protocol::ItemDef)
FOX_RECORD_CODEC(fox::shared::ItemDefaultUpgradesDef)
FOX_RECORD_CODEC(fox::shared::protocol::ItemDurationDef)
FOX_RECORD_CODEC(fox::shared::ItemEquipmentDef)
FOX_RECORD_CODEC(fox::shared::ItemGamePlayDef)
FOX_RECORD_CODEC(fox::shared::ItemGlowDef)
FOX_RECORD_CODEC(fox::shared::ItemGrenadeDef)
FOX_RECORD_CODEC(fox::shared::ItemGroupDef)
FOX_RECORD_CODEC(fox::shared::protocol::ItemHealDef)
FOX_RECORD_CODEC(fox::shared::ItemHeatDef)
FOX_RECORD_CODEC(fox::shared::ItemIapDef)
FOX_RECORD_CODEC(fox::shared::ItemIconDef)
FOX_RECORD_CODEC(fox::shared::ItemLevelLimitDef)
FOX_RECORD_CODEC(fox::shared::ItemLevelLockDef)
FOX_RECORD_CODEC(fox::shared::ItemLevelMaxDef)
FOX_RECORD_CODEC(fox::shared::ItemMaterialDef)
FOX_RECORD_CODEC(fox::shared::ItemMaxLevelDef)
FOX_RECORD_CODEC(fox::shared::ItemMeleeDef)
FOX_RECORD_CODEC(fox::shared::ItemMovementDef)
FOX_RECORD_CODEC(fox::shared::ItemNameDef)
FOX_RECORD_CODEC(fox::shared::ItemPackDef)
FOX_RECORD_CODEC(fox::shared::ItemPrefabDef)
FOX_RECORD_CODEC(fox::shared::ItemRPDef)
FOX_RECORD_CODEC(fox::shared::ItemRarityDef)
FOX_RECORD_CODEC(fox::shared::ItemRecoilDef)
FOX_RECORD_CODEC(fox::shared::ItemReferenceDef)
FOX_RECORD_CODEC(fox::shared::ItemReloadDef)
FOX_RECORD_CODEC(fox::shared::ItemRestPositionDef)
FOX_RECORD_CODEC(fox::shared::ItemShootDef)
FOX_RECORD_CODEC(fox::shared::ItemShopGroupDef)
FOX_RECORD_CODEC(fox::shared::ItemShopOfferDef)
FOX_RECORD_CODEC(fox::shared::ItemSightDef)
FOX_RECORD_CODEC(fox::shared::ItemSlotDef)
FOX_RECORD_CODEC(fox::shared::ItemSoundDef)
FOX_RECORD_CODEC(fox::shared::ItemSpreadDef)
FOX_RECORD_CODEC(fox::shared::protocol::ItemStimDef)
FOX_RECORD_CODEC(fox::shared::ItemUpgradeByLevelDef)
FOX_RECORD_CODEC(fox::shared::ItemUpgradeDef)
FOX_RECORD_CODEC(fox::shared::ItemVfxDef)
FOX_RECORD_CODEC(fox::shared::ItemVisualNameDef)
FOX_RECORD_CODEC(fox::shared::KeysStorageDef)
FOX_RECORD_CODEC(fox::shared::LeagueDef)
FOX_RECORD_CODEC(fox::shared::LeagueScoresChangeDef)
FOX_RECORD_CODEC(fox::shared::LocalizationDef)
FOX_RECORD_CODEC(fox::shared::NicknamesGenerationDef)
FOX_RECORD_CODEC(fox::shared::PlayerLevelsDef)
FOX_RECORD_CODEC(fox::shared::PlayerLevelsGeneratedRewardDef)
FOX_RECORD_CODEC(fox::shared::PlayerLevelsRewardDef)
FOX_RECORD_CODEC(fox::shared::RarityChanceDef)
FOX_RECORD_CODEC(fox::shared::TutorialDef)

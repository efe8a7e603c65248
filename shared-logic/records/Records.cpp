// The writer, reader and JSON dump of every record in this folder, generated once here (README.md).

#include "platform/codec/RecordCodec.h"
#include "shared-logic/records/AccountInfoModuleState.h"
#include "shared-logic/records/AccountInfoModule_SetUsername.h"
#include "shared-logic/records/AdRewardState.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/records/CaseModuleState.h"
#include "shared-logic/records/ChallengeEvent.h"
#include "shared-logic/records/ChallengeModuleState.h"
#include "shared-logic/records/ChallengeState.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "shared-logic/records/CompleteCellData.h"
#include "shared-logic/records/Contract.h"
#include "shared-logic/records/ContractModuleState.h"
#include "shared-logic/records/ContractModule_CancelContract.h"
#include "shared-logic/records/ContractModule_HardRefreshContracts.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/records/ContractModule_TakeContractReward.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/records/ContractSlot.h"
#include "shared-logic/records/ExperienceModuleState.h"
#include "shared-logic/records/IAPShopModuleState.h"
#include "shared-logic/records/IAPShopModule_PurchaseIAP.h"
#include "shared-logic/records/InventoryModuleState.h"
#include "shared-logic/records/ItemsModuleState.h"
#include "shared-logic/records/KeysModuleState.h"
#include "shared-logic/records/LeagueModuleState.h"
#include "shared-logic/records/MatchStatistic.h"
#include "shared-logic/records/ModuleData.h"
#include "shared-logic/records/OfferCooldown.h"
#include "shared-logic/records/OfferQueueItem.h"
#include "shared-logic/records/ProgressionModuleState.h"
#include "shared-logic/records/PromoModuleState.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/RandomModule_Random.h"
#include "shared-logic/records/RewardLevelModuleState.h"
#include "shared-logic/records/Shop.h"
#include "shared-logic/records/ShopItem.h"
#include "shared-logic/records/ShopItemSlot.h"
#include "shared-logic/records/ShopModuleState.h"
#include "shared-logic/records/SignalsRouterModuleState.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/records/StatisticsModuleState.h"
#include "shared-logic/records/TutorialModuleState.h"
#include "shared-logic/records/TutorialModule_CompleteCurrentTutorial.h"
#include "shared-logic/records/TutorialModule_StartNextTutorial.h"
#include "shared-logic/records/UserProfile.h"

// The lines stand outside any namespace, so each class is named in full; check which namespace a
// record is in, since some states, such as PromoModuleState, are in fox::S with the commands and
// not in fox::shared. A record's header has to be included above its line. CompleteCaseData's own
// source file holds just RewardItems, so its codec comes from here. MadId is not listed because
// its Formatter is written by hand in its header.
FOX_RECORD_CODEC(fox::shared::AccountInfoModuleState)
FOX_RECORD_CODEC(fox::S::AccountInfoModule_SetUsername)
FOX_RECORD_CODEC(fox::shared::AdRewardState)
FOX_RECORD_CODEC(fox::shared::BattleEndData)
FOX_RECORD_CODEC(fox::shared::CaseModuleState)
FOX_RECORD_CODEC(fox::shared::ChallengeEvent)
FOX_RECORD_CODEC(fox::shared::ChallengeModuleState)
FOX_RECORD_CODEC(fox::shared::ChallengeState)
FOX_RECORD_CODEC(fox::S::ChallengesModule_AddProgress)
FOX_RECORD_CODEC(fox::S::CommandContainer)
FOX_RECORD_CODEC(fox::shared::CompleteCaseData)
FOX_RECORD_CODEC(fox::shared::CompleteCellData)
FOX_RECORD_CODEC(fox::shared::Contract)
FOX_RECORD_CODEC(fox::shared::ContractModuleState)
FOX_RECORD_CODEC(fox::S::ContractModule_CancelContract)
FOX_RECORD_CODEC(fox::S::ContractModule_HardRefreshContracts)
FOX_RECORD_CODEC(fox::S::ContractModule_StartContract)
FOX_RECORD_CODEC(fox::S::ContractModule_TakeContractReward)
FOX_RECORD_CODEC(fox::S::ContractModule_UnlockSlot)
FOX_RECORD_CODEC(fox::shared::ContractSlot)
FOX_RECORD_CODEC(fox::shared::ExperienceModuleState)
FOX_RECORD_CODEC(fox::shared::IAPShopModuleState)
FOX_RECORD_CODEC(fox::S::IAPShopModule_PurchaseIAP)
FOX_RECORD_CODEC(fox::shared::InventoryModuleState)
FOX_RECORD_CODEC(fox::shared::ItemsModuleState)
FOX_RECORD_CODEC(fox::shared::KeysModuleState)
FOX_RECORD_CODEC(fox::shared::LeagueModuleState)
FOX_RECORD_CODEC(fox::shared::MatchStatistic)
FOX_RECORD_CODEC(fox::S::ModuleData)
FOX_RECORD_CODEC(fox::shared::OfferCooldown)
FOX_RECORD_CODEC(fox::shared::OfferQueueItem)
FOX_RECORD_CODEC(fox::shared::ProgressionModuleState)
FOX_RECORD_CODEC(fox::S::PromoModuleState)
FOX_RECORD_CODEC(fox::S::PromoModule_UsePromo)
FOX_RECORD_CODEC(fox::S::RandomModule_Random)
FOX_RECORD_CODEC(fox::shared::RewardLevelModuleState)
FOX_RECORD_CODEC(fox::shared::Shop)
FOX_RECORD_CODEC(fox::shared::ShopItem)
FOX_RECORD_CODEC(fox::shared::ShopItemSlot)
FOX_RECORD_CODEC(fox::shared::ShopModuleState)
FOX_RECORD_CODEC(fox::shared::SignalsRouterModuleState)
FOX_RECORD_CODEC(fox::S::SignalsRouterModule_ProcessSignal)
FOX_RECORD_CODEC(fox::shared::StatisticsModuleState)
FOX_RECORD_CODEC(fox::shared::TutorialModuleState)
FOX_RECORD_CODEC(fox::S::TutorialModule_CompleteCurrentTutorial)
FOX_RECORD_CODEC(fox::S::TutorialModule_StartNextTutorial)
FOX_RECORD_CODEC(fox::S::UserProfile)

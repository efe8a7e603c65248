/*
 * Sets up the record codecs of the rules signals, with one macro line per class and no logic of
 * its own. A line works from the record its class declares in its body, where each field is listed
 * under an integer key. A field declared with FOX_ARG is read as the plain field it wraps, so
 * being a constructor parameter as well makes no difference to the codec. The table in
 * SharedLogicSignals.cpp is a separate list of the same classes; it serves construction from
 * parsed values and the serializer's text mode, while this one serves the record codec.
 */
#include "platform/codec/RecordCodec.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/BuyShopItemSharedLogicSignal.h"
#include "shared-logic/signals/CaseIsReadySharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/ChooseAdRewardSharedLogicSignal.h"
#include "shared-logic/signals/ConsoleCaseRewardSetTimerSignal.h"
#include "shared-logic/signals/ConstructCaseSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/EquipItemSharedLogicSignal.h"
#include "shared-logic/signals/EquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/ForceHideAllOfferSignals.h"
#include "shared-logic/signals/ForceShowOfferSignals.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"
#include "shared-logic/signals/GiveAllSharedLogicSignal.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"
#include "shared-logic/signals/InitShopSharedLogicSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"
#include "shared-logic/signals/NotEnoughCurrencySharedLogicSignal.h"
#include "shared-logic/signals/RefillStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RequestMissedAutoKeysSharedLogicSignal.h"
#include "shared-logic/signals/SelectDefaultEquipmentSharedLogicSignal.h"
#include "shared-logic/signals/SetAvatarIdSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicTestSignal.h"
#include "shared-logic/signals/UnEquipUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UnlockAllSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "shared-logic/signals/UnlockUpgradeSharedLogicSignal.h"
#include "shared-logic/signals/UpdateDoublePriceCooldownSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "shared-logic/signals/UpdateShopTabSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"

// The classes stand in the same order as in Table() of SharedLogicSignals.cpp, so the two lists
// can be compared line by line. Neither list is checked against the other, so a new signal needs a
// line in both. The names are fully qualified because the lines stand at global scope, and each
// class needs its header above, since its record is a member of the class. A signal without fields
// is listed too: UnlockAllSharedLogicSignal has an empty record, while
// SetAvatarIdSharedLogicSignal has AvatarId under key 0. LevelUpSharedSignal and
// UpgradeLevelDependendItemsSignal, whose types are set up in Types.cpp, are in neither list.
FOX_RECORD_CODEC(fox::shared::AddAchievementKeysSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::AddExperienceSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::AutoAddStorageKeysSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::ChangeItemCountSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::EquipItemSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::EquipUpgradeSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::RefillStorageKeysSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::RequestMissedAutoKeysSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::SelectDefaultEquipmentSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::SetAvatarIdSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::SharedLogicTestSignal)
FOX_RECORD_CODEC(fox::shared::UnEquipUpgradeSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::UnlockUpgradeSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::UpdateLeagueScoresSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::UpgradeItemLevelSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::BuyShopItemSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::InitShopSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::UpdateShopTabSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::ConstructCaseSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::CaseIsReadySharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::GiveAllSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::NotEnoughCurrencySharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::UnlockItemSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::NextRewardLevelSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::UnlockAllSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::AdRewardSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::ForceShowOfferSignals)
FOX_RECORD_CODEC(fox::shared::ForceHideAllOfferSignals)
FOX_RECORD_CODEC(fox::shared::InitContractsSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::EndGamePlayerStatisticSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::GameLoadedSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::EndBattleSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::BattleStartedSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::UpdateDoublePriceCooldownSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::ChooseAdRewardSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::InitAdRewardSharedLogicSignal)
FOX_RECORD_CODEC(fox::shared::ConsoleCaseRewardSetTimerSignal)
FOX_RECORD_CODEC(fox::shared::AdLobbyRewardSharedLogicSignal)

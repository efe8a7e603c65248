#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "battle/common/signals/RewardSignals.h"
#include "platform/analytics/EventFields.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

// The analytics events the builders fire and the integrations send: each record's fields, in order,
// are the event's parameters, their names the keys letter for letter (the dashboards read them so,
// misspellings and two Cyrillic capitals included). The run's first session is announced by
// menu::StartSessionStatusEventSignal, which the menu's session service fires.

namespace fox::services::analytics {

// Where a gained currency came from (the battle's enumeration), and where a spent one went.
using battle::rewards::CurrencySourceGain;
enum class CurrencySourceSpent : std::int32_t {
    Contract = 0,
    ContractSlot = 1,
    Shop = 2,
    Unlock = 3,
    Upgrade = 4,
    ArsenalConsumable = 5,
};
// The names the events carry as their Source ("BattleReward", "Upgrade"); a value without one gives its
// number.
std::string NameOf(CurrencySourceGain source);
std::string NameOf(CurrencySourceSpent source);

// Every pause of the app: the session, its length, where the player was and the keys held.
class EndSessionStatusEventSignal final : public rt::Object {
    FOX_CLASS(EndSessionStatusEventSignal, "Common.Features.Analytics.Signals.EndSessionStatusEventSignal",
              rt::Object)
public:
    rt::Nullable<std::string> GameSessionId;
    std::int32_t GameSessionLength = 0;
    rt::Nullable<std::string> LastMenu;
    std::int32_t KeyCount = 0;
    std::int32_t BattleKeyCount = 0;
    FOX_EVENT(EndSessionStatusEventSignal, FOX_EVENT_FIELD(GameSessionId), FOX_EVENT_FIELD(GameSessionLength),
              FOX_EVENT_FIELD(LastMenu), FOX_EVENT_FIELD(KeyCount), FOX_EVENT_FIELD(BattleKeyCount))
};

// A report day's progress, once per day at the first game load of a new day.
class ProgressionStatusEventSignal final : public rt::Object {
    FOX_CLASS(ProgressionStatusEventSignal, "Common.Features.Analytics.Signals.ProgressionStatusEventSignal",
              rt::Object)
public:
    std::int32_t DaySinceInstall = 0;
    std::int32_t PlayerLevel = 0;
    std::int32_t SoftTotal = 0;
    std::int32_t HardTotal = 0;
    std::int32_t PremiumTotal = 0;
    std::int64_t SecondsInGame = 0;
    std::int32_t BattleTotal = 0;
    std::int32_t SessionTotal = 0;
    std::int32_t PlayerPowerTotal = 0;
    FOX_EVENT(ProgressionStatusEventSignal, FOX_EVENT_FIELD(DaySinceInstall), FOX_EVENT_FIELD(PlayerLevel),
              FOX_EVENT_FIELD(SoftTotal), FOX_EVENT_FIELD(HardTotal), FOX_EVENT_FIELD(PremiumTotal),
              FOX_EVENT_FIELD(SecondsInGame), FOX_EVENT_FIELD(BattleTotal), FOX_EVENT_FIELD(SessionTotal),
              FOX_EVENT_FIELD(PlayerPowerTotal))
};

// The player reached a new level.
class LevelUpEventSignal final : public rt::Object {
    FOX_CLASS(LevelUpEventSignal, "Common.Features.Analytics.Signals.LevelUpEventSignal", rt::Object)
public:
    rt::Nullable<std::string> PlayerId;
    std::int32_t Level = 0;
    FOX_EVENT(LevelUpEventSignal, FOX_EVENT_FIELD(PlayerId), FOX_EVENT_FIELD(Level))
};

// A currency gained; the currency id without underscores, the source's name.
class CurrencyGainEventSignal final : public rt::Object {
    FOX_CLASS(CurrencyGainEventSignal, "Common.Features.Analytics.Signals.CurrencyGainEventSignal",
              rt::Object)
public:
    rt::Nullable<std::string> CurrencyType;
    std::int32_t PlayerLevel = 0;
    rt::Nullable<std::string> Source;
    rt::Nullable<std::string> ItemId;
    std::int32_t Amount = 0;
    FOX_EVENT(CurrencyGainEventSignal, FOX_EVENT_FIELD(CurrencyType), FOX_EVENT_FIELD(PlayerLevel),
              FOX_EVENT_FIELD(Source), FOX_EVENT_FIELD(ItemId), FOX_EVENT_FIELD(Amount))
};

// A currency spent; the currency id without underscores, the source's name.
class CurrencySpentEventSignal final : public rt::Object {
    FOX_CLASS(CurrencySpentEventSignal, "Common.Features.Analytics.Signals.CurrencySpentEventSignal",
              rt::Object)
public:
    rt::Nullable<std::string> CurrencyType;
    std::int32_t PlayerLevel = 0;
    rt::Nullable<std::string> Source;
    rt::Nullable<std::string> ItemId;
    std::int32_t UpgradeLvl = 0;
    std::int32_t Amount = 0;
    FOX_EVENT(CurrencySpentEventSignal, FOX_EVENT_FIELD(CurrencyType), FOX_EVENT_FIELD(PlayerLevel),
              FOX_EVENT_FIELD(Source), FOX_EVENT_FIELD(ItemId), FOX_EVENT_FIELD(UpgradeLvl),
              FOX_EVENT_FIELD(Amount))
};

// The back-end's answer on a store purchase, whatever it was.
class InAppPurchaseEventSignal final : public rt::Object {
    FOX_CLASS(InAppPurchaseEventSignal, "Common.Features.Analytics.Signals.InAppPurchaseEventSignal",
              rt::Object)
public:
    rt::Nullable<std::string> ProductId;
    rt::Nullable<std::string> ProductType;
    rt::Nullable<std::string> CartType;
    std::int32_t PurchaseIndex = 0;
    std::int64_t SecondsInGame = 0;
    std::int32_t PlayerLevel = 0;
    float RecentKDA = 0.0f;
    FOX_EVENT(InAppPurchaseEventSignal, FOX_EVENT_FIELD(ProductId), FOX_EVENT_FIELD(ProductType),
              FOX_EVENT_FIELD(CartType), FOX_EVENT_FIELD(PurchaseIndex), FOX_EVENT_FIELD(SecondsInGame),
              FOX_EVENT_FIELD(PlayerLevel), FOX_EVENT_FIELD(RecentKDA))
};

// One step of a rewarded advert.
class AdWatchEventSignal final : public rt::Object {
    FOX_CLASS(AdWatchEventSignal, "Common.Features.Analytics.Signals.AdWatchEventSignal", rt::Object)
public:
    std::int32_t PlayerLevel = 0;
    rt::Nullable<std::string> Source;
    rt::Nullable<std::string> VideoStep;
    FOX_EVENT(AdWatchEventSignal, FOX_EVENT_FIELD(PlayerLevel), FOX_EVENT_FIELD(Source),
              FOX_EVENT_FIELD(VideoStep))
};

// An offer splash screen closed or accepted.
class OfferShownAnalyticSignal final : public rt::Object {
    FOX_CLASS(OfferShownAnalyticSignal, "Common.Features.Analytics.Signals.OfferShownAnalyticSignal",
              rt::Object)
public:
    rt::Nullable<std::string> OfferId;
    std::int32_t PlayerLevel = 0;
    rt::Nullable<std::string> OfferResult;
    FOX_EVENT(OfferShownAnalyticSignal, FOX_EVENT_FIELD(OfferId), FOX_EVENT_FIELD(PlayerLevel),
              FOX_EVENT_FIELD(OfferResult))
};

// A lobby offer widget clicked, or a splash closed or accepted.
class OfferWidgetClickAnalyticSignal final : public rt::Object {
    FOX_CLASS(OfferWidgetClickAnalyticSignal,
              "Common.Features.Analytics.Signals.OfferWidgetClickAnalyticSignal", rt::Object)
public:
    rt::Nullable<std::string> OfferId;
    rt::Nullable<std::string> UniqueId;
    std::int32_t ViewsTotal = 0;
    std::int32_t PlayerLevel = 0;
    std::int32_t MatchesSinceVisible = 0;
    FOX_EVENT(OfferWidgetClickAnalyticSignal, FOX_EVENT_FIELD(OfferId), FOX_EVENT_FIELD(UniqueId),
              FOX_EVENT_FIELD(ViewsTotal), FOX_EVENT_FIELD(PlayerLevel), FOX_EVENT_FIELD(MatchesSinceVisible))
};

// The loading screen's first hiding: wall seconds since the app started.
class TimeToLoadEventSignal final : public rt::Object {
    FOX_CLASS(TimeToLoadEventSignal, "FG.Analytics.TimeToLoadEventSignal", rt::Object)
public:
    float Time = 0.0f;
    FOX_EVENT(TimeToLoadEventSignal, FOX_EVENT_FIELD(Time))
};

// The battle context loaded.
class BattleStartEventSignal final : public rt::Object {
    FOX_CLASS(BattleStartEventSignal, "FG.Analytics.BattleStartEventSignal", rt::Object)
public:
    rt::Nullable<std::string> MapId;
    std::int32_t BattleNumber = 0;
    std::int32_t PlayerLevel = 0;
    rt::Nullable<std::string> GameMode;
    std::int32_t BotsInMatch = 0;
    std::int32_t ContractsActive = 0;
    std::int32_t MatchNumberDay = 0;
    std::int32_t PlayerPowerTotal = 0;
    FOX_EVENT(BattleStartEventSignal, FOX_EVENT_FIELD(MapId), FOX_EVENT_FIELD(BattleNumber),
              FOX_EVENT_FIELD(PlayerLevel), FOX_EVENT_FIELD(GameMode), FOX_EVENT_FIELD(BotsInMatch),
              FOX_EVENT_FIELD(ContractsActive), FOX_EVENT_FIELD(MatchNumberDay),
              FOX_EVENT_FIELD(PlayerPowerTotal))
};

// Right after BattleStart: the definition id in each slot, none for an empty one.
class BattleStartEquipmentEventSignal final : public rt::Object {
    FOX_CLASS(BattleStartEquipmentEventSignal, "FG.Analytics.BattleStartEquipmentEventSignal", rt::Object)
public:
    std::int32_t PlayerLevel = 0;
    rt::Nullable<std::string> PrimaryWeaponID;
    rt::Nullable<std::string> SecondaryWeaponID;
    rt::Nullable<std::string> AdditionalWeaponID;
    rt::Nullable<std::string> HelmetID;
    rt::Nullable<std::string> JacketID;
    rt::Nullable<std::string> PantsID;
    rt::Nullable<std::string> PrimaryAbilityID;
    rt::Nullable<std::string> SecondaryAbilityID;
    FOX_EVENT(BattleStartEquipmentEventSignal, FOX_EVENT_FIELD(PlayerLevel), FOX_EVENT_FIELD(PrimaryWeaponID),
              FOX_EVENT_FIELD(SecondaryWeaponID), FOX_EVENT_FIELD(AdditionalWeaponID),
              FOX_EVENT_FIELD(HelmetID), FOX_EVENT_FIELD(JacketID), FOX_EVENT_FIELD(PantsID),
              FOX_EVENT_FIELD(PrimaryAbilityID), FOX_EVENT_FIELD(SecondaryAbilityID))
};

// The match ended or the player left it.
class BattleEndEventSignal final : public rt::Object {
    FOX_CLASS(BattleEndEventSignal, "FG.Analytics.BattleEndEventSignal", rt::Object)
public:
    std::int32_t PlayerLevel = 0;
    std::int32_t MatchNumberDay = 0;
    rt::Nullable<std::string> MatchResult;
    std::int32_t MVPstannding = 0;
    std::int32_t BotsInMatch = 0;
    rt::Nullable<std::string> GameMode;
    float KDA = 0.0f;
    std::int32_t PlayerPowerTotal = 0;
    std::int32_t AverageBattlePower = 0;
    FOX_EVENT(BattleEndEventSignal, FOX_EVENT_FIELD(PlayerLevel), FOX_EVENT_FIELD(MatchNumberDay),
              FOX_EVENT_FIELD(MatchResult), FOX_EVENT_FIELD(MVPstannding), FOX_EVENT_FIELD(BotsInMatch),
              FOX_EVENT_FIELD(GameMode), FOX_EVENT_FIELD(KDA), FOX_EVENT_FIELD(PlayerPowerTotal),
              FOX_EVENT_FIELD(AverageBattlePower))
};

// Right after BattleEnd: the player's own performance.
class BattleEndPerformanceEventSignal final : public rt::Object {
    FOX_CLASS(BattleEndPerformanceEventSignal, "FG.Analytics.BattleEndPerformanceEventSignal", rt::Object)
public:
    std::int32_t PlayerLevel = 0;
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assists = 0;
    float HeadshotPercent = 0.0f;
    std::int32_t PoIcaptured = 0;
    rt::Nullable<std::string> GameMode;
    std::int32_t MVPstannding = 0;
    std::int32_t BotsInMatch = 0;
    FOX_EVENT(BattleEndPerformanceEventSignal, FOX_EVENT_FIELD(PlayerLevel), FOX_EVENT_FIELD(Kills),
              FOX_EVENT_FIELD(Deaths), FOX_EVENT_FIELD(Assists), FOX_EVENT_FIELD(HeadshotPercent),
              FOX_EVENT_FIELD(PoIcaptured), FOX_EVENT_FIELD(GameMode), FOX_EVENT_FIELD(MVPstannding),
              FOX_EVENT_FIELD(BotsInMatch))
};

// Right after BattleEndPerformance: the teams' points.
class BattleEndTeamPerformanceEventSignal final : public rt::Object {
    FOX_CLASS(BattleEndTeamPerformanceEventSignal, "FG.Analytics.BattleEndTeamPerformanceEventSignal",
              rt::Object)
public:
    std::int32_t MatchLength = 0;
    std::int32_t PlayerPoints = 0;
    std::int32_t TeamPoints = 0;
    std::int32_t EnemyPoints = 0;
    rt::Nullable<std::string> MatchResult;
    rt::Nullable<std::string> GameMode;
    std::int32_t PlayerLevel = 0;
    float KDA = 0.0f;
    FOX_EVENT(BattleEndTeamPerformanceEventSignal, FOX_EVENT_FIELD(MatchLength),
              FOX_EVENT_FIELD(PlayerPoints), FOX_EVENT_FIELD(TeamPoints), FOX_EVENT_FIELD(EnemyPoints),
              FOX_EVENT_FIELD(MatchResult), FOX_EVENT_FIELD(GameMode), FOX_EVENT_FIELD(PlayerLevel),
              FOX_EVENT_FIELD(KDA))
};

// Right after BattleEndTeamPerformance, for a rookie's first battles: frame rate and ping.
class BattleRookieEndTechEventSignal final : public rt::Object {
    FOX_CLASS(BattleRookieEndTechEventSignal, "FG.Analytics.BattleRookieEndTechEventSignal", rt::Object)
public:
    std::int32_t BattleNumber = 0;
    std::int32_t AverageFPS = 0;
    std::int32_t CriticalFPSCount = 0;
    std::int32_t ServerPing = 0;
    rt::Nullable<std::string> Graphics;
    float CriticalFPSЕTime = 0.0f;
    FOX_EVENT(BattleRookieEndTechEventSignal, FOX_EVENT_FIELD(BattleNumber), FOX_EVENT_FIELD(AverageFPS),
              FOX_EVENT_FIELD(CriticalFPSCount), FOX_EVENT_FIELD(ServerPing), FOX_EVENT_FIELD(Graphics),
              FOX_EVENT_FIELD(CriticalFPSЕTime))
};

// After the match end, once keys and experience are both credited.
class BattleRewardReceivedEventSignal final : public rt::Object {
    FOX_CLASS(BattleRewardReceivedEventSignal,
              "Common.Features.Analytics.Signals.BattleRewardReceivedEventSignal", rt::Object)
public:
    std::int32_t MatchNumberDay = 0;
    std::int32_t PlayerLevel = 0;
    std::int32_t SoftGained = 0;
    std::int32_t XPGained = 0;
    std::int32_t RatingGained = 0;
    FOX_EVENT(BattleRewardReceivedEventSignal, FOX_EVENT_FIELD(MatchNumberDay), FOX_EVENT_FIELD(PlayerLevel),
              FOX_EVENT_FIELD(SoftGained), FOX_EVENT_FIELD(XPGained), FOX_EVENT_FIELD(RatingGained))
};

// A connection or loading error: the error type's name.
struct BattleKickEventSignal {
    FOX_STRUCT(BattleKickEventSignal, "FG.Analytics.BattleKickEventSignal")
    rt::Nullable<std::string> Reason;
    FOX_EVENT(BattleKickEventSignal, FOX_EVENT_FIELD(Reason))
};

// A reconnection to the match completed: the UI state history.
struct ReconnectEventSignal {
    FOX_STRUCT(ReconnectEventSignal, "FG.Analytics.ReconnectEventSignal")
    rt::Nullable<std::string> Source;
    FOX_EVENT(ReconnectEventSignal, FOX_EVENT_FIELD(Source))
};

// Each minute of play in the player's first 30 minutes.
struct RookieStatusEventSignal {
    FOX_STRUCT(RookieStatusEventSignal, "FG.Analytics.RookieStatusEventSignal")
    std::int32_t Minutes = 0;
    std::int32_t SessionNumber = 0;
    rt::Nullable<std::string> Status;
    FOX_EVENT(RookieStatusEventSignal, FOX_EVENT_FIELD(Minutes), FOX_EVENT_FIELD(SessionNumber),
              FOX_EVENT_FIELD(Status))
};

// The first item drop from cards; no outside service receives it.
class FirstCardsItemDropEventSignal final : public rt::Object {
    FOX_CLASS(FirstCardsItemDropEventSignal,
              "Common.Features.Analytics.Signals.FirstCardsItemDropEventSignal", rt::Object)
public:
    rt::Nullable<std::string> GameSessionId;
    rt::Nullable<std::string> ItemId;
    std::int32_t PlayerLevel = 0;
    FOX_EVENT(FirstCardsItemDropEventSignal, FOX_EVENT_FIELD(GameSessionId), FOX_EVENT_FIELD(ItemId),
              FOX_EVENT_FIELD(PlayerLevel))
};

// Declared for a match start; nothing fires it.
class MatchStartEventSignal final : public rt::Object {
    FOX_CLASS(MatchStartEventSignal, "Common.Features.Analytics.Signals.MatchStartEventSignal", rt::Object)
public:
    MatchStartEventSignal() = default;
    MatchStartEventSignal(rt::Nullable<std::string> battleId, rt::Nullable<std::string> mapId,
                          std::int32_t playersLoading, std::int32_t playersStart, std::int32_t botsInMatch)
        : BattleId(std::move(battleId)),
          MapId(std::move(mapId)),
          PlayersLoading(playersLoading),
          PlayersStart(playersStart),
          BotsInMatch(botsInMatch) {}

    rt::Nullable<std::string> BattleId;
    rt::Nullable<std::string> MapId;
    std::int32_t PlayersLoading = 0;
    std::int32_t PlayersStart = 0;
    std::int32_t BotsInMatch = 0;
    FOX_EVENT(MatchStartEventSignal, FOX_EVENT_FIELD(BattleId), FOX_EVENT_FIELD(MapId),
              FOX_EVENT_FIELD(PlayersLoading), FOX_EVENT_FIELD(PlayersStart), FOX_EVENT_FIELD(BotsInMatch))
};

}  // namespace fox::services::analytics

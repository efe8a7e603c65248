/*
 * Assembles one battle's analytics when it loads and disposes of them when it unloads. Load looks
 * up the rules' modules, fills a BattleAnalyticsData with producers, then creates the event
 * objects, four of which share that data. Values flow lazily: a producer reads its services when
 * it is invoked, so a cached value reflects the moment of its first use. The counter and the
 * updatable handler both collect during the battle and are read back by producers through this
 * service. The steps in Load depend on their order. Missing services give 0, null text or Leave,
 * except missing team points, which throw.
 */
#include "services/analytics/BattleAnalyticEventsDataAggregatorService.h"

#include <algorithm>

#include "core/scenes/SceneType.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/model/InventoryDataGroup.h"
#include "runtime/Format.h"
#include "services/analytics/BattleAnalyticsCounter.h"
#include "services/analytics/BattleAnalyticsUpdatableHandler.h"
#include "services/analytics/BattleEndEvent.h"
#include "services/analytics/BattleStartEquipmentEvent.h"
#include "services/analytics/BattleStartEvent.h"
#include "services/analytics/RewardReceivedEvent.h"
#include "shared-logic/data/PointType.h"
#include "shared-logic/modules/contract/ContractModule.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/modules/league/LeagueModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/records/ContractSlot.h"

namespace fox::services::analytics {

namespace {

// The achievement types the PoIcaptured producer counts as captures; a type left out of this list
// adds nothing to the record.
const shared::protocol::PointType kCapturePointsAchievementAnalytics[] = {
    shared::protocol::PointType::CapturePointBackToCaptured,
    shared::protocol::PointType::CapturePointToCapturedAssist,
    shared::protocol::PointType::CapturePointToCapturedInitiator,
};

// An index outside these three modes gives null text rather than an error, so a new mode is
// reported without a name until it gets a case here.
rt::Nullable<std::string> GameModeName(std::uint8_t mode) {
    switch (mode) {
        case matchnet::match::GameModeIds::Random: return std::string("Random");
        case matchnet::match::GameModeIds::TeamDeathmatch: return std::string("TeamDeathmatch");
        case matchnet::match::GameModeIds::PointCapture: return std::string("PointCapture");
        default: return nullptr;
    }
}

}  // namespace

std::int32_t BattleAnalyticEventsDataAggregatorService::MatchSeconds(std::int32_t startStamp,
                                                                     std::int32_t nowStamp) {
    // Subtracting as unsigned keeps the wrap defined, where signed overflow would not be. With a
    // start of 2147483000 and a now of -2147483296, the unsigned values are 2147483000 and
    // 2147484000, so 1000 ms have passed. A gap beyond 2147483647 ms, nearly 25 days, would come
    // out negative.
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowStamp) -
                                                   static_cast<std::uint32_t>(startStamp));
    // The cast drops the fraction: 1999 ms give 1 second.
    return static_cast<std::int32_t>(static_cast<double>(elapsed) / 1000.0);
}

// Null means no statistics service or no entry for the local player; the producers turn that into
// 0. The pointer is not owned, so they fetch it afresh instead of keeping it.
const battle::modes::PlayerPerfomanceEntry* BattleAnalyticEventsDataAggregatorService::LocalStatistic()
    const {
    return _PlayerStatisticService ? _PlayerStatisticService->GetLocalStatistic() : nullptr;
}

void BattleAnalyticEventsDataAggregatorService::Load() {
    // The modules must be looked up before SetupBattleAnalyticsData, which copies the progression
    // pointer into its producers; set later, it would leave MatchNumberDay and BattleNumber at 0.
    if (_SharedLogic) {
        _ProgressionModule = _SharedLogic->GetModule<shared::ProgressionModule>();
        _ContractModule = _SharedLogic->GetModule<shared::ContractModule>();
    }
    SetupBattleAnalyticsData();
    // The constructor invokes BattleNumber at once, so the producers must already be in place. It
    // also has to run before BattleStartEvent is created, because it needs the number from before
    // this battle is counted.
    _BattleAnalyticsUpdatableHandler = std::make_shared<BattleAnalyticsUpdatableHandler>(
        _SignalBus, _MatchData, _EventProvider, _RoutineExecutor, _BattleAnalyticsData, _RoomClient);
    auto start = std::make_shared<BattleStartEvent>(_SignalBus, _MatchData, _BattleAnalyticsData);
    auto equipment =
        std::make_shared<BattleStartEquipmentEvent>(_SignalBus, _MatchData, _ClientContextDataGroup);
    // Hosted() is false only when the client match data says offline mode; the end event then
    // leaves out the signal to the rules but still sends its records.
    auto end = std::make_shared<BattleEndEvent>(_SignalBus, _MatchData, _BattleAnalyticsData, Hosted());
    auto reward = std::make_shared<RewardReceivedEvent>(
        _SignalBus, _MatchData, _BattleAnalyticsData,
        _SharedLogic ? _SharedLogic->GetModule<shared::LeagueModule>() : nullptr,
        _SharedLogic ? _SharedLogic->GetModule<shared::KeysModule>() : nullptr,
        _SharedLogic ? _SharedLogic->GetModule<shared::ExperienceModule>() : nullptr);
    _BattleAnalyticsCounter = std::make_shared<BattleAnalyticsCounter>(_SignalBus, _MatchData);
    // Unload disposes of the objects in this order.
    _EventsData = {start, equipment, end, reward, _BattleAnalyticsCounter, _BattleAnalyticsUpdatableHandler};
}

void BattleAnalyticEventsDataAggregatorService::Unload() {
    // The objects are disposed of but not released, so the counter and the handler can still be
    // read through their members. Without a Load the list is empty and nothing happens.
    for (const auto& events : _EventsData) events->Dispose();
}

void BattleAnalyticEventsDataAggregatorService::SetupBattleAnalyticsData() {
    _BattleAnalyticsData = std::make_shared<BattleAnalyticsData>();
    BattleAnalyticsData& data = *_BattleAnalyticsData;
    using Text = BattleAnalyticsData::Text;
    // These three pointers are captured by value, so their producers keep the objects alive and
    // would not notice a later change of the members. The other producers capture this and read
    // the members when invoked.
    const auto match = _MatchData;
    const auto client = _ClientContextDataGroup;
    const auto progression = _ProgressionModule;
    // The producers run while the service is loaded: the builders die with it.
    data.BotsInMatch = CachedFunc<std::int32_t>([match] {
        std::int32_t bots = 0;
        if (match && match->ClientsData)
            for (const auto& c : *match->ClientsData)
                if (c && c->DriverType == shared::protocol::DriverType::Bot) ++bots;
        return bots;
    });
    data.GameMode = CachedFunc<Text>([match] { return match ? GameModeName(match->GameModeIndex) : Text(); });
    data.PlayerLevel = CachedFunc<std::int32_t>(
        [client] { return client && client->ExperienceData ? client->ExperienceData->Level : 0; });
    data.MatchNumberDay =
        CachedFunc<std::int32_t>([progression] { return progression ? progression->MatchNumberDay() : 0; });
    // TotalRP is itself a callable that may be empty, so it is tested before it is called.
    data.PlayerPowerTotal = CachedFunc<std::int32_t>([client] {
        return client && client->TotalRPData && client->TotalRPData->TotalRP ? client->TotalRPData->TotalRP()
                                                                             : 0;
    });
    // Without a rating service the battle counts as left, not as a draw or a loss.
    data.MatchResult = CachedFunc<shared::MatchResult>([this] {
        return _RatingGameService ? _RatingGameService->MatchResult() : shared::MatchResult::Leave;
    });
    // Deaths are raised to at least 1 to avoid dividing by zero. 7 kills, 4 assists and 3 deaths
    // give 11 / 3 = 3; 5 kills without a death or an assist give 5.
    data.KDA = CachedFunc<float>([this] {
        const auto* local = LocalStatistic();
        if (!local) return 0.0f;
        // A whole number: the records' KDA divides in integers.
        const std::int32_t kda = (local->Kills + local->Assists) / std::max(local->Deaths, 1);
        return static_cast<float>(kda);
    });
    data.Assists =
        CachedFunc<std::int32_t>([this] { return LocalStatistic() ? LocalStatistic()->Assists : 0; });
    data.Kills = CachedFunc<std::int32_t>([this] { return LocalStatistic() ? LocalStatistic()->Kills : 0; });
    data.Deaths =
        CachedFunc<std::int32_t>([this] { return LocalStatistic() ? LocalStatistic()->Deaths : 0; });
    data.MatchLength = CachedFunc<std::int32_t>([this] {
        // The start stamp is empty until it is known, and a battle ended before that has length 0.
        if (!_TimeService || !_TimeService->GameStartTimestamp() || !_RoomClient) return 0;
        return MatchSeconds(*_TimeService->GameStartTimestamp(), _RoomClient->ServerTimestamp());
    });
    // The value is a fraction from 0 to 1: 3 head hits out of 12 give 0.25. The counter does not
    // exist yet when this producer is made, which is why it is reached through this.
    data.HeadshotPercent = CachedFunc<float>([this] {
        if (!_BattleAnalyticsCounter || _BattleAnalyticsCounter->HitAmount() == 0) return 0.0f;
        return static_cast<float>(_BattleAnalyticsCounter->HeadHitamount()) /
               static_cast<float>(_BattleAnalyticsCounter->HitAmount());
    });
    data.PoIcaptured = CachedFunc<std::int32_t>([this] {
        if (!_KeysGameContextService) return 0;
        std::int32_t captures = 0;
        for (const auto& achievement : _KeysGameContextService->AchievementDatas()) {
            // A null entry is read as type 0, which might equal a listed type, so the condition
            // below tests the pointer again before counting.
            const auto type =
                static_cast<shared::protocol::PointType>(achievement ? achievement->AchievementType : 0);
            if (achievement && std::find(std::begin(kCapturePointsAchievementAnalytics),
                                         std::end(kCapturePointsAchievementAnalytics),
                                         type) != std::end(kCapturePointsAchievementAnalytics))
                ++captures;
        }
        return captures;
    });
    data.MVPstannding =
        CachedFunc<std::int32_t>([this] { return _RatingGameService ? _RatingGameService->TeamPlace() : 0; });
    // A side missing from the team points fails the lookup; the end sequence's guard logs it.
    auto teamPoints = [this](bool allied) {
        const auto points = _PointsService ? _PointsService->Data() : nullptr;
        // Without team data the allied side is taken as 0 and the hostile side as 1.
        const int team = _Teams ? (allied ? _Teams->AlliedTeamId : _Teams->HostileTeamId) : (allied ? 0 : 1);
        // This exception derives from std::exception, so BattleEndEvent's catch takes it. The
        // first two end records are already fired by then; the team record and the rookie's
        // technical record are not sent.
        if (!points) throw std::out_of_range("no team points");
        return static_cast<std::int32_t>(points->Points.at(team));
    };
    // The helper is captured by copy because the local one is gone once this method returns.
    data.EnemyPoints = CachedFunc<std::int32_t>([teamPoints] { return teamPoints(false); });
    data.PlayerPoints = CachedFunc<std::int32_t>([this] {
        const auto* local = _RatingGameService ? _RatingGameService->LocalUserRating() : nullptr;
        return local ? local->Points : 0;
    });
    data.TeamPoints = CachedFunc<std::int32_t>([teamPoints] { return teamPoints(true); });
    data.AverageBattlePower = CachedFunc<std::int32_t>([this] {
        std::int32_t sum = 0;
        if (!_Context) return sum;
        // Groups without shared data or an inventory add nothing. TotalRPGetter returns a
        // callable, hence the second pair of parentheses.
        for (const auto& group : _Context->GetDataGroups<matchnet::protocol::InventoryDataGroup>())
            if (group && group->InventorySharedData && group->InventorySharedData->Inventory)
                sum += matchnet::ClientDataUtils::TotalRPGetter(group->InventorySharedData->Inventory)();
        return sum;
    });
    data.MapId = CachedFunc<Text>([match] {
        return match ? Text(core::SceneTypes::Name(static_cast<core::SceneType>(match->GameMapIndex)))
                     : Text();
    });
    data.ContractsActive = CachedFunc<std::int32_t>([this] {
        if (!_ContractModule) return 0;
        std::int32_t active = 0;
        for (const auto& slot : _ContractModule->CurrentSlotsCopy())
            if (slot && slot->SlotState == shared::ContractSlotState::Active) ++active;
        return active;
    });
    // The second argument turns caching off. Otherwise the handler's read during Load would fix
    // the number, and the end record would miss the count made at the battle's start.
    data.BattleNumber = CachedFunc<std::int32_t>(
        [progression] { return progression ? progression->BattleNumber() : 0; }, true);
    data.AverageServerPing = CachedFunc<std::int32_t>([this] {
        return _BattleAnalyticsUpdatableHandler ? _BattleAnalyticsUpdatableHandler->AveragePing() : 0;
    });
    // The text is the device's default level, a slash and the chosen level: a default of 2 with a
    // setting of 1 gives "2/1". A missing function or setting shows as 0 in its place.
    data.Graphics = CachedFunc<Text>([this] {
        std::int32_t level = 0;
        if (_SettingsService)
            if (auto setting = _SettingsService->GetValue<std::int32_t>("GraphicsLevel"))
                level = setting->Value();
        return Text(rt::Format("{0}/{1}", DefaultGraphicsSettings ? DefaultGraphicsSettings() : 0, level));
    });
    data.AverageFPS = CachedFunc<std::int32_t>([this] {
        return _BattleAnalyticsUpdatableHandler ? _BattleAnalyticsUpdatableHandler->AverageFPS() : 0;
    });
    data.CriticalFPSCount = CachedFunc<std::int32_t>([this] {
        return _BattleAnalyticsUpdatableHandler ? _BattleAnalyticsUpdatableHandler->CriticalFPSCount() : 0;
    });
    data.CriticalFPSЕTime = CachedFunc<float>([this] {
        return _BattleAnalyticsUpdatableHandler ? _BattleAnalyticsUpdatableHandler->CriticalFPSETime() : 0.0f;
    });
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::BattleAnalyticEventsDataAggregatorService)

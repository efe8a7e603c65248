#include "battle/bots/director/AIDirectorContextService.h"

#include "battle/bots/brain/AimingBehaviours.h"
#include "battle/bots/brain/BotStates.h"
#include "battle/bots/brain/BotTransitions.h"
#include "battle/bots/containers/RandomUtils.h"
#include "battle/bots/movement/MovementBehaviours.h"
#include "battle/bots/perception/ThinkAboutReceivedDamage.h"
#include "battle/match-flow/signals/BattleSignals.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"

namespace fox::battle::ai {

void AIDirectorContextService::Load() {
    auto sender = _MessageSender;
    _SpawnRequester = std::make_unique<BotSpawnRequester>(
        _MatchData, _AIConfig,
        [sender](const std::shared_ptr<protocol::ClientsSpawnRequestSignal>& request) {
            if (sender) sender->SendNetworkSignal(request, true, false);
        },
        [](std::int32_t min, std::int32_t max) { return RandomUtils::rng().Next(min, max + 1); });
    auto spawnGroup = [](const std::shared_ptr<protocol::UnitData>& unit) {
        return unit ? protocol::DataGroupGetter::GetDataGroupClient<protocol::SpawnDataGroup>(*unit)
                    : nullptr;
    };
    auto botGroup = [](const std::shared_ptr<protocol::UnitData>& unit) {
        return unit ? protocol::DataGroupGetter::GetDataGroupClient<BotControlDataGroup>(*unit) : nullptr;
    };
    auto logger = _Logger;
    _Roster = std::make_unique<BotRoster>(
        [this](const std::shared_ptr<BotControlDataGroup>& data) { return CreateCombatBrain(data); },
        [logger](const std::string& line) {
            if (logger) logger->Log(line);
        });
    _SignalBus->Subscribe<DataCreatedSignal>(
        [this, spawnGroup, botGroup](const std::shared_ptr<DataCreatedSignal>& s) {
            if (!s) return;
            _SpawnRequester->OnUnit(spawnGroup(s->Data));
            _Roster->OnCreated(botGroup(s->Data));
        },
        this);
    _SignalBus->Subscribe<ChangeDriverSignal>(
        [this, botGroup](const ChangeDriverSignal& s) { _Roster->OnDriverChanged(botGroup(s.Data)); }, this);
    _SignalBus->Subscribe<ChangeMasterSignal>(
        [this, spawnGroup](const ChangeMasterSignal& s) {
            _SpawnRequester->OnUnit(spawnGroup(s.Data));
            _Roster->OnMasterChanged();
        },
        this);
    _SignalBus->Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) { _MatchStarted = true; }, this);
    _SignalBus->Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (!s.ReceiverId) return;
            _SpawnRequester->OnDeath(s.ReceiverId->Id);
            if (auto brain = _Roster->Brain(s.ReceiverId->Id)) brain->ProcessSignal(s);
        },
        this);
    _SignalBus->Subscribe<protocol::EndGameSignal>(
        [this](const protocol::EndGameSignal&) {
            _SpawnRequester->Stop();
            _MatchStarted = false;
            _Roster->Clear();
        },
        this);
    if (_EngineEventProvider)
        _Update = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(engine::Time::deltaTime()); });
}

void AIDirectorContextService::Unload() {
    _Update.Reset();
}

void AIDirectorContextService::Tick(float deltaTime) {
    if (_SpawnRequester) _SpawnRequester->Tick(deltaTime);
    if (!BotsActive || !_MatchStarted || !_Roster || _Roster->ActiveBots().empty()) return;
    _Roster->Tick(deltaTime);
}

std::shared_ptr<BotBrainController> AIDirectorContextService::CreateCombatBrain(
    const std::shared_ptr<BotControlDataGroup>& data) {
    auto config = data->Config();
    using Q = BehaviorSequenceGroup;
    using S = BehaviorSelectorGroup;
    // Where to go comes from the team's tasks; with none borrowed the walk fails and the bot stands.
    BehaviorList attack{
        std::make_shared<ThinkAboutReceivedDamage>(config),
        std::make_shared<S>(BehaviorList{
            std::make_shared<Q>(BehaviorList{std::make_shared<S>(BehaviorList{
                std::make_shared<HoldCurrentPosition>(config), std::make_shared<MoveToPoint>(config)})}),
            std::make_shared<StandStill>(config)}),
        std::make_shared<S>(BehaviorList{std::make_shared<AimToEnemyBody>(config),
                                         std::make_shared<AimForward>(config),
                                         std::make_shared<StandRotate>(config)})};
    BehaviorList defend{std::make_shared<S>(
        BehaviorList{std::make_shared<AimToEnemyBody>(config), std::make_shared<AimForward>(config),
                     std::make_shared<AimTowardsPossibleEnemy>(_PublicBlackBoard, config),
                     std::make_shared<StandRotate>(config)})};
    std::vector<std::shared_ptr<IBotState>> states{
        std::make_shared<DefendPointState>(data, _EventPool, std::move(defend)),
        std::make_shared<AttackState>(data, _EventPool, std::move(attack)),
        std::make_shared<DeadState>(data, _EventPool, BehaviorList{})};
    std::vector<std::shared_ptr<IBotStateTrasition>> transitions{
        std::make_shared<DefendToAttack>(_PublicBlackBoard),
        std::make_shared<AttackToDefend>(_PublicBlackBoard),
        std::make_shared<NullToAttack>(_PublicBlackBoard), std::make_shared<AnyToDead>(_PublicBlackBoard),
        std::make_shared<DeadToAttack>(_PublicBlackBoard)};
    return std::make_shared<BotBrainController>(std::move(states), std::move(transitions),
                                                std::vector<std::shared_ptr<IBotAction>>{},
                                                std::make_shared<BlackBoard>(), data);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::AIDirectorContextService)

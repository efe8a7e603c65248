#include "battle/bots/director/AIDirectorContextService.h"

#include "battle/bots/containers/RandomUtils.h"
#include "battle/match-flow/signals/BattleSignals.h"
#include "engine/time/Time.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"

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
    _SignalBus->Subscribe<DataCreatedSignal>(
        [this, spawnGroup](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s) _SpawnRequester->OnUnit(spawnGroup(s->Data));
        },
        this);
    _SignalBus->Subscribe<ChangeMasterSignal>(
        [this, spawnGroup](const ChangeMasterSignal& s) { _SpawnRequester->OnUnit(spawnGroup(s.Data)); }, this);
    _SignalBus->Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (s.ReceiverId) _SpawnRequester->OnDeath(s.ReceiverId->Id);
        },
        this);
    _SignalBus->Subscribe<protocol::EndGameSignal>([this](const protocol::EndGameSignal&) { _SpawnRequester->Stop(); },
                                                   this);
    if (_EngineEventProvider)
        _Update = _EngineEventProvider->OnUpdate().Subscribe([this] { Tick(engine::Time::deltaTime()); });
}

void AIDirectorContextService::Unload() {
    _Update.Reset();
}

void AIDirectorContextService::Tick(float deltaTime) {
    if (_SpawnRequester) _SpawnRequester->Tick(deltaTime);
}

}  // namespace fox::battle::ai

FOX_TYPE(fox::battle::ai::AIDirectorContextService)

/*
 * Turns unit life events into spawn requests for the bots this client drives. OnUnit and OnDeath
 * either send a request at once or start a countdown in _Respawns, and Tick runs the countdowns
 * down and sends when one ends. Whether this client drives the unit is tested at each of these
 * steps, since that can change in between. After Stop nothing more is scheduled or sent.
 */
#include "battle/bots/director/BotSpawnRequester.h"

#include <algorithm>
#include <utility>

#include "match-network/protocol/model/MatchDataIdConverter.h"

namespace fox::battle::ai {

BotSpawnRequester::BotSpawnRequester(std::shared_ptr<matchnet::match::MatchData> matchData,
                                     std::shared_ptr<matchnet::match::AIConfig> config, Send send, Draw draw)
    : _MatchData(std::move(matchData)),
      _Config(std::move(config)),
      send_(std::move(send)),
      draw_(std::move(draw)) {}

bool BotSpawnRequester::IsBotUnit(std::int32_t unitId) const {
    if (unitId < 0 || !_MatchData || !_MatchData->ClientsData) return false;
    const auto& clients = *_MatchData->ClientsData;
    // The id divided by the block size gives the client: with blocks of 10, say, unit 23 belongs
    // to client 2. Negative ids are refused above because -3 / 10 truncates to 0 and would pass as
    // client 0.
    const auto index =
        static_cast<std::size_t>(unitId / matchnet::match::MatchDataIdConverter::MaxUnitsPerClient);
    return index < clients.size() && clients[index] &&
           clients[index]->DriverType == shared::protocol::DriverType::Bot;
}

bool BotSpawnRequester::Drives(const matchnet::protocol::SpawnDataGroup& unit) const {
    return unit.IdIntData && unit.LocalData && unit.LocalData->_IsLocal && unit.LocalData->IsLocal() &&
           IsBotUnit(unit.IdIntData->Id);
}

void BotSpawnRequester::OnUnit(const std::shared_ptr<matchnet::protocol::SpawnDataGroup>& unit) {
    if (!unit || !unit->IdIntData || !IsBotUnit(unit->IdIntData->Id)) return;
    const std::int32_t id = unit->IdIntData->Id;
    // Stored before the ownership test, so OnDeath and Tick can find the unit if it becomes ours
    // later.
    _Units[id] = unit;
    if (_Stopped || !Drives(*unit)) {
        _Respawns.erase(id);
        return;
    }
    if (unit->DeathData && unit->DeathData->IsDead) {
        // A countdown already running is kept, so a repeated event for a dead bot does not restart
        // its delay.
        if (!_Respawns.contains(id)) Schedule(id);
        return;
    }
    if (!unit->SpawnedData || !unit->SpawnedData->IsSpawned) Request(*unit);
}

void BotSpawnRequester::OnDeath(std::int32_t unitId) {
    auto it = _Units.find(unitId);
    if (_Stopped || it == _Units.end() || !Drives(*it->second)) return;
    Schedule(unitId);
}

void BotSpawnRequester::Schedule(std::int32_t unitId) {
    // A negative minimum becomes 0 and a smaller maximum is raised to the minimum, so draw_ gets
    // an ordered range: 500 and 200 become 500 and 500.
    const std::int32_t min = _Config ? std::max(0, _Config->MinRespawnDelayMs) : 0;
    const std::int32_t max = _Config ? std::max(min, _Config->MaxRespawnDelayMs) : min;
    _Respawns[unitId] = static_cast<float>(draw_ ? draw_(min, max) : min) / 1000.0f;
}

void BotSpawnRequester::Tick(float deltaTime) {
    if (_Stopped) return;
    for (auto it = _Respawns.begin(); it != _Respawns.end();) {
        it->second -= deltaTime;
        if (it->second > 0) {
            ++it;
            continue;
        }
        const std::int32_t id = it->first;
        // Erased before the request, so one countdown gives at most one request; erase also
        // returns the iterator the loop goes on with.
        it = _Respawns.erase(it);
        auto unit = _Units.find(id);
        // The master may have moved on while the bot waited.
        if (unit != _Units.end() && Drives(*unit->second)) Request(*unit->second);
    }
}

void BotSpawnRequester::Stop() {
    _Stopped = true;
    _Respawns.clear();
}

void BotSpawnRequester::Request(const matchnet::protocol::SpawnDataGroup& unit) {
    if (!send_) return;
    auto request = std::make_shared<matchnet::protocol::ClientsSpawnRequestSignal>();
    request->UnitId = unit.IdIntData;
    // The view the host listed for the unit, from the top of its owner's block.
    request->NetworkViewId =
        unit.NetworkViewData && unit.NetworkViewData->ViewId ? *unit.NetworkViewData->ViewId : 0;
    request->IsBot = true;
    send_(request);
}

}  // namespace fox::battle::ai

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"

namespace fox::battle::ai {

// The match host spawns a bot only when its controlling client asks, and the controlling client of
// every bot is the room's master: so the master asks for each of its bots once the bot is built, and
// again after a random respawn delay once it died. The director feeds it the units' life events.
class BotSpawnRequester {
public:
    using Send = std::function<void(const std::shared_ptr<matchnet::protocol::ClientsSpawnRequestSignal>&)>;
    // Returns a delay in [min, max] milliseconds.
    using Draw = std::function<std::int32_t(std::int32_t min, std::int32_t max)>;

    BotSpawnRequester(std::shared_ptr<matchnet::match::MatchData> matchData,
                      std::shared_ptr<matchnet::match::AIConfig> config, Send send, Draw draw);

    // A unit was built or changed owner: a bot of this device that is not spawned is asked for now;
    // one of this device that is dead is asked for after its respawn delay.
    void OnUnit(const std::shared_ptr<matchnet::protocol::SpawnDataGroup>& unit);
    void OnDeath(std::int32_t unitId);
    void Tick(float deltaTime);
    // No further requests: the match is over.
    void Stop();

    bool IsBotUnit(std::int32_t unitId) const;
    std::size_t Pending() const { return _Respawns.size(); }

private:
    bool Drives(const matchnet::protocol::SpawnDataGroup& unit) const;
    void Request(const matchnet::protocol::SpawnDataGroup& unit);
    void Schedule(std::int32_t unitId);

    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::match::AIConfig> _Config;
    Send send_;
    Draw draw_;
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::SpawnDataGroup>> _Units;
    // Unit id → seconds left before its respawn request.
    std::map<std::int32_t, float> _Respawns;
    bool _Stopped = false;
};

}  // namespace fox::battle::ai

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "battle/common/match-flow/IUnitConstructionService.h"
#include "battle/common/match-flow/SpawnSceneObjects.h"
#include "battle/common/signals/BattleSignals.h"
#include "core/contexts/GameContextService.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/snapshots/SpawnableDataSnapshot.h"
#include "match-network/state/GameContextServerStateService.h"
#include "match-network/state/SceneConfigContextService.h"
#include "platform/room/IRoomClient.h"

namespace fox::battle {

// Follows the server's spawn records: builds the units not seen yet, places a unit on the point the
// server chose whenever it spawns, hands units to new drivers and owners, tells the server when the
// local player walks off its point, and asks for the local player's spawn on a spawn intent. It is
// also the provider of the map's spawn groups for the scene config.
class SpawnClientContextService final : public core::GameContextService,
                                        public matchnet::SpawnGroupsProvider {
    FOX_CLASS(SpawnClientContextService, "Gameplay.Spawn.SpawnClientContextService", core::GameContextService,
              matchnet::SpawnGroupsProvider)
    FOX_DEPENDENCIES(SpawnClientContextService, FOX_DEPENDENCY(_ClientMatchData), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_MessageSender), FOX_DEPENDENCY(_SpawnSettings),
                     FOX_DEPENDENCY(_ConstructionGameContextService), FOX_DEPENDENCY(_GameState),
                     FOX_DEPENDENCY(_RoomClient))

public:
    void Load() override;
    void Unload() override;

    DataType Data() const override;

    // Null, with an error naming them, when the group or the point is not the scene's.
    SpawnPointObserver* GetSpawnPoint(std::int32_t groupId, std::int32_t pointIndex) const;

    const std::map<std::int32_t, std::shared_ptr<shared::protocol::UnitData>>& SpawnedUnits() const {
        return _SpawnedUnits;
    }

private:
    template <class T>
    void OnSnapshot(const T& snapshot);
    void HandleEntry(const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry);
    void OnBuilt(const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry,
                 const std::shared_ptr<shared::protocol::UnitData>& unit);
    void PlaceUnit(const matchnet::protocol::SpawnDataGroup& group,
                   const matchnet::protocol::SpawnableDataSnapshot& entry);
    void OnPointFree(const std::string& clientId, SpawnPointObserver* observer);
    void OnSpawnIntent();
    std::string ClientTextId(const std::optional<std::int32_t>& clientDataId) const;
    std::int32_t AllocateViewId();

    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    engine::Ref<PlayersSpawnSettings> _SpawnSettings;
    std::shared_ptr<IUnitConstructionService> _ConstructionGameContextService;
    std::shared_ptr<matchnet::GameContextServerStateService> _GameState;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::unique_ptr<matchnet::match::MatchDataIdConverter> idConverter_;
    std::map<std::int32_t, std::shared_ptr<shared::protocol::UnitData>> _SpawnedUnits;
    std::map<SpawnPointObserver*, rt::ScopedSubscription> _PointSubscriptions;
    std::set<std::int32_t> _Building;
    std::int32_t lastViewNumber_ = 0;
    bool _Loaded = false;
};

}  // namespace fox::battle

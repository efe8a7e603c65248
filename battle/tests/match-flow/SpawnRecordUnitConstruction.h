/*
 * Declares a construction service that spawn tests register in place of one that builds full
 * units. It must be loaded before use, since Load creates the id converter and finds the local
 * player that ConstructUnit compares against.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "battle/common/match-flow/IUnitConstructionService.h"
#include "core/contexts/GameContextService.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "platform/room/IRoomClient.h"

namespace fox::battle {

// For the spawn tests: builds what a spawn record names, a root object
// with the unit's records (id, owner, driver, network view, locality, team, name) and nothing else.
class SpawnRecordUnitConstruction final : public core::GameContextService, public IUnitConstructionService {
    FOX_INLINE_CLASS(SpawnRecordUnitConstruction, "Gameplay.Construction.SpawnRecordUnitConstruction",
                     core::GameContextService, IUnitConstructionService)
    FOX_DEPENDENCIES(SpawnRecordUnitConstruction, FOX_DEPENDENCY(_ClientMatchData),
                     FOX_DEPENDENCY(_MatchData), FOX_DEPENDENCY(_RoomClient))

public:
    void Load() override;
    void Unload() override;

    void ConstructUnit(const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry,
                       Built built) override;
    void ApplyDrivableLocality(matchnet::protocol::SpawnDataGroup& unit, std::int32_t ownerId,
                               shared::protocol::DriverType driverType, std::int32_t networkOwnerId) override;

private:
    bool IsLocalOwner(std::int32_t networkOwnerId) const;

    // The three injected pointers may be null: a missing client record or room only means that no
    // player or owner is recognised as local.
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::unique_ptr<matchnet::match::MatchDataIdConverter> idConverter_;
    // Stays at -1 until Load finds the local player, so entries with client ids from 0 upwards are
    // not taken for the current one.
    std::int32_t localClientId_ = -1;
    std::uint8_t localTeam_ = 0;
    // Each root built so far, kept so that Unload can destroy them.
    std::vector<engine::Ref<engine::GameObject>> roots_;
};

}  // namespace fox::battle

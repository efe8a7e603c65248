#pragma once

#include <memory>

#include "core/contexts/GameContextService.h"
#include "core/di/DependencyTable.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "platform/room/IRoomClient.h"

namespace fox::matchnet {

// Keeps the client's master flag in line with reconnection: a reconnecting client gives the master
// role up at once and takes it back only when the room names it master after the rejoin.
class MasterMigrationContextService final : public core::GameContextService {
    FOX_CLASS(MasterMigrationContextService, "GamePlay.MasterMigration.MasterMigrationContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(MasterMigrationContextService, FOX_DEPENDENCY(_ClientMatchData),
                     FOX_DEPENDENCY(_RoomClient))

public:
    void Load() override;
    void OnCurrentClientSelectedAsMaster();

private:
    void SetMaster(bool master);

    std::shared_ptr<matchmaker::ClientMatchData> _ClientMatchData;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
};

}  // namespace fox::matchnet

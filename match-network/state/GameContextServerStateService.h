#pragma once

#include <memory>
#include <optional>

#include "core/contexts/GameContextService.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/signals/ClientsLoadedSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/GameStartedSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"

namespace fox::matchnet {

// Follows the match phase in the server's snapshots: whether the server has the scene configs, the
// one moment all clients have loaded, the one start, and every change of the end record.
class GameContextServerStateService final : public core::GameContextService {
    FOX_CLASS(GameContextServerStateService,
              "CorvidLib.SharedLogicClient.Gameplay.StateService.GameContextServerStateService",
              core::GameContextService)
    FOX_DEPENDENCIES(GameContextServerStateService, FOX_DEPENDENCY(_SpawnConfig))

public:
    void Load() override;

    bool PlayersLoaded() const { return playersLoaded_; }
    bool SceneConfigsReceived() const { return sceneConfigsReceived_; }
    bool GameStarted() const { return _GameStarted; }
    const std::optional<matchnet::protocol::EndGame>& EndGame() const { return endGame_; }

private:
    template <class T>
    void OnSnapshot(const std::shared_ptr<SnapshotUpdatedSignal<T>>& signal);
    void Apply(const matchnet::protocol::GameStateSnapshot& state,
               const matchnet::protocol::TimeSnapshot* time);

    std::shared_ptr<matchnet::match::SpawnConfig> _SpawnConfig;
    bool playersLoaded_ = false;
    bool sceneConfigsReceived_ = false;
    bool _GameStarted = false;
    std::optional<matchnet::protocol::EndGame> endGame_;
};

}  // namespace fox::matchnet

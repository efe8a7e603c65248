#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/contexts/GameContextService.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/GameStartedSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"

namespace fox::matchnet {

// The match's start and end on the server clock: the start from the first time record that carries
// one, the end that many configured seconds later.
class TimeContextService final : public core::GameContextService {
    FOX_CLASS(TimeContextService, "CorvidLib.SharedLogicClient.Gameplay.Time.TimeContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(TimeContextService, FOX_DEPENDENCY(_TimeConfig))

public:
    void Load() override;

    const std::optional<std::int32_t>& GameStartTimestamp() const { return gameStartTimestamp_; }
    const std::optional<std::int32_t>& GameEndTimestamp() const { return gameEndTimestamp_; }

private:
    template <class T>
    void OnSnapshot(const std::shared_ptr<SnapshotUpdatedSignal<T>>& signal);
    void OnGameStarted(const std::shared_ptr<GameStartedSignal>& signal);
    std::int32_t EndFrom(std::int32_t start) const;

    std::shared_ptr<matchnet::match::TimeConfig> _TimeConfig;
    std::optional<std::int32_t> gameStartTimestamp_;
    std::optional<std::int32_t> gameEndTimestamp_;
};

}  // namespace fox::matchnet

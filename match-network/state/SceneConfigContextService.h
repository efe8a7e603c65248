#pragma once

#include <memory>
#include <vector>

#include "core/contexts/GameContextService.h"
#include "core/data/IDataProvider.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/core/Ref.h"
#include "match-network/connection/CurrentClientMasterStateChangedSignal.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/SpawnGroupData.h"
#include "match-network/state/ControlPointsSettings.h"
#include "match-network/state/GameContextServerStateService.h"

namespace fox::matchnet {

using SpawnGroupsProvider =
    core::IDataProvider<std::vector<std::shared_ptr<matchnet::match::SpawnGroupData>>>;

// Reports the loaded map's layout (spawn groups, control point ids) to the match server, which does
// not know the map: at load, and again on becoming master while the server still lacks it.
class SceneConfigContextService final : public core::GameContextService {
    FOX_CLASS(SceneConfigContextService,
              "CorvidLib.SharedLogicClient.Gameplay.SceneSettingsService.SceneConfigContextService",
              core::GameContextService)
    FOX_DEPENDENCIES(SceneConfigContextService, FOX_DEPENDENCY(_MatchData), FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_GameContextServerStateService), FOX_DEPENDENCY(_SpawnDataProvider),
                     FOX_DEPENDENCY(_ControlPointsSettings))

public:
    void Load() override;
    void SendConfig();

private:
    void OnMasterStateChanged(const CurrentClientMasterStateChangedSignal& signal);

    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<IMessageSender> _MessageSender;
    std::shared_ptr<GameContextServerStateService> _GameContextServerStateService;
    std::shared_ptr<SpawnGroupsProvider> _SpawnDataProvider;
    engine::Ref<ControlPointsSettings> _ControlPointsSettings;
};

}  // namespace fox::matchnet

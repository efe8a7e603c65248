#include "battle/modes/startup/ModesSetupTask.h"

#include "battle/modes/ModeTeams.h"
#include "match-network/configs/ClientConfigVersionsLibrary.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"

namespace fox::battle::modes::startup {

void ModesSetupTask::AutoCompletedRun() {
    if (!_Container) return;
    if (!_Container->IsRegistred<ModeTeams>()) {
        auto match = _Container->Resolve<match::MatchData>();
        auto local = _Container->Resolve<matchnet::matchmaker::ClientMatchData>();
        _Container->RegisterInstance(
            std::make_shared<ModeTeams>(ModeTeams::FromMatch(match.get(), local.get())));
    }
    const matchnet::ClientConfigVersion defaults;
    if (!_Container->IsRegistred<match::ControlPointsConfig>())
        _Container->RegisterInstance(defaults.ControlPointsConfig);
    if (!_Container->IsRegistred<match::PointsConfigAllMods>())
        _Container->RegisterInstance(defaults.PointsConfigAllMods);
}

}  // namespace fox::battle::modes::startup

FOX_TYPE(fox::battle::modes::startup::ModesSetupTask)

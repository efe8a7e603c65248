/*
 * Prepares the battle's container and interface for the mode services, then starts the team
 * deathmatch service. Registrations already in the container take precedence over what would be
 * built here. The order of steps matters: panels are added before the room link is handed out, and
 * the service is loaded last so that it can find everything registered before it.
 */
#include "battle/modes/startup/ModesSetupTask.h"

#include "battle/common/movement/PingInfoScript.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/modes/ModeTeams.h"
#include "battle/modes/deathmatch/TeamDeathmatchContextService.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/PanelsContainer.h"
#include "match-network/configs/ClientConfigVersionsLibrary.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "ui/panels/DebugStatsPanel.h"

namespace fox::battle::modes::startup {

namespace {
constexpr const char* kGameCanvas = "Prefabs/UI/Builds/GameCanvas";
}

void ModesSetupTask::AutoCompletedRun() {
    if (!_Container) return;
    if (!_Container->IsRegistred<ModeTeams>()) {
        // The two shared pointers stay in scope while FromMatch works on the raw pointers taken
        // from them.
        auto match = _Container->Resolve<matchnet::match::MatchData>();
        auto local = _Container->Resolve<matchnet::matchmaker::ClientMatchData>();
        _Container->RegisterInstance(
            std::make_shared<ModeTeams>(ModeTeams::FromMatch(match.get(), local.get())));
    }
    // Source of the fallback rules. The two configs are checked separately, so a container that
    // brings only its own points rules still receives the default control-point rules.
    const matchnet::ClientConfigVersion defaults;
    if (!_Container->IsRegistred<matchnet::match::ControlPointsConfig>())
        _Container->RegisterInstance(defaults.ControlPointsConfig);
    if (!_Container->IsRegistred<matchnet::match::PointsConfigAllMods>())
        _Container->RegisterInstance(defaults.PointsConfigAllMods);

    auto ui = _Container->Resolve<GameUiService>();
    auto loader = _Container->Resolve<core::IResourceLoaderService>();
    // The canvas is the battle's own from its load; a set-up without one loads it here.
    if (ui && loader && ui->Panels().empty())
        if (auto* canvas = loader->LoadResourceOnScene<core::PanelsContainer>(kGameCanvas, nullptr, false))
            for (const auto& panel : canvas->Views)
                if (panel) ui->AddPanel(panel.get());
    // The ping indicator and the statistics panel read the battle's room link.
    if (ui) {
        // The room client is optional: it is resolved only if registered, and otherwise the views
        // below are given null.
        auto room = _Container->IsRegistred<platform::room::IRoomClient>()
                        ? _Container->Resolve<platform::room::IRoomClient>()
                        : nullptr;
        for (const auto& panel : ui->Panels()) {
            if (!panel) continue;
            for (auto* ping : panel->GetComponentsInChildren<movement::PingInfoScript>(true))
                ping->SetRoomClient(room);
            if (auto* stats = dynamic_cast<ui::DebugStatsPanel*>(panel.get())) stats->SetRoomClient(room);
        }
    }

    // This runs even when there is no panels service, since only the interface steps depend on it.
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<TeamDeathmatchContextService>(
        *_Container);
}

}  // namespace fox::battle::modes::startup

FOX_TYPE(fox::battle::modes::startup::ModesSetupTask)

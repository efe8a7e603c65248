/*
 * Copies the rules' league state into the LeaguesData object that the client data group holds.
 * Load finds the module, makes that object when it is absent, fills it once and refills it on each
 * LeagueUpdated event. The object is refilled in place, so a holder of the pointer reads new
 * values without fetching it again.
 */
#include "menu/goals/LeagueGlobalContextService.h"

#include "core/logging/ConsoleLog.h"
#include "shared-logic/modules/league/LeagueModule.h"

namespace fox::menu {

LeagueGlobalContextService::~LeagueGlobalContextService() = default;

void LeagueGlobalContextService::Load() {
    _LeagueModule = _SharedLogic ? _SharedLogic->GetModule<shared::LeagueModule>() : nullptr;
    if (_SharedLogic && _SharedLogic->Container())
        _LeagueDefs = _SharedLogic->Container()->Resolve<shared::DefsList<shared::LeagueDef>>();
    if (!_LeagueModule || !_ClientContextDataGroup) {
        core::ConsoleLog::LogError("LeagueGlobalContextService: no league module or client data");
        return;
    }
    if (!_ClientContextDataGroup->LeaguesData)
        _ClientContextDataGroup->LeaguesData = std::make_shared<matchnet::LeaguesData>();
    // Filled before subscribing, since the event brings only later changes.
    UpdateLeaguesData();
    if (_LeagueModule->LeagueUpdated)
        _moduleLinks += _LeagueModule->LeagueUpdated->SubscribeScoped([this] { UpdateLeaguesData(); });
}

void LeagueGlobalContextService::Unload() {
    _moduleLinks.Reset();
}

// With definitions at 100, 300 and 600 in that order, a score of 150 gives the one at 300, exactly
// 300 gives the same one, and 700 gives the one at 600. An empty list gives null.
std::shared_ptr<shared::LeagueDef> LeagueGlobalContextService::LeagueDefAt(
    const shared::DefsList<shared::LeagueDef>& defs, std::int32_t scores) {
    std::shared_ptr<shared::LeagueDef> last;
    for (const auto& def : defs) {
        if (!def) continue;
        if (def->Scores >= scores) return def;
        last = def;
    }
    return last;
}

void LeagueGlobalContextService::UpdateLeaguesData() {
    matchnet::LeaguesData* data =
        _ClientContextDataGroup ? _ClientContextDataGroup->LeaguesData.get() : nullptr;
    if (!data || !_LeagueModule) return;
    data->Leagues = _LeagueModule->Leagues();
    data->CurrentLeague = _LeagueModule->CurrentLeague();
    data->Scores = _LeagueModule->Scores();
    data->LeagueDef = _LeagueDefs ? LeagueDefAt(*_LeagueDefs, data->Scores) : nullptr;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::LeagueGlobalContextService)

#pragma once

#include <memory>

#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class LeagueModule;
}

namespace fox::menu {

// Mirrors the rules' league standing into the client data's LeaguesData for battle and menu, at load
// and after every league update of the rules. Loaded with the back-end services for the run.
class LeagueGlobalContextService final : public core::CoreContextService {
    FOX_CLASS(LeagueGlobalContextService, "Common.Core.Features.Leagues.LeagueGlobalContextService",
              core::CoreContextService)
    FOX_DEPENDENCIES(LeagueGlobalContextService, FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_ClientContextDataGroup))
public:
    ~LeagueGlobalContextService() override;

    void Load() override;
    void Unload() override;

    // The definition a score stands at: the first, in list order, once the leading ones below the
    // score are skipped; the last when every one is below.
    static std::shared_ptr<shared::LeagueDef> LeagueDefAt(const shared::DefsList<shared::LeagueDef>& defs,
                                                          std::int32_t scores);

private:
    void UpdateLeaguesData();

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<shared::DefsList<shared::LeagueDef>> _LeagueDefs;
    std::shared_ptr<shared::LeagueModule> _LeagueModule;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;
    rt::ScopedSubscriptions _moduleLinks;  // last: they end before what the handler uses
};

}  // namespace fox::menu

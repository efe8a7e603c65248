/*
 * Keeps the state behind the team columns: the free widgets of each side, the widgets filled so
 * far by client id, and the ids already handled. The signal handlers and the bots' coroutine
 * change this state, while the public accessors only read it. The FillWidget overloads for the two
 * kinds of record lead to the one that takes a Participant.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/utils/IPlayerIdProvider.h"
#include "core/contexts/SignalListenerController.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/ui/Sprite.h"
#include "match-network/connection/MatchDataUpdatedSignal.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/matchmaking/UnitMMWidgetView.h"

namespace fox::ui {

// The two team columns: the players the matchmaker reports as they join and leave, then the bots
// of the match data. Each participant shown hands its inventory to the battle pre-warm.
class MatchmakingTeamsViewController final : public core::SignalListenerController {
public:
    // requestQueue is read once for the user's id and not kept, and panelsService is only used to
    // collect the widgets.
    MatchmakingTeamsViewController(std::shared_ptr<core::Context> context,
                                   std::shared_ptr<core::SignalBus> signalBus,
                                   MatchMakingUIPanelsService& panelsService,
                                   std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor,
                                   std::shared_ptr<core::MatchmakerConnectionSettings> settings,
                                   const std::shared_ptr<backend::IPlayerIdProvider>& requestQueue,
                                   std::shared_ptr<shared::InventoryModule> inventoryModule,
                                   std::shared_ptr<matchnet::ItemConfigsService> itemConfigsService);
    ~MatchmakingTeamsViewController() override;

    void Dispose() override;

    // Stays 0 until the first match stats place the user in a team.
    std::int32_t UserTeamIndex() const { return _UserTeamIndex; }
    UnitMMWidgetView* UserWidget() const { return _UserWidget.get(); }
    // The free widgets of a side, in the order they will be taken.
    std::vector<UnitMMWidgetView*> EmptyWidgets(std::int32_t side) const;
    UnitMMWidgetView* FilledWidget(const std::string& clientId) const;
    // Participants on screen now.
    std::int32_t ShownCount() const;

    // What a widget shows of a participant, whichever record it comes from.
    struct Participant {
        // Also the key under which the filled widget is recorded.
        std::string ClientId;
        std::string Nickname;
        std::int32_t Level = 0;
        // Borrowed from the record the participant was built from, so it is valid only as long as
        // that record. Null when there is no inventory.
        const rt::Bytes* InventoryBytes = nullptr;
    };

private:
    void OnMatchStats(const matchnet::MatchStatsUpdatedSignal& signal);
    void OnMatchData(const matchnet::MatchDataUpdatedSignal& signal);
    engine::Coroutine ShowBots(std::shared_ptr<matchnet::match::MatchData> data);

    void FillWidget(const std::shared_ptr<matchnet::matchmaker::FGMatchmakerRequest>& player,
                    UnitMMWidgetView* widget, bool isUser);
    void FillWidget(const std::shared_ptr<matchnet::match::ClientData>& client, UnitMMWidgetView* widget,
                    bool isUser);
    void FillWidget(const Participant& participant, UnitMMWidgetView* widget, bool isUser);
    std::shared_ptr<shared::protocol::Inventory> ReadInventory(const Participant& participant) const;
    engine::Sprite* HeadIcon(const std::string& id);
    // Side 0 is the user's own team and 1 any other, whatever the team numbers are: with the user
    // in team 1, team 1 gives 0 and team 0 gives 1.
    std::int32_t SideOf(std::int32_t teamId) const { return teamId != _UserTeamIndex ? 1 : 0; }
    UnitMMWidgetView* TakeFreeWidget(std::int32_t side);

    std::shared_ptr<core::ICoroutineExecutor> _CoroutineExecutor;
    std::shared_ptr<matchnet::ItemConfigsService> _ItemConfigsService;
    std::shared_ptr<core::MatchmakerConnectionSettings> _Settings;
    std::map<std::string, engine::Ref<UnitMMWidgetView>> _filledWidgets;
    // Keyed by side. Widgets are taken from the front and given back at the end.
    std::map<std::int32_t, std::vector<engine::Ref<UnitMMWidgetView>>> _emptyWidgets;
    engine::Ref<UnitMMWidgetView> _UserWidget;
    // Set by the first stats and not cleared, so the pass that places everyone runs once.
    bool _WidgetsInitialized = false;
    std::int32_t _UserTeamIndex = 0;
    std::string _UserClientId;
    // Ids already handled, which keeps a player repeated in each stats signal from being placed
    // twice.
    std::set<std::string> _ConnectedClients;
    // Handle of the current bots' pass, needed to stop it when new match data arrives or the
    // controller goes.
    engine::CoroutineHandle botsRoutine_;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    // Head icons by sprite path; the widgets' images refer to them.
    std::map<std::string, std::unique_ptr<engine::Sprite>> _Icons;
    // Declared last, so it is destroyed before the other members, which the handlers use.
    rt::ScopedSubscriptions _links;
};

}  // namespace fox::ui

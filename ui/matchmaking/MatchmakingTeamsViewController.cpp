/*
 * Gives the participants of a match their widgets in the two team columns. The constructor sets
 * one widget aside for the user and pools the others by team id. Match stats then fill widgets for
 * players and return the widget of a player who leaves, while match data starts a coroutine that
 * adds the bots one by one. Both routes turn their record into a Participant and meet in one
 * FillWidget, which reads the inventory for the rating and the head icon. The first stats also fix
 * the user's team, on which the choice of side depends.
 */
#include "ui/matchmaking/MatchmakingTeamsViewController.h"

#include <algorithm>

#include "core/libraries/IconLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/prewarm/PreWarmSignals.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/ClientData.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "ui/matchmaking/MatchMakingPanels.h"

namespace fox::ui {

namespace {

// Gives an empty string when the item has no id data or the id has no value; FillWidget then shows
// no head icon.
std::string DefIdOf(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::DefIdData>();
    return id ? id->Id.ValueOr(std::string()) : std::string();
}

// Reads the definitions wrapped into the item and answers false when they or the group are absent.
// This is why FillWidget calls WrapDefinitions on the items before it looks for a helmet.
bool IsHelmet(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    auto group = wrapped && wrapped->Definitions
                     ? matchnet::protocol::ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(
                           *wrapped->Definitions)
                     : nullptr;
    if (!group) return false;
    const auto& parts = group->GroupArray();
    return std::find(parts.begin(), parts.end(), "Helmet") != parts.end();
}

}  // namespace

MatchmakingTeamsViewController::MatchmakingTeamsViewController(
    std::shared_ptr<core::Context> context, std::shared_ptr<core::SignalBus> signalBus,
    MatchMakingUIPanelsService& panelsService, std::shared_ptr<core::ICoroutineExecutor> coroutineExecutor,
    std::shared_ptr<core::MatchmakerConnectionSettings> settings,
    const std::shared_ptr<backend::IPlayerIdProvider>& requestQueue,
    std::shared_ptr<shared::InventoryModule> inventoryModule,
    std::shared_ptr<matchnet::ItemConfigsService> itemConfigsService)
    : SignalListenerController(std::move(context), std::move(signalBus)),
      _CoroutineExecutor(std::move(coroutineExecutor)),
      _ItemConfigsService(std::move(itemConfigsService)),
      _Settings(std::move(settings)),
      _InventoryModule(std::move(inventoryModule)) {
    if (requestQueue) _UserClientId = requestQueue->PlayerId().ToString();
    if (auto* panel = panelsService.GetPanel<MatchMakingPanel>()) {
        // The first widget the panel lists is the user's and stays out of the pool, so
        // TakeFreeWidget can't hand it to another player at the start.
        bool first = true;
        for (UnitMMWidgetView* widget : panel->GetViews<UnitMMWidgetView>()) {
            if (first) {
                _UserWidget = engine::Ref<UnitMMWidgetView>(widget);
                first = false;
            } else {
                // Pooled under the widget's own team id but looked up by SideOf, so the widgets
                // must carry 0 for the user's side and 1 for the other.
                _emptyWidgets[widget->TeamId()].emplace_back(widget);
            }
            widget->SetActiveFilled(false);
        }
    }
    _links += InnerSignalBus->Subscribe<&MatchmakingTeamsViewController::OnMatchStats>(this);
    _links += InnerSignalBus->Subscribe<&MatchmakingTeamsViewController::OnMatchData>(this);
}

// The bots' coroutine works on this object's members, so it is stopped before they go.
MatchmakingTeamsViewController::~MatchmakingTeamsViewController() {
    Dispose();
}

// Clears the handle after stopping, so a second call, such as the one from the destructor, has
// nothing left to stop.
void MatchmakingTeamsViewController::Dispose() {
    if (_CoroutineExecutor && botsRoutine_.running()) _CoroutineExecutor->StopCoroutine(botsRoutine_);
    botsRoutine_ = {};
}

// A snapshot of the pool; an unknown side gives an empty list. References to destroyed widgets are
// not filtered out here, unlike in TakeFreeWidget.
std::vector<UnitMMWidgetView*> MatchmakingTeamsViewController::EmptyWidgets(std::int32_t side) const {
    std::vector<UnitMMWidgetView*> out;
    if (auto it = _emptyWidgets.find(side); it != _emptyWidgets.end())
        for (const auto& widget : it->second) out.push_back(widget.get());
    return out;
}

// Null for an id that no FillWidget call has recorded; the lookup adds no entry.
UnitMMWidgetView* MatchmakingTeamsViewController::FilledWidget(const std::string& clientId) const {
    auto it = _filledWidgets.find(clientId);
    return it == _filledWidgets.end() ? nullptr : it->second.get();
}

std::int32_t MatchmakingTeamsViewController::ShownCount() const {
    std::int32_t shown = 0;
    for (const auto& [id, widget] : _filledWidgets)
        if (widget && widget->_Filled && widget->_Filled->activeSelf()) ++shown;
    return shown;
}

// The widget leaves the pool at once, so two participants can't be given the same place. Null
// means that the side has no free widget or is unknown, and callers then leave the participant
// out.
UnitMMWidgetView* MatchmakingTeamsViewController::TakeFreeWidget(std::int32_t side) {
    auto it = _emptyWidgets.find(side);
    // A widget destroyed with its canvas is no free place.
    while (it != _emptyWidgets.end() && !it->second.empty()) {
        // Copied before the erase, which destroys the element in the vector.
        engine::Ref<UnitMMWidgetView> widget = it->second.front();
        it->second.erase(it->second.begin());
        if (widget) return widget.get();
    }
    return nullptr;
}

// Handles three cases: the first stats place everyone present, later ones with Connected set add
// newcomers, and the rest free the widget of LastClientId.
void MatchmakingTeamsViewController::OnMatchStats(const matchnet::MatchStatsUpdatedSignal& signal) {
    const auto& stats = signal.Stats;
    if (!stats) return;
    auto isUser = [this](const auto& player) { return player && player->ClientId == _UserClientId; };
    if (!_WidgetsInitialized) {
        // The user's team must be known before a widget is taken, because SideOf compares with it.
        // With the user in team 2, team 2 gets side 0 and team 1 gets side 1. If the user is in no
        // team, the index keeps its initial 0.
        for (const auto& team : stats->Teams) {
            if (team && std::any_of(team->Players.begin(), team->Players.end(), isUser)) {
                _UserTeamIndex = team->Id;
                break;
            }
        }
        for (const auto& team : stats->Teams) {
            if (!team) continue;
            for (const auto& player : team->Players) {
                if (!player) continue;
                const bool user = isUser(player);
                UnitMMWidgetView* widget = user ? _UserWidget.get() : TakeFreeWidget(SideOf(team->Id));
                // Skipped before the id is recorded, so a player who finds no place here still
                // counts as a newcomer for later stats.
                if (!widget) continue;
                _ConnectedClients.insert(player->ClientId);
                FillWidget(player, widget, user);
            }
        }
        _WidgetsInitialized = true;
        return;
    }
    if (stats->Connected) {
        for (const auto& team : stats->Teams) {
            if (!team) continue;
            // Finds the first player of the team not yet recorded, so one signal adds at most one
            // player per team.
            auto joined =
                std::find_if(team->Players.begin(), team->Players.end(), [this](const auto& player) {
                    return player && !_ConnectedClients.contains(player->ClientId);
                });
            if (joined == team->Players.end()) continue;
            UnitMMWidgetView* widget = TakeFreeWidget(SideOf(team->Id));
            // Recorded even if no widget is free; otherwise the search would stop at this same
            // player at each signal and never reach the next one.
            _ConnectedClients.insert((*joined)->ClientId);
            if (!widget) continue;
            core::ConsoleLog::Log(rt::Format("Nickname: {0}, widgetName: {1}, teamId: {2}",
                                             (*joined)->Nickname, widget->gameObject()->name(),
                                             static_cast<std::int32_t>(team->Id)));
            FillWidget(*joined, widget, false);
        }
        return;
    }
    auto left = _filledWidgets.find(stats->LastClientId);
    if (left == _filledWidgets.end() || !left->second) return;
    UnitMMWidgetView* widget = left->second.get();
    widget->SetActiveFilled(false);
    // Goes to the end of the list, so widgets that have been free for longer are taken first.
    _emptyWidgets[widget->TeamId()].emplace_back(widget);
}

void MatchmakingTeamsViewController::OnMatchData(const matchnet::MatchDataUpdatedSignal& signal) {
    if (!_CoroutineExecutor || !signal.Data) return;
    // Ends the earlier pass first, so two passes never take widgets from the pool side by side.
    if (botsRoutine_.running()) _CoroutineExecutor->StopCoroutine(botsRoutine_);
    botsRoutine_ = _CoroutineExecutor->StartCoroutine(ShowBots(signal.Data));
}

// The pointer is passed by value so that the coroutine's own frame keeps the match data alive.
engine::Coroutine MatchmakingTeamsViewController::ShowBots(std::shared_ptr<matchnet::match::MatchData> data) {
    const bool testMode = _Settings && _Settings->TestMode;
    if (!data->ClientsData) co_return;
    // A copy: the match data may be replaced while the widgets fill.
    const std::vector<std::shared_ptr<matchnet::match::ClientData>> clients = *data->ClientsData;
    for (const auto& client : clients) {
        // Real players come in through the match stats, so only bots are taken here; test mode
        // takes every client.
        if (!client || (client->DriverType != shared::protocol::DriverType::Bot && !testMode)) continue;
        UnitMMWidgetView* widget = TakeFreeWidget(SideOf(client->TeamIndex));
        if (!widget) continue;
        FillWidget(client, widget, false);
        // Spaces the bots out: the first appears at once, the fifth about 0.4 seconds later.
        // Clients that are skipped cost no wait.
        co_await engine::WaitForSeconds{0.1f};
    }
    botsRoutine_ = {};
}

// Adapts the matchmaker's record. The participant only points at the record's inventory bytes, so
// it is used within this call and not stored.
void MatchmakingTeamsViewController::FillWidget(
    const std::shared_ptr<matchnet::matchmaker::FGMatchmakerRequest>& player, UnitMMWidgetView* widget,
    bool isUser) {
    if (!player) {
        core::ConsoleLog::LogError("player data is null!");
        return;
    }
    Participant participant{player->ClientId, player->Nickname,
                            player->Experience ? player->Experience->Level : 0,
                            player->UnitServerData ? &player->UnitServerData->Inventory : nullptr};
    FillWidget(participant, widget, isUser);
}

// Adapts a client of the match data. The inventory comes from the first unit alone; if a link in
// that chain is missing, the bytes stay null and the widget shows rating 0 and no head icon.
void MatchmakingTeamsViewController::FillWidget(const std::shared_ptr<matchnet::match::ClientData>& client,
                                                UnitMMWidgetView* widget, bool isUser) {
    if (!client) {
        core::ConsoleLog::LogError("player data is null!");
        return;
    }
    Participant participant{client->ClientId.ValueOr(std::string()), client->Nickname.ValueOr(std::string()),
                            client->Experience ? client->Experience->Level : 0, nullptr};
    if (client->UnitDatas && !client->UnitDatas->empty() && client->UnitDatas->front() &&
        client->UnitDatas->front()->Inventory)
        participant.InventoryBytes = &*client->UnitDatas->front()->Inventory;
    FillWidget(participant, widget, isUser);
}

// No bytes means a null inventory, not an error. Exceptions are not caught here but in FillWidget.
std::shared_ptr<shared::protocol::Inventory> MatchmakingTeamsViewController::ReadInventory(
    const Participant& participant) const {
    if (!participant.InventoryBytes) return nullptr;
    // Other phones' bytes: read within the same bound as every unit's inventory.
    auto options = platform::LZ4MessagePackSerializer::Options();
    options.MaxDecompressedLength = matchnet::match::UnitServerData::MaxInventoryPlainBytes;
    return platform::MessagePackSerializer::Deserialize<shared::protocol::Inventory>(
        *participant.InventoryBytes, options);
}

// Order matters: definitions and configs are attached to the items first, then the pre-warm
// signal, the rating and the helmet search use the prepared inventory. The results are declared
// outside the try block, so after an exception the widget is filled with what was reached by then,
// or with rating 0 and no icon.
void MatchmakingTeamsViewController::FillWidget(const Participant& participant, UnitMMWidgetView* widget,
                                                bool isUser) {
    std::shared_ptr<shared::protocol::Inventory> inventory;
    std::int32_t rating = 0;
    std::string headIconId;
    try {
        inventory = ReadInventory(participant);
        if (inventory) {
            for (const auto& item : inventory->Items()) {
                if (!item) continue;
                if (_InventoryModule) _InventoryModule->GetDefinitionsWrapper().WrapDefinitions(*item);
                if (auto config = item->GetData<shared::protocol::ItemConfigData>())
                    config->ItemConfigs =
                        _ItemConfigsService ? _ItemConfigsService->GetItemConfigs(DefIdOf(*item)) : nullptr;
            }
            if (SignalBus) SignalBus->FireSignal(matchnet::AddInventoryForPreWarmSignal{inventory});
            rating = matchnet::ClientDataUtils::TotalRPGetter(inventory)();
            // The first helmet in the inventory decides the icon.
            for (const auto& item : inventory->Items())
                if (item && IsHelmet(*item)) {
                    headIconId = DefIdOf(*item);
                    break;
                }
        }
    } catch (const std::exception& e) {
        // The widget still shows the player, without what the inventory would add.
        core::ConsoleLog::LogError(
            rt::Format("Can't read the inventory of {0}: {1}", participant.Nickname, std::string(e.what())));
    }
    if (widget) {
        widget->SetData(participant.Nickname, rating, participant.Level,
                        headIconId.empty() ? nullptr : HeadIcon(headIconId));
        if (isUser) widget->SetWidgetAsUser();
        widget->SetActiveFilled(true);
        // Recorded by client id, so that OnMatchStats can find the widget when the player leaves.
        _filledWidgets[participant.ClientId] = engine::Ref<UnitMMWidgetView>(widget);
    }
}

// Null when the library has no icon path for the id. Sprites are cached by path, so participants
// with the same helmet share one.
engine::Sprite* MatchmakingTeamsViewController::HeadIcon(const std::string& id) {
    const std::string path = core::IconLibraries::Instance().GetIcon(id, core::IconSizeType::Default);
    if (path.empty()) return nullptr;
    auto& sprite = _Icons[path];
    if (!sprite) sprite = std::make_unique<engine::Sprite>(path);
    return sprite.get();
}

}  // namespace fox::ui

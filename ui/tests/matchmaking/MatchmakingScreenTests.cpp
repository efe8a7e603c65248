#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/contexts/MatchMakingContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "match-network/prewarm/PreWarmSignals.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/ClientData.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "ui/canvas-manager/UIManager.h"
#include "ui/matchmaking/MatchMakingPanels.h"
#include "ui/matchmaking/MatchMakingUIPanelsService.h"
#include "ui/matchmaking/MatchMakingUIStateService.h"
#include "ui/matchmaking/MatchmakingMapViews.h"
#include "ui/matchmaking/MatchmakingSearchPanel.h"
#include "ui/matchmaking/MatchmakingTeamsViewController.h"
#include "ui/matchmaking/UnitMMWidgetView.h"
#include "ui/tests/UiTest.h"
#include "ui/views/StandardCountView.h"
#include "ui/views/UIText.h"

namespace fox::ui::testing {
namespace {

using engine::GameObject;
using matchnet::matchmaker::FGMatchmakerRequest;
using matchnet::matchmaker::MatchmakerMatchStats;
using matchnet::matchmaker::MatchmakerTeam;

// The id that marks the local player. Tests pass its string form as a ClientId, and the request
// carrying it lands in the User widget instead of one of the five places of its side.
const rt::Guid kUser = rt::Guid::Parse("5a1c3d2e-0000-4000-8000-000000000001");

class FixedPlayerId : public rt::Object, public backend::IPlayerIdProvider {
    FOX_INLINE_CLASS(FixedPlayerId, "Tests.FixedPlayerId", rt::Object, backend::IPlayerIdProvider)
public:
    rt::Guid PlayerId() override { return kUser; }
};

// Puts all three severities into one list in the order they arrive, so a test can compare the
// complete sequence of messages. The severity itself is lost.
class Lines : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(Lines, "Tests.MatchmakingLines", rt::Object, core::ILogger)
public:
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogError(std::string_view message) override { lines.emplace_back(message); }
    void LogWarning(std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

// Knows a single key and answers all others with an empty string. Format returns the key
// unchanged, and locale handlers are dropped, so no text is ever refreshed by a change of
// language.
class Texts : public rt::Object, public core::ILocalization {
    FOX_INLINE_CLASS(Texts, "Tests.MatchmakingTexts", rt::Object, core::ILocalization)
public:
    rt::Subscription AddOnChangeLocale(std::function<void()>) override { return {}; }
    bool RemoveOnChangeLocale(rt::Subscription) override { return false; }
    rt::ScopedSubscription SubscribeOnChangeLocale(std::function<void()>) override { return {}; }
    const std::string& CurrentLocale() const override { return locale_; }
    void SetCurrentLocale(const std::string&) override {}
    engine::SystemLanguage CurrentLanguage() const override { return {}; }
    const std::vector<std::string>& Languages() override { return languages_; }
    std::string Get(std::string_view key) override {
        return key == "Matchmaking/PlayersInRoom" ? "Players:" : "";
    }
    std::string Format(std::string_view key, std::span<const rt::FormatArg>) override {
        return std::string(key);
    }

private:
    std::string locale_ = "en_US";
    std::vector<std::string> languages_;
};

// The smallest inventory the tests need: one selected box with an empty equipment list. Its
// content is not checked, only whether it can be read and passed on.
std::shared_ptr<shared::protocol::Inventory> MakeInventory() {
    auto box = std::make_shared<shared::protocol::Item>(shared::protocol::Item::DataList{
        std::make_shared<shared::protocol::IdIntData>(0),
        std::make_shared<shared::protocol::DefIdData>(std::string("EQUIPMENT_BOX")),
        std::make_shared<shared::protocol::EquipmentData>(
            1, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{}),
        std::make_shared<shared::protocol::DefaultSelectedData>(true)});
    return std::make_shared<shared::protocol::Inventory>(shared::protocol::Inventory::ItemList{box});
}

std::shared_ptr<FGMatchmakerRequest> Player(const std::string& id, const std::string& nickname) {
    auto player = std::make_shared<FGMatchmakerRequest>();
    player->ClientId = id;
    player->Nickname = nickname;
    player->UnitServerData = std::make_shared<matchnet::matchmaker::UnitServerData>();
    // Stored as packed bytes, as it would arrive over the network, so the screen has to unpack it
    // before it can announce the inventory for prewarming.
    player->UnitServerData->Inventory = platform::LZ4MessagePackSerializer::Serialize(*MakeInventory());
    return player;
}

std::shared_ptr<MatchmakerTeam> Team(std::uint8_t id,
                                     std::vector<std::shared_ptr<FGMatchmakerRequest>> players) {
    auto team = std::make_shared<MatchmakerTeam>(id);
    team->Players = std::move(players);
    return team;
}

// A player of the match data with exactly one unit. The nickname equals the id, so a filled widget
// reads like "Ally1=b1". The default inventory is packed anew for each call; a test can hand in
// its own bytes to see what happens when they can't be read.
std::shared_ptr<matchnet::match::ClientData> Client(
    const std::string& id, std::uint8_t team, shared::protocol::DriverType driver,
    rt::Bytes inventory = platform::LZ4MessagePackSerializer::Serialize(*MakeInventory())) {
    auto client = std::make_shared<matchnet::match::ClientData>();
    client->ClientId = id;
    client->Nickname = id;
    client->TeamIndex = team;
    client->DriverType = driver;
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    unit->Inventory = std::move(inventory);
    client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{unit};
    return client;
}

// The matchmaking canvas as the screen finds it: one user widget, five places per side, the map
// views and `cpWidgets` control-point labels on a 400 x 200 minimap.
class MatchmakingScreenTest : public UiTest {
protected:
    MatchmakingScreenTest() {
        auto* host = GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        container().RegisterInstance<core::SignalBus>(bus);
        container().RegisterInstance<core::MatchMakingContext>(context);
        // A shared pointer with an empty owner: it points at the component but deletes nothing,
        // because the scene owns it. An ordinary shared_ptr would destroy it a second time.
        container().RegisterInstance<core::ICoroutineExecutor>(
            std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), host));
        container().RegisterInstance<core::MatchmakerConnectionSettings>(settings);
        container().RegisterInstance<backend::IPlayerIdProvider>(std::make_shared<FixedPlayerId>());
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        auto scenes = std::make_shared<core::SceneTypeAccordingMap>();
        // The four maps differ in what the screen can find for them: CpMap and TdmMap work as
        // intended, FourPoints has a number of control points other than the five labels, and
        // Nowhere has no minimap config.
        scenes->AccordingMap = {{core::SceneType::Lab, "CpMap"},
                                {core::SceneType::Map2, "TdmMap"},
                                {core::SceneType::Hangar, "FourPoints"},
                                {core::SceneType::Sewerage, "Nowhere"}};
        container().RegisterInstance<core::SceneTypeAccordingMap>(scenes);
        container().RegisterInstance<core::ILocalization>(std::make_shared<Texts>());
        container().RegisterInstance<core::ILogger>(logger);
        // Collects the announced inventories, so their number tells how many players were read
        // successfully. The handler captures this; prewarms is the last member and therefore ends
        // the subscription before inventories and bus are destroyed.
        prewarms = bus->SubscribeScoped<matchnet::AddInventoryForPreWarmSignal>(
            [this](const matchnet::AddInventoryForPreWarmSignal& s) { inventories.push_back(s.Inventory); },
            this);
    }

    // The context holds its services and they hold it: unloading it ends the circle.
    ~MatchmakingScreenTest() override { context->UnloadService(); }

    // For the next Build: the screen as the matchmaking scene's end leaves it, then a new context.
    void Reset() {
        // Unloaded while its services are still registered, and before the pointer to the context
        // is replaced. The registrations must go too, since the next Build registers the same
        // types again.
        context->UnloadService();
        container().Unregister<MatchMakingUIStateService>();
        container().Unregister<MatchMakingUIPanelsService>();
        container().Unregister<core::IDataProvider<core::PanelsContainer>>();
        container().Unregister<core::MatchMakingContext>();
        context = std::make_shared<core::MatchMakingContext>();
        container().RegisterInstance<core::MatchMakingContext>(context);
        // Build appends to these two lists, so leftovers would shift the indexes and mix in
        // widgets of the previous canvas. The single view pointers are simply overwritten. The
        // collected inventories, the log and the settings are kept.
        widgets.clear();
        points.clear();
    }

    // Leaves a loaded screen in its searching state. All views are added to their panels before
    // the services are loaded, because loading looks them up there. cpWidgets sets the number of
    // control-point labels, which has to equal the map's number of points for them to be placed.
    void Build(int cpWidgets = 5) {
        GameObject* root = GameObject::Create("MatchMakingCanvas");
        canvas = root->AddComponent<core::PanelsContainer>();
        auto* panelObject = GameObject::Create("MatchMakingPanel", root->transform());
        panel = panelObject->AddComponent<MatchMakingPanel>();
        canvas->AddView(panel);
        // Makes one player place. The view's references are wired by hand, as a scene would have
        // them, before the panel gets to know it. The nickname text sits on the Filled object, so
        // hiding that object hides the name too.
        auto widget = [&](const std::string& name, std::uint8_t side) {
            auto* object = GameObject::Create(name, panelObject->transform());
            auto* view = object->AddComponent<UnitMMWidgetView>();
            view->_TeamId = side;
            view->_Filled = engine::Ref<GameObject>(GameObject::Create("Filled", object->transform()));
            view->_Empty = engine::Ref<GameObject>(GameObject::Create("Empty", object->transform()));
            view->_NicknameText = engine::Ref<engine::Text>(view->_Filled->AddComponent<UIText>());
            view->_Background = engine::Ref<engine::Image>(
                GameObject::Create("Bg", object->transform())->AddComponent<engine::Image>());
            view->_UserColor = std::make_shared<PalleteColor>("Team/Ally");
            panel->AddView(view);
            return view;
        };
        // The order fixes the indexes used by the tests: 0 is the user, 1 to 5 the allies, 6 to 10
        // the enemies. The side is relative to the user and not the team number of the match: a
        // user of team 1 still gets side 0.
        widgets.push_back(widget("User", 0));
        for (int i = 1; i <= 5; ++i) widgets.push_back(widget("Ally" + std::to_string(i), 0));
        for (int i = 1; i <= 5; ++i) widgets.push_back(widget("Enemy" + std::to_string(i), 1));

        // The pointer argument exists only to deduce the view type T; callers pass null and it is
        // never read. The CanvasGroup is added ahead of the view, so it is there when the view
        // looks for it.
        auto fading = [&](auto* typed, const std::string& name) {
            using T = std::remove_pointer_t<decltype(typed)>;
            auto* object = GameObject::Create(name, panelObject->transform());
            object->AddComponent<engine::CanvasGroup>();
            auto* view = object->AddComponent<T>();
            panel->AddView(view);
            return view;
        };
        plug = fading(static_cast<MatchmakingPlugView*>(nullptr), "Plug");
        mapCanvas = fading(static_cast<MatchmakingMapCanvasView*>(nullptr), "MapCanvas");
        auto* minimap = GameObject::Create("Minimap", mapCanvas->transform());
        // The size matters for the map test: with the centre as origin, positions run from -200 to
        // 200 across and from -100 to 100 up.
        minimap->AddComponent<engine::RectTransform>()->set_sizeDelta({400, 200});
        minimap->AddComponent<engine::RawImage>();
        mapView = minimap->AddComponent<MatchmakingMapView>();
        mapView->OnValidate();
        panel->AddView(mapView);
        for (int i = 0; i < cpWidgets; ++i) {
            auto* object = GameObject::Create("CP" + std::to_string(i), minimap->transform());
            object->AddComponent<UIText>();
            auto* point = object->AddComponent<MatchmakingCPWidgetView>();
            // Called by hand after the text component is added, as no editor is there to do it.
            point->OnValidate();
            panel->AddView(point);
            points.push_back(point);
        }
        header = GameObject::Create("Header", panelObject->transform())->AddComponent<MapHeaderView>();
        // Starts hidden, so finding it active later proves that the map data showed it.
        header->gameObject()->SetActive(false);
        panel->AddView(header);

        auto* searchObject = GameObject::Create("MatchMakingSearchPanel", root->transform());
        auto* search = searchObject->AddComponent<MatchMakingSearchPanel>();
        auto* countObject = GameObject::Create("Count", searchObject->transform());
        countObject->AddComponent<UIText>();
        count = countObject->AddComponent<StandardCountView>();
        count->OnValidate();
        search->AddView(count);
        canvas->AddView(search);
        for (const char* name : {"Tip", "Loading"}) {
            auto* object = GameObject::Create(name, root->transform());
            if (std::string(name) == "Tip")
                canvas->AddView(object->AddComponent<MatchMakingTipPanel>());
            else
                canvas->AddView(object->AddComponent<MatchMakingLoadingPanel>());
        }
        // Another pointer without ownership: the canvas is a component of the scene. It has to be
        // registered before the two services below, which work on its panels.
        container().RegisterInstance<core::IDataProvider<core::PanelsContainer>>(
            std::shared_ptr<core::IDataProvider<core::PanelsContainer>>(std::shared_ptr<void>(), canvas));
        // The panel service comes first because the screen service changes panel states, both when
        // it is loaded and when it is unloaded.
        panels = core::ServiceInitializationExtensions::RegisterAndLoadNewService<MatchMakingUIPanelsService>(
            container());
        screen = core::ServiceInitializationExtensions::RegisterAndLoadNewService<MatchMakingUIStateService>(
            container());
    }

    // Relies on the teams controller being the first listener of the screen. The cast is
    // unchecked, so another order of listeners would make the reference invalid without an error
    // at this point.
    MatchmakingTeamsViewController& teams() {
        return static_cast<MatchmakingTeamsViewController&>(*screen->Listeners().at(0));
    }
    // One report of the matchmaker. With connected false and a client id in left, that player is
    // removed; with an empty id nobody leaves, which is how tests send a first report. The
    // handlers run inside FireSignal, so results can be checked right after the call.
    void Stats(std::vector<std::shared_ptr<MatchmakerTeam>> teamsList, bool connected = true,
               std::string left = {}) {
        auto stats = std::make_shared<MatchmakerMatchStats>();
        stats->Teams = std::move(teamsList);
        stats->Connected = connected;
        stats->LastClientId = std::move(left);
        bus->FireSignal(matchnet::MatchStatsUpdatedSignal{stats});
    }
    // Sends the final match data. In these tests mode 1 is team deathmatch and mode 2 point
    // capture. An empty client list is enough for tests that look at the map alone.
    void Data(std::uint8_t mode, core::SceneType map,
              std::vector<std::shared_ptr<matchnet::match::ClientData>> clients = {}) {
        auto data = std::make_shared<matchnet::match::MatchData>();
        data->GameModeIndex = mode;
        data->GameMapIndex = static_cast<std::uint8_t>(map);
        data->ClientsData = std::move(clients);
        bus->FireSignal(matchnet::MatchDataUpdatedSignal{data});
    }
    // Lists the occupied places as "widget=nickname" in the order of the canvas, user first, then
    // allies, then enemies. It says nothing about which was filled first.
    std::vector<std::string> Filled() const {
        std::vector<std::string> out;
        for (auto* widget : widgets)
            if (widget->_Filled->activeSelf())
                out.push_back(widget->gameObject()->name() + "=" + widget->_NicknameText->text());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<UnitMMWidgetView*>& list) {
        std::vector<std::string> out;
        for (auto* widget : list) out.push_back(widget->gameObject()->name());
        return out;
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<Lines> logger = std::make_shared<Lines>();
    std::shared_ptr<core::MatchMakingContext> context = std::make_shared<core::MatchMakingContext>();
    std::shared_ptr<core::MatchmakerConnectionSettings> settings =
        std::make_shared<core::MatchmakerConnectionSettings>();
    core::PanelsContainer* canvas = nullptr;
    MatchMakingPanel* panel = nullptr;
    std::vector<UnitMMWidgetView*> widgets;
    std::vector<MatchmakingCPWidgetView*> points;
    MatchmakingPlugView* plug = nullptr;
    MatchmakingMapCanvasView* mapCanvas = nullptr;
    MatchmakingMapView* mapView = nullptr;
    MapHeaderView* header = nullptr;
    StandardCountView* count = nullptr;
    std::vector<std::shared_ptr<shared::protocol::Inventory>> inventories;
    std::shared_ptr<MatchMakingUIPanelsService> panels;
    std::shared_ptr<MatchMakingUIStateService> screen;
    rt::ScopedSubscription prewarms;
};

TEST_F(MatchmakingScreenTest, ThePlayersTheMatchmakerReportsFillTheirSidesAndLeaveThem) {
    Build();
    const std::string user = kUser.ToString();
    // The user is on team 1 here, the opposite of the canvas's side numbers, to show that sides
    // are worked out from the user's team.
    Stats({Team(0, {}), Team(1, {Player(user, "Me")})}, false);
    EXPECT_EQ(teams().UserTeamIndex(), 1);
    EXPECT_EQ(Filled(), std::vector<std::string>{"User=Me"});
    EXPECT_TRUE(SameColor(widgets[0]->_Background->color(), PalleteColor::ToColor(widgets[0]->_UserColor)));
    EXPECT_EQ(inventories.size(), 1u);

    // Team 0 is the other side for a player of team 1.
    Stats({Team(0, {Player("bob", "Bob")}), Team(1, {Player(user, "Me")})});
    EXPECT_EQ(Filled(), (std::vector<std::string>{"User=Me", "Enemy1=Bob"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Nickname: Bob, widgetName: Enemy1, teamId: 0"));
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
    // Two and not three: the second report names the user again, but only Bob's inventory is new.
    EXPECT_EQ(inventories.size(), 2u);

    Stats({Team(0, {}), Team(1, {Player(user, "Me")})}, false, "bob");
    EXPECT_EQ(Filled(), std::vector<std::string>{"User=Me"});
    // The argument is the side of the widgets, 1 for the enemies, although Bob's team was 0. His
    // freed place goes to the end of the queue, so the next enemy would take Enemy2.
    EXPECT_EQ(Names(teams().EmptyWidgets(1)),
              (std::vector<std::string>{"Enemy2", "Enemy3", "Enemy4", "Enemy5", "Enemy1"}));
}

TEST_F(MatchmakingScreenTest, TheMatchDataFillsBotsOneByOneInClientOrder) {
    // Six clients are sent, one of them a human on team 1. Normally the human is skipped and e2
    // gets Enemy2. In test mode the human is filled in too, takes Enemy2 and pushes e2 on to
    // Enemy3.
    const struct {
        bool testMode;
        std::vector<std::string> order;  // as the widgets fill
    } cases[] = {
        {false, {"Ally1=b1", "Enemy1=e1", "Ally2=b2", "Ally3=b3", "Enemy2=e2"}},
        {true, {"Ally1=b1", "Enemy1=e1", "Enemy2=human", "Ally2=b2", "Ally3=b3", "Enemy3=e2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testMode ? "test mode" : "bots only");
        // Set before Build on the settings object the container already holds, so the screen works
        // with it from its start.
        settings->TestMode = c.testMode;
        Build();
        // Tells the screen that the user is on team 0, which makes team 0 the allies when the
        // match data arrives. The user's own inventory is then cleared, so the count at the end
        // covers the match data alone.
        Stats({Team(0, {Player(kUser.ToString(), "Me")}), Team(1, {})}, false);
        inventories.clear();
        const auto bot = shared::protocol::DriverType::Bot;
        Data(1, core::SceneType::Map2,
             {Client("b1", 0, bot), Client("e1", 1, bot),
              Client("human", 1, shared::protocol::DriverType::User), Client("b2", 0, bot),
              Client("b3", 0, bot), Client("e2", 1, bot)});
        std::vector<std::string> order{"User=Me"};
        // Appends whatever has newly appeared, which turns the fixed order of Filled into the
        // order of filling. It has to run after every step; two widgets filled between calls would
        // be recorded in canvas order.
        auto note = [&] {
            for (const std::string& shown : Filled())
                if (std::find(order.begin(), order.end(), shown) == order.end()) order.push_back(shown);
        };
        note();
        // The user and the first client: the first place is filled at once, without waiting.
        EXPECT_EQ(order.size(), 2u);
        // One more every tenth of a second, none in between.
        for (std::size_t shown = 3; shown <= c.order.size() + 1; ++shown) {
            // Half of the wait: 0.06 seconds is less than a tenth, so the count must not change.
            // The second step makes it 0.12 and exactly one more widget is filled.
            step().Step(0.06);
            note();
            EXPECT_EQ(order.size(), shown - 1);
            step().Step(0.06);
            note();
            EXPECT_EQ(order.size(), shown);
        }
        // Drops the user, who was there before the match data, so that the list can be compared
        // with the expected fills.
        order.erase(order.begin());
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(inventories.size(), c.order.size());
        Reset();
    }
}

TEST_F(MatchmakingScreenTest, AnUnreadableInventoryStillShowsItsPlayer) {
    Build();
    Stats({Team(0, {Player(kUser.ToString(), "Me")}), Team(1, {})}, false);
    inventories.clear();
    // The inventory bytes can't be unpacked. That must cost the player only the prewarming: the
    // place is filled, no inventory is announced, and an error names the client.
    Data(1, core::SceneType::Map2,
         {Client("broken", 0, shared::protocol::DriverType::Bot, rt::Bytes{0xc7, 0xff, 0x63, 1, 2})});
    EXPECT_EQ(Filled(), (std::vector<std::string>{"User=Me", "Ally1=broken"}));
    EXPECT_TRUE(inventories.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't read the inventory of broken"));
}

TEST_F(MatchmakingScreenTest, TheMapShowsItsMinimapAndPlacesTheControlPoints) {
    // Each row pairs a mode and a map with the error to look for, if there is one, and with the
    // state of the labels afterwards. The labels start active, so true can also mean that they
    // were left alone.
    const struct {
        const char* what;
        std::uint8_t mode;
        core::SceneType map;
        int cpWidgets;
        const char* error;  // null: the map is shown
        bool pointsShown;
    } cases[] = {
        {"team deathmatch hides the points", 1, core::SceneType::Map2, 5, nullptr, false},
        {"point capture places them", 2, core::SceneType::Lab, 5, nullptr, true},
        {"no minimap config keeps the plug", 2, core::SceneType::Sewerage, 5,
         "Don't have MinimapSceneConfig for Nowhere", true},
        {"a count mismatch leaves the points", 2, core::SceneType::Hangar, 5,
         "CP widget count does not match CP count", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this an error logged by an earlier row could satisfy the check of a later one.
        log().Clear();
        Build(c.cpWidgets);
        // Before any match data the plug covers the place of the map.
        EXPECT_TRUE(plug->PrevState());
        EXPECT_FALSE(mapCanvas->PrevState());
        Data(c.mode, c.map);
        // Only the missing config keeps the map away. With a count mismatch the minimap and the
        // header still appear, and just the labels are not placed.
        const bool missing = c.map == core::SceneType::Sewerage;
        if (c.error) {
            EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error)) << c.error;
        }
        EXPECT_EQ(plug->gameObject()->activeSelf(), missing);
        EXPECT_EQ(mapCanvas->PrevState(), !missing);
        EXPECT_EQ(header->gameObject()->activeSelf(), !missing);
        if (!missing) {
            EXPECT_EQ(mapView->Image()->texture()->width(), 64);
        }
        for (auto* point : points) EXPECT_EQ(point->gameObject()->activeSelf(), c.pointsShown);
        if (c.map == core::SceneType::Lab) {
            // Measured from the centre of the 400 x 200 minimap. The first two and the last are
            // corners, the third is the centre. The fourth lies at 3/4 of the width and 3/8 of the
            // height: 0.75 * 400 - 200 = 100 and 0.375 * 200 - 100 = -25.
            const std::vector<std::pair<float, float>> expected{
                {-200, -100}, {200, 100}, {0, 0}, {100, -25}, {-200, 100}};
            for (std::size_t i = 0; i < points.size(); ++i) {
                // Labels are letters in the order of the points, so index 3 must read "D".
                EXPECT_EQ(points[i]->Text(), std::string(1, static_cast<char>('A' + i)));
                EXPECT_FLOAT_EQ(points[i]->transform()->localPosition().x, expected[i].first);
                EXPECT_FLOAT_EQ(points[i]->transform()->localPosition().y, expected[i].second);
            }
        }
        Reset();
    }
}

TEST_F(MatchmakingScreenTest, StatesSwitchThePanelsAndTheTimerCountsTheSearch) {
    Build();
    // Names the active panels in the order they were added to the canvas, which is the order the
    // expected lists use.
    auto shown = [&] {
        std::vector<std::string> out;
        for (const auto& p : canvas->Views)
            if (p->gameObject()->activeSelf()) out.push_back(p->gameObject()->name());
        return out;
    };
    EXPECT_TRUE(panels->IsCurrentState<MatchMakingSearchingState>());
    EXPECT_EQ(shown(), (std::vector<std::string>{"MatchMakingPanel", "MatchMakingSearchPanel", "Tip"}));
    EXPECT_EQ(canvas->gameObject()->name(), "MatchMakingCanvas in state: MatchMakingSearchingState");
    EXPECT_EQ(count->Text(), "0");
    // The counter shows whole seconds and drops the rest, so 7.5 reads "7".
    step().RunFor(7.5, 0.1);
    EXPECT_EQ(count->Text(), "7");

    panels->SetStateGeneric<MatchMakingSearchingState>();  // the same state: nothing is pushed
    // Unloading moves the panels on to the loading state and leaves the searching state in the
    // history. The single entry there also proves that setting the same state again, one line
    // earlier, stored nothing.
    screen->UnloadService();
    EXPECT_TRUE(panels->IsCurrentState<MatchMakingLoadingGameState>());
    EXPECT_EQ(shown(), (std::vector<std::string>{"MatchMakingPanel", "Loading"}));
    EXPECT_EQ(panels->History.ToString(), "MatchMakingSearching/");
    // A timer still running would show "9" after these two seconds.
    step().RunFor(2, 0.1);
    EXPECT_EQ(count->Text(), "7");  // stopped with the screen

    // Asks for more steps than the history holds. It goes back as far as it can, to the one stored
    // state, and empties the history, so the next call finds nothing and only logs that.
    panels->BackToPrevious(5);
    EXPECT_TRUE(panels->IsCurrentState<MatchMakingSearchingState>());
    panels->BackToPrevious(0);
    EXPECT_EQ(logger->lines,
              (std::vector<std::string>{"Cant find SharedPanel",  // the matchmaking canvas has none
                                        "Back to previous UI State is : <b>MatchMakingSearchingState</b>",
                                        "There is no previous states"}));
}

TEST_F(MatchmakingScreenTest, TheSearchPanelShowsThePlayersInTheRoomAndItsOwnTimer) {
    Build();
    // A separate panel outside the canvas, with its own text and timer. Its references are set
    // before UIManager loads it, since loading writes the first texts.
    auto* object = GameObject::Create("Search");
    auto* search = object->AddComponent<MatchmakingSearchPanel>();
    search->_ProgressText = engine::Ref<engine::Text>(object->AddComponent<UIText>());
    auto* timerObject = GameObject::Create("Timer", object->transform());
    auto* timer = timerObject->AddComponent<canvasmanager::TimerController>();
    timer->_Text = engine::Ref<engine::Text>(timerObject->AddComponent<UIText>());
    search->_SearchTimer = engine::Ref<canvasmanager::TimerController>(timer);
    object->AddComponent<canvasmanager::UIManager>()->Load();

    // One player is assumed until a report arrives. The word comes from Texts, and the panel adds
    // the space and the number.
    EXPECT_EQ(search->_ProgressText->text(), "Players: 1");
    EXPECT_EQ(timer->_Text->text(), "0");
    // Built by hand because the Stats helper has no room count. The screen from Build listens on
    // the same bus and receives this report too, with no teams filled in.
    auto stats = std::make_shared<MatchmakerMatchStats>();
    stats->PlayersInRoom = 4;
    bus->FireSignal(matchnet::MatchStatsUpdatedSignal{stats});
    EXPECT_EQ(search->_ProgressText->text(), "Players: 4");
    step().RunFor(2.5, 0.1);
    EXPECT_EQ(timer->_Text->text(), "2");
}

}  // namespace
}  // namespace fox::ui::testing

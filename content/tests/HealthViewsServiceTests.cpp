/*
 * Drives the health views service through bus signals: a unit is announced, and the service builds
 * its markers or, for the local player, binds the health bars. Death and life signals then switch
 * whose records those bars show. The fixture puts the canvas panels into the interface service and
 * loads the health service last, so a test only has to create units and fire signals. Tests read
 * the outcome from the service's controllers, the scene objects and the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/HealthViewSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/hud/health/HealthViewsContextService.h"
#include "content/prefabs/BattlePrefabs.h"
#include "content/tests/HudMarkerTestSupport.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/logging/UnityLogger.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/configs/MatchData.h"
#include "ui/panels/PanelClasses.h"

// The health views service on the shipped battle canvas: the local player's bars and minimap marker,
// every other unit's minimap marker, and the health panel on the killer while the player is dead.
namespace fox::content {
namespace {

using battle::hud::HealthViewsContextService;
using battle::hud::MiniMapUnitInfoMarkerProvider;
using battle::hud::UnitMinimapWidgetController;
using hudtest::HudUnit;

class HealthViewsServiceTest : public core::testing::CoreEngineTest {
protected:
    HealthViewsServiceTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterBattlePrefabs(engine().resources());
        hudtest::RegisterHudGroups();
        // The container holds just what is registered here, so unresolved dependencies must not
        // fail the load.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance(ui_);
        container().RegisterInstance<core::IResourceLoaderService>(loader_);
        container().RegisterInstance<core::ILogger>(std::make_shared<core::UnityLogger>());
        // Four default entries; the tests set nothing on them and put what matters into the units'
        // own records.
        match_->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>();
        for (int i = 0; i < 4; ++i)
            match_->ClientsData->push_back(std::make_shared<matchnet::match::ClientData>());
        container().RegisterInstance(match_);
        auto* host = engine::GameObject::Create("Frame");
        container().RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        auto* canvas = loader_->LoadResourceOnScene<core::PanelsContainer>("Prefabs/UI/Builds/GameCanvas",
                                                                           nullptr, false);
        // Slots in the canvas list may be empty and are skipped. The panels are added before the
        // service loads and before a unit is announced, as the service looks them up through this
        // object.
        for (const auto& panel : canvas->Views)
            if (panel) ui_->AddPanel(panel.get());
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<HealthViewsContextService>(
                container());
    }
    // Unloading happens in the body, while the bus and the canvas services that the health service
    // works with are still alive.
    ~HealthViewsServiceTest() override { context_->UnloadService(); }

    // Announcing the unit is what makes the service act; building the test unit alone gives it no
    // marker.
    void Create(const HudUnit& unit) {
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(unit.unit));
    }
    static std::shared_ptr<shared::protocol::IdIntData> Id(std::int32_t id) {
        return std::make_shared<shared::protocol::IdIntData>(id);
    }
    const MiniMapUnitInfoMarkerProvider* ProviderOf(const HudUnit& unit) const {
        // Includes inactive children. Null means that no minimap marker was made for this unit,
        // which one test expects.
        return unit.root->GetComponentInChildren<MiniMapUnitInfoMarkerProvider>(true);
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<battle::GameUiService> ui_ = std::make_shared<battle::GameUiService>();
    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    std::shared_ptr<matchnet::match::MatchData> match_ = std::make_shared<matchnet::match::MatchData>();
    std::shared_ptr<HealthViewsContextService> service_;
};

TEST_F(HealthViewsServiceTest, EveryUnitGetsItsMinimapMarkerAndTheLocalPlayerTheHealthPanelsBars) {
    HudUnit mate(0, true, false, {1, 0, 1});
    HudUnit local(20, true, true, {0, 0, 0});
    HudUnit enemy(10, false, false, {5, 0, 5});
    HudUnit other(30, false, false, {-5, 0, 5});
    // The mate is announced ahead of the local player, so the test covers a marker made while no
    // local unit is known yet.
    for (const HudUnit* unit : {&mate, &local, &enemy, &other}) Create(*unit);

    // The local player is left out because it has a single controller, the bars, where the others
    // have two.
    for (const HudUnit* unit : {&mate, &enemy, &other}) {
        const auto& entry = service_->ControllersOf(unit->Group()->IdData->Id);
        // Checked before the first and last entries are taken, which an empty list does not have.
        ASSERT_FALSE(entry.empty());
        ASSERT_EQ(entry.size(), 2u);
        // The order of the entries matters here: the minimap controller comes first and the marker
        // with the name comes last.
        const auto* minimap = dynamic_cast<const UnitMinimapWidgetController*>(entry.front().get());
        ASSERT_NE(minimap, nullptr);
        const auto* marker =
            dynamic_cast<const battle::hud::UnitInfoMarkerViewController*>(entry.back().get());
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(marker->Widget(), nullptr);
        EXPECT_EQ(marker->Widget()->transform()->parent(),
                  ui_->GetPanel<ui::MarkerManagerPanel>()->transform());
        EXPECT_EQ(minimap->Provider(), ProviderOf(*unit));
        // The minimap provider sits 1.8 above its parent, not at the unit's feet.
        EXPECT_NEAR(ProviderOf(*unit)->transform()->localPosition().y, 1.8f, 1e-5f);
    }
    EXPECT_EQ(ProviderOf(mate)->GroupName(), "Ally");
    EXPECT_EQ(ProviderOf(enemy)->GroupName(), "Hostile");
    ASSERT_NE(ProviderOf(local), nullptr);
    EXPECT_EQ(ProviderOf(local)->GroupName(), "Player");
    EXPECT_EQ(ProviderOf(local)->gameObject()->name(), "MarkerProvider for unit20");
    EXPECT_EQ(service_->ControllersOf(20).size(), 1u);  // the bars alone
    ASSERT_NE(service_->LocalHpController(), nullptr);

    local.health->HealthDamage = 25;
    // Changing the record fires no signal; the bars pick it up in the next frame. Damage of 25 out
    // of 100 leaves the first bar scaled to 0.75.
    step().Step();
    auto* bars = ui_->GetPanel<ui::HealthPanel>()->gameObject()->GetComponentInChildren<ui::HealthView>(true);
    const auto shown = bars->GetViews<ui::ProgressView>();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NEAR(shown[0]->ProgressImage->transform()->localScale().x, 0.75f, 1e-5f);
}

TEST_F(HealthViewsServiceTest, TheHealthPanelShowsTheKillerUntilThePlayerLivesAndStaysWithoutAKnownKiller) {
    HudUnit local(20, true, true, {0, 0, 0});
    HudUnit bot(30, false, false, {5, 0, 5}, 150);
    // Set before the unit is announced, so the service meets it as a bot from the start.
    bot.driver->DriverType = shared::protocol::DriverType::Bot;
    Create(local);
    Create(bot);
    const auto* bars = service_->LocalHpController();
    ASSERT_NE(bars, nullptr);
    // Kept to compare by identity: after the player lives again the bars must hold this very group
    // and not an equal copy.
    const auto localGroup = bars->DataGroup();
    const auto display = service_->LocalShow()->EnemyHealthDisplayData;

    // The first id is the unit that died and the second its killer. Three signals that must change
    // nothing come first, so that the bars still show the player when the valid one arrives.
    bus_->FireSignal(battle::DeathLocalSignal{Id(20), nullptr, nullptr});  // no killer
    EXPECT_EQ(bars->DataGroup(), localGroup);
    bus_->FireSignal(battle::DeathLocalSignal{Id(20), Id(99), nullptr});  // a killer the battle does not know
    EXPECT_EQ(bars->DataGroup(), localGroup);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "99"));
    EXPECT_FALSE(display->EnemyHealthDisplayed);
    // The ids are swapped: the player is the killer here, and a death other than the player's own
    // leaves the bars alone.
    bus_->FireSignal(battle::DeathLocalSignal{Id(30), Id(20), nullptr});  // another's death
    EXPECT_EQ(bars->DataGroup(), localGroup);

    bus_->FireSignal(battle::DeathLocalSignal{Id(20), Id(30), nullptr});
    // Stops the test before the id is read from a group that might be null.
    ASSERT_NE(bars->DataGroup(), nullptr);
    EXPECT_EQ(bars->DataGroup()->IdData->Id, 30);
    EXPECT_TRUE(display->EnemyHealthDisplayed);
    bus_->FireSignal(battle::LiveLocalSignal{Id(20)});
    EXPECT_EQ(bars->DataGroup(), localGroup);
    EXPECT_FALSE(display->EnemyHealthDisplayed);
}

TEST_F(HealthViewsServiceTest, BotMarkingSwitchedOnLaterMarksTheExistingBotsAtOnce) {
    HudUnit local(0, true, true, {0, 0, 0});
    HudUnit bot(10, false, false, {5, 0, 5});
    bot.driver->DriverType = shared::protocol::DriverType::Bot;
    HudUnit user(20, false, false, {-5, 0, 5});
    for (const HudUnit* unit : {&local, &bot, &user}) Create(*unit);
    // Searches by type instead of position and gives "none" when the unit has no name marker, so a
    // missing marker shows up as a wrong name and not as a null access.
    const auto name = [&](std::int32_t id) {
        for (const auto& controller : service_->ControllersOf(id))
            if (auto* marker =
                    dynamic_cast<const battle::hud::UnitInfoMarkerViewController*>(controller.get()))
                return marker->Widget()->GetView<ui::UnitNameView>()->Text->text();
        return std::string("none");
    };
    // An unmarked name is shown in capitals. The marked form below keeps the unit's own spelling
    // behind the coloured prefix, and switching the marking off brings the capitals back.
    EXPECT_EQ(name(10), "UNIT10");
    bus_->FireSignal(battle::MarkBotsSignal{true});
    EXPECT_TRUE(service_->MarkingBots());
    EXPECT_EQ(name(10), "<color=yellow>[B]</color>unit10");
    // A human driver keeps the plain name, so the driver type decides and not the side: both units
    // are enemies.
    EXPECT_EQ(name(20), "UNIT20");
    bus_->FireSignal(battle::MarkBotsSignal{false});
    EXPECT_EQ(name(10), "UNIT10");
}

TEST_F(HealthViewsServiceTest, WithoutTheHealthPanelTheLocalPlayerGetsNoViewsAndDeathsOnlyWarn) {
    // Immediate destruction removes the panel before the unit is announced; a deferred one would
    // still leave it in place for the calls below.
    engine::Object::DestroyImmediate(ui_->GetPanel<ui::HealthPanel>()->gameObject());
    HudUnit local(20, true, true, {0, 0, 0});
    Create(local);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant find HealthPanel"));
    // The missing panel stops the whole set-up of the local player, so the minimap marker is not
    // made either.
    EXPECT_EQ(ProviderOf(local), nullptr);
    bus_->FireSignal(battle::DeathLocalSignal{Id(20), Id(30), nullptr});
    // A death without bars is logged as a warning and a return to life as an error, so the two
    // near-identical texts are told apart by their level.
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Cant find LocalHpController"));
    bus_->FireSignal(battle::LiveLocalSignal{Id(20)});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant find LocalHpController"));
}

}  // namespace
}  // namespace fox::content

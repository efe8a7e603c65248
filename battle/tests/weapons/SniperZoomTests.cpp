/*
 * Follows a sniper zoom from the aim request through the fade to black and back, and checks the
 * overlay, interface state, camera and signals. Each test loads the service, announces a local
 * player whose rifle carries a scope, and then toggles the aim over the bus. No real screen fade
 * runs: the fixture stores the fade signals, and a test ends a fade by calling the stored
 * callback. What the service does in between is read from recorded signals and log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/tests/damage/DamageTestSupport.h"
#include "battle/weapons/sniper/SniperZoom.h"
#include "core/resources/ResourceLoaderService.h"
#include "engine/scene/GameObject.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "ui/screen/ScreenSignals.h"

namespace fox::battle::weapons {
namespace {

using engine::GameObject;
using Constructs =
    matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>;

// Puts plain lines, warnings and errors into one list, so a test can look for a text without
// regard to its level. Each line is copied into a string, because a string_view doesn't own its
// text.
class SniperLinesLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(SniperLinesLogger, "Tests.Sniper.SniperLinesLogger", rt::Object, core::ILogger)
public:
    void Log(std::string_view m) override { Lines.emplace_back(m); }
    void LogError(std::string_view m) override { Lines.emplace_back(m); }
    void LogWarning(std::string_view m) override { Lines.emplace_back(m); }
    std::vector<std::string> Lines;
};

// The local player with a rifle whose scope has an overlay (or none, when asked), on a battle
// interface in its live state.
class SniperZoomTest : public battle::testing::BattleServicesTest {
protected:
    // Prepares all that the service needs, but doesn't load it; each test does that after this
    // constructor, when the container is complete.
    SniperZoomTest() {
        engine().resources().RegisterPrefab("Prefabs/UI/Scopes/Test", [](GameObject& root) {
            auto* view = root.AddComponent<SniperZoomView>();
            view->Canvas = engine::Ref<engine::Canvas>(root.AddComponent<engine::Canvas>());
            // The canvas starts disabled, so finding it enabled later proves that the zoom turned
            // it on.
            view->Canvas->set_enabled(false);
        });
        auto* panel = GameObject::Create("SniperZoom")->AddComponent<ui::SniperZoomPanel>();
        GameObject::Create("Host", panel->transform())->AddComponent<ZoomHostView>();
        ui_->AddPanel(panel);
        ui_->SwitchToUIState<LiveState>();
        container().RegisterInstance(ui_);
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        links_ += bus_->SubscribeScoped<ui::ScreenBlackSignal>(
            [this](const ui::ScreenBlackSignal& s) { fades_.push_back(s); }, this);
        links_ += bus_->SubscribeScoped<SniperZoomEnableSignal>(
            [this](const SniperZoomEnableSignal& s) { states_.push_back(static_cast<int>(s.State)); }, this);
        links_ += bus_->SubscribeScoped<ActivateSecondCameraSignal>(
            [this](const ActivateSecondCameraSignal& s) { cameras_.push_back(s.IsActive); }, this);
        links_ += bus_->SubscribeScoped<BlockAimInputSignal>(
            [this](const std::shared_ptr<BlockAimInputSignal>& s) { blocks_.push_back(s->Blocked); }, this);
    }

    // Announces the local player through DataCreatedSignal, so the service must already be loaded
    // to hear it. The text given becomes the AimingUI of the scope, which sits in the rifle's item
    // list: a prefab path gives an overlay, an empty string gives none.
    void Create(const std::string& aimingUI) {
        auto sightDef = matchnet::test::Def<shared::ItemSightDef>("SCOPE_1");
        sightDef->AimingUI = aimingUI;
        matchnet::test::ItemBuilder scope{7, "SCOPE"};
        scope.defs = {sightDef};
        matchnet::test::ItemBuilder rifle{1, "RIFLE", "Weapon/Ranged/Primary/Rifle"};
        auto shoot = matchnet::test::Def<shared::ItemShootDef>("RIFLE_1");
        shoot->Rechargable = true;
        rifle.defs = {matchnet::test::Def<shared::ItemAugmentDef>("RIFLE_1"), shoot};
        // The active item is set before the signal below, so the unit already holds its rifle when
        // the service first sees it.
        constructs_->SetActiveItem(std::make_shared<matchnet::protocol::WeaponConstructData>(
            rifle.Build(), matchnet::protocol::ItemList{scope.Build()}));
        auto driver = std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
        bus_->FireSignal(std::make_shared<DataCreatedSignal>(
            std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
                id_, std::make_shared<shared::protocol::LocalData>(shared::protocol::Provider<bool()>([] {
                    return true;
                })),
                std::make_shared<shared::protocol::CurrentClientData>(true), driver, constructs_})));
    }
    void Aim(bool on) { bus_->FireSignal(ToggleSniperZoomSignal{id_, on, false}); }
    // The fade to black reports its end.
    void CompleteFade() {
        ASSERT_FALSE(fades_.empty());
        // A copy, not a reference: the callback makes the service send the next fade, which is
        // pushed into fades_ and may move its elements while the callback is still running.
        auto callback = fades_.back().Callback;
        ASSERT_TRUE(callback);
        callback(true);
    }
    bool Logged(const std::string& line) const {
        return std::find(logger_->Lines.begin(), logger_->Lines.end(), line) != logger_->Lines.end();
    }

    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<SniperLinesLogger> logger_ = std::make_shared<SniperLinesLogger>();
    std::shared_ptr<shared::protocol::IdIntData> id_ = std::make_shared<shared::protocol::IdIntData>(0);
    std::shared_ptr<Constructs> constructs_ = std::make_shared<Constructs>();
    std::vector<ui::ScreenBlackSignal> fades_;
    std::vector<int> states_;
    std::vector<bool> cameras_;
    std::vector<bool> blocks_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

// Nothing behind the black screen changes until the fade reports its end. Zooming in then gives
// the states 1 and 2, turns the second camera off and sends a fade back from black; zooming out
// adds two zeros and turns the camera on.
TEST_F(SniperZoomTest, AScopeFadesToItsOverlayAndTheSniperStateAndBack) {
    auto service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<SniperZoomContextService>(
        container());
    Create("Prefabs/UI/Scopes/Test");
    Aim(true);
    ASSERT_EQ(fades_.size(), 1u);
    EXPECT_TRUE(fades_[0].SetBlack);
    EXPECT_FALSE(fades_[0].BlockRaycasts);
    EXPECT_TRUE(Logged("Toggle sniper AIM to <b>True</b>"));
    // A repeated request must not start a second fade, as its callback would enter the sniper
    // state twice.
    Aim(true);  // the same request again does nothing
    EXPECT_EQ(fades_.size(), 1u);

    CompleteFade();
    EXPECT_TRUE(ui_->IsCurrentState<SniperAimingState>());
    EXPECT_EQ(states_, (std::vector<int>{1, 2}));
    EXPECT_EQ(cameras_, std::vector<bool>{false});
    ASSERT_EQ(fades_.size(), 2u);
    EXPECT_FALSE(fades_[1].SetBlack);
    // The fade that clears the screen carries no callback, since no step waits for it.
    EXPECT_FALSE(fades_[1].Callback);
    EXPECT_TRUE(Logged("Set canvas enabled to True"));
    EXPECT_TRUE(Logged("Set UI canvas to sniper state."));
    auto overlays = GameObject::FindObjectsOfType<SniperZoomView>();
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_TRUE(overlays[0]->Canvas->enabled());

    Aim(false);
    CompleteFade();
    EXPECT_TRUE(ui_->IsCurrentState<LiveState>());
    EXPECT_EQ(states_, (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(cameras_, (std::vector<bool>{false, true}));
    // The view found earlier is still there after zooming out; its canvas is merely disabled,
    // which is what allows the reuse below.
    EXPECT_FALSE(overlays[0]->Canvas->enabled());
    EXPECT_TRUE(Logged("Try return form ui sniper state (irl SniperAimingState)"));
    EXPECT_TRUE(Logged("Invoke back to previous"));

    // The overlay is taken again from the pool.
    Aim(true);
    CompleteFade();
    // Still one view after the second zoom. Building the prefab again would make it 2.
    EXPECT_EQ(GameObject::FindObjectsOfType<SniperZoomView>().size(), 1u);
}

// With no overlay there is nothing to hide behind black, so no fade is sent. The aim input is
// released at once, as no callback will come to do it, and the state stops at 1 without reaching
// 2.
TEST_F(SniperZoomTest, ASightWithoutAnOverlayOnlyReleasesTheAimInput) {
    auto service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<SniperZoomContextService>(
        container());
    Create("");
    Aim(true);
    EXPECT_TRUE(fades_.empty());
    EXPECT_EQ(blocks_, std::vector<bool>{false});
    EXPECT_EQ(states_, std::vector<int>{1});
}

// The interface is already in DeadState when the aim starts, so neither zooming in nor zooming out
// may replace that state. The camera is still switched off and on again, which shows that the rest
// of the zoom runs as usual.
TEST_F(SniperZoomTest, LeavingOutsideTheSniperStateKeepsTheInterfaceState) {
    auto service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<SniperZoomContextService>(
        container());
    Create("Prefabs/UI/Scopes/Test");
    ui_->SwitchToUIState<DeadState>();
    Aim(true);
    CompleteFade();
    EXPECT_TRUE(ui_->IsCurrentState<DeadState>());
    Aim(false);
    CompleteFade();
    EXPECT_TRUE(ui_->IsCurrentState<DeadState>());
    EXPECT_EQ(cameras_, (std::vector<bool>{false, true}));
    // Going back is tied to being in the sniper state. Without that condition, zooming out here
    // would take the interface out of DeadState.
    EXPECT_FALSE(Logged("Invoke back to previous"));
}

}  // namespace
}  // namespace fox::battle::weapons

/*
 * Checks the developer panels and debug views by stepping frames and reading what they leave
 * behind: recorded interface elements, network simulation settings, object activity and log lines.
 * The drag panel is driven as a user would drive it, with clicks, slider moves and window drags
 * that take effect in a later pass. The physics service is driven by signals on a shared bus, and
 * the small views by changing their object or the play state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/weapons/DamageViews.h"
#include "core/contexts/GameContext.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "devtools/console/DebugViews.h"
#include "devtools/console/DevelopPhysicsContextService.h"
#include "devtools/console/DragDebugPanel.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GUILayout.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "ui/signals/ClickSignals.h"

namespace fox::devtools {
namespace debug_panels_tests {

using engine::GUIElement;
using engine::GUILayout;

// Developer mode is on by default here, since the panel refuses to open without it. The frame rate
// of 60 is what the "Fps 60" label is later compared with.
class DragDebugPanelTest : public core::testing::CoreEngineTest {
protected:
    DragDebugPanelTest() {
        backend::DeveloperMode::SetEnabled(true);
        engine::Application::Current().SetTargetFrameRate(60);
    }
    ~DragDebugPanelTest() override {
        backend::DeveloperMode::SetEnabled(false);
        // Puts back -1 so that the rate does not leak into other tests.
        engine::Application::Current().SetTargetFrameRate(-1);
    }

    DragDebugPanel* Make(bool withPeer) {
        // Registered before the panel is created, so the panel can find the client when it sets
        // itself up. Without it the panel has no peer.
        if (withPeer) container().RegisterInstance<platform::room::IRoomClient>(room_);
        panel_ = engine::GameObject::Create("DragDebugPanel")->AddComponent<DragDebugPanel>();
        // One frame lets the new component start before a test touches it.
        step().Step();
        return panel_;
    }
    void Click() {
        engine::PointerEventData click;
        panel_->OnPointerClick(click);
    }
    // Elements are recorded while a frame runs, so the step has to come before reading the last
    // pass.
    std::vector<GUIElement> Pass() {
        step().Step();
        return GUILayout::LastPass();
    }
    static std::vector<std::string> TextsOf(const std::vector<GUIElement>& pass, GUIElement::Kind kind) {
        std::vector<std::string> out;
        for (const GUIElement& e : pass)
            if (e.kind == kind) out.push_back(e.text);
        return out;
    }

    std::shared_ptr<matchnet::testing::FakeRoomClient> room_ =
        std::make_shared<matchnet::testing::FakeRoomClient>();
    DragDebugPanel* panel_ = nullptr;
};

TEST_F(DragDebugPanelTest, AClickShowsTheWindowAtItsPlaceWithoutAPeer) {
    Make(false);
    EXPECT_FLOAT_EQ(panel_->WindowRect.x, 10);
    EXPECT_FLOAT_EQ(panel_->WindowRect.y, 200);
    EXPECT_FLOAT_EQ(panel_->WindowRect.width, engine::Screen::width() / 2.0f);
    EXPECT_FLOAT_EQ(panel_->WindowRect.height, 100);
    EXPECT_FALSE(GUILayout::HasUsers()) << "no interface pass while hidden";

    Click();
    const auto pass = Pass();
    // Without a peer the window holds a single label, so the pass has just two elements and no
    // toggle or sliders.
    ASSERT_EQ(pass.size(), 2u);
    EXPECT_EQ(pass[0].kind, GUIElement::Kind::Window);
    EXPECT_EQ(pass[0].windowId, 101);
    EXPECT_EQ(pass[0].text, " ");
    EXPECT_TRUE(pass[0].draggable);
    EXPECT_EQ(pass[1].text, "No peer to communicate with. ");
    EXPECT_EQ(pass[1].windowId, 101);
    EXPECT_EQ(pass[1].style.fontSize, 20);
    EXPECT_EQ(pass[1].style.alignment, engine::TextAnchor::MiddleLeft);

    // The window starts at (10, 200), so a drag by (30, -50) has to leave it at (40, 150) after
    // the next pass.
    GUILayout::DragWindow(101, {30, -50});
    Pass();
    EXPECT_FLOAT_EQ(panel_->WindowRect.x, 40) << "the window keeps where it was dragged";
    EXPECT_FLOAT_EQ(panel_->WindowRect.y, 150);

    Click();
    EXPECT_FALSE(GUILayout::HasUsers());
}

TEST_F(DragDebugPanelTest, SimulatesLagAndLossBothWays) {
    Make(true);
    Click();
    auto pass = Pass();
    // The toggle names the state that a click would lead to, so "True" is shown while simulation
    // is off.
    EXPECT_EQ(TextsOf(pass, GUIElement::Kind::Toggle), std::vector<std::string>{"Click to True Simulate!"});
    EXPECT_EQ(TextsOf(pass, GUIElement::Kind::Label),
              (std::vector<std::string>{"Ping 0", "Loss 0", "Fps 60"}));
    const auto slider = std::find_if(pass.begin(), pass.end(),
                                     [](const GUIElement& e) { return e.kind == GUIElement::Kind::Slider; });
    ASSERT_NE(slider, pass.end());
    EXPECT_FLOAT_EQ(slider->maxValue, 1500);
    // A slider is a sixth of the window's height, about 16.7 for 100, and its thumb a tenth of the
    // window's width.
    EXPECT_FLOAT_EQ(slider->style.fixedHeight, 100 / 6.0f);
    EXPECT_FLOAT_EQ(slider->thumbWidth, panel_->WindowRect.width / 10.0f);
    EXPECT_FALSE(room_->settings.NetworkSimulationEnabled);

    GUILayout::ClickToggle(0);
    // The lag is cut to a whole 150 and applied in each direction, so the Ping label shows the
    // sum, 300. Loss is applied both ways too, but its label shows the single value 30.
    GUILayout::MoveSlider(0, 150.7f);
    GUILayout::MoveSlider(1, 30);
    // The third slider sets the application's target frame rate instead of a network value.
    GUILayout::MoveSlider(2, 30);
    // The first pass takes the input, and the second draws the texts from the changed values.
    Pass();
    pass = Pass();
    // A reference to the live settings, so the last check of this test sees the later change
    // through it.
    const auto& s = room_->settings;
    EXPECT_TRUE(s.NetworkSimulationEnabled);
    EXPECT_EQ(s.IncomingLagMs, 150);
    EXPECT_EQ(s.OutgoingLagMs, 150);
    EXPECT_EQ(s.IncomingLossPercentage, 30);
    EXPECT_EQ(s.OutgoingLossPercentage, 30);
    EXPECT_EQ(engine::Application::Current().targetFrameRate(), 30);
    EXPECT_EQ(TextsOf(pass, GUIElement::Kind::Toggle), std::vector<std::string>{"Click to False Simulate!"});
    EXPECT_EQ(TextsOf(pass, GUIElement::Kind::Label),
              (std::vector<std::string>{"Ping 300", "Loss 30", "Fps 30"}));

    GUILayout::ClickToggle(0);
    Pass();
    Pass();
    EXPECT_FALSE(s.NetworkSimulationEnabled);
}

TEST_F(DragDebugPanelTest, OutsideDeveloperModeItOpensNothingAndLeavesTheLinkAlone) {
    // Switched off before the panel is made, so the panel never runs with the mode on.
    backend::DeveloperMode::SetEnabled(false);
    Make(true);
    // Values the panel did not set, so any write by the panel would show up in the last two
    // checks.
    room_->settings.NetworkSimulationEnabled = true;
    room_->settings.IncomingLagMs = 80;
    Click();
    EXPECT_FALSE(panel_->Visible);
    step().Step();
    EXPECT_FALSE(GUILayout::HasUsers()) << "no interface pass";
    EXPECT_TRUE(room_->settings.NetworkSimulationEnabled);
    EXPECT_EQ(room_->settings.IncomingLagMs, 80);
}

// The bus and the context are registered before the build-up, because the service is filled from
// the container at that point and starts listening in LoadService.
class DevelopPhysicsTest : public core::testing::CoreEngineTest {
protected:
    DevelopPhysicsTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().BuildUp(service_);
        service_->LoadService();
    }
    ~DevelopPhysicsTest() override { context_->UnloadService(); }

    engine::GameObject* Point(const std::string& name) {
        auto* object = engine::GameObject::Create(name);
        object->AddComponent<battle::weapons::CriticalPointView>();
        return object;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<DevelopPhysicsContextService> service_ = std::make_shared<DevelopPhysicsContextService>();
};

TEST_F(DevelopPhysicsTest, FlipsThePointsOfTheFirstSwitchOnly) {
    auto* head = Point("Head");
    auto* neck = Point("Neck");
    // The first switch finds Head and Neck, remembers them and hides them.
    bus_->FireSignal(ui::SwitchPhysicsSignal{});
    EXPECT_FALSE(head->activeSelf());
    EXPECT_FALSE(neck->activeSelf());

    auto* late = Point("Late");
    // A remembered point may be destroyed between switches; the next switch has to pass over it.
    engine::Object::DestroyImmediate(neck);
    bus_->FireSignal(ui::SwitchPhysicsSignal{});
    EXPECT_TRUE(head->activeSelf());
    EXPECT_TRUE(late->activeSelf()) << "made after the first switch";
    bus_->FireSignal(ui::SwitchPhysicsSignal{});
    // Head is hidden again while Late stays visible, so the remembered points decide, not a fresh
    // search.
    EXPECT_FALSE(head->activeSelf());
    EXPECT_TRUE(late->activeSelf());
}

using DebugViewsTest = core::testing::CoreEngineTest;

TEST_F(DebugViewsTest, ActivityLoggerLogsItsObjectsActivation) {
    auto* object = engine::GameObject::Create("Door");
    // Adding the view to an active object already logs "Enabled"; the call below adds the
    // "Disabled" line.
    object->AddComponent<ActivityLoggerView>();
    object->SetActive(false);
    EXPECT_TRUE(log().Contains("Object Door is <b><color=green>Enabled</color></b>"));
    EXPECT_TRUE(log().Contains("Object Door is <b><color=red>Disabled</color></b>"));
}

TEST_F(DebugViewsTest, ChildrenCounterCountsOnlyOutsidePlay) {
    auto* object = engine::GameObject::Create("Root");
    auto* counter = object->AddComponent<ChildrenCounter>();
    engine::GameObject::Create("A", object->transform());
    engine::GameObject::Create("B", object->transform());
    // With two children in place, the count stays at 0 while playing, and the first step outside
    // play brings it to 2. The root itself is not counted.
    engine::Application::Current().SetIsPlaying(true);
    step().Step();
    EXPECT_EQ(counter->Count, 0);
    engine::Application::Current().SetIsPlaying(false);
    step().Step();
    EXPECT_EQ(counter->Count, 2);
}

}  // namespace debug_panels_tests
}  // namespace fox::devtools

/*
 * Counts how many background-update signals the blur service publishes per frame in different
 * battle UI states. The fixture fills the test's container with a bus, a context, a frame-event
 * provider and a canvas, loads the UI and blur services on top of them, and subscribes a counter
 * to the bus. The test then switches states through the UI service, steps frames and compares the
 * count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/GameUiStates.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "rendering/graphics/GamePlayUIBlurService.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/panels/SharedPanel.h"

namespace fox::rendering::testing {
namespace {

class GamePlayUIBlurServiceTest : public core::testing::CoreEngineTest {
protected:
    GamePlayUIBlurServiceTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        auto* host = engine::GameObject::Create("Frames");
        container().RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        canvas_ = engine::GameObject::Create("GameCanvas")->AddComponent<core::PanelsContainer>();
        // An aliasing shared_ptr with an empty owner: it points at the canvas but holds no
        // ownership, so letting go of it never deletes the component.
        container().RegisterInstance<core::IDataProvider<core::PanelsContainer>>(
            std::shared_ptr<core::IDataProvider<core::PanelsContainer>>(std::shared_ptr<void>(), canvas_));
        auto* shared =
            engine::GameObject::Create("SharedPanel", canvas_->transform())->AddComponent<ui::SharedPanel>();
        canvas_->AddView(shared);
        ui_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<battle::GameUiService>(
            container());
        blur_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<GamePlayUIBlurService>(
            container());
        intents_ = bus_->SubscribeScoped<ui::UIBackgroundUpdateIntentSignal>(
            [this](const ui::UIBackgroundUpdateIntentSignal&) { ++count_; }, this);
    }
    // The test unloads the blur service itself, so this second Unload has to be harmless.
    ~GamePlayUIBlurServiceTest() override {
        blur_->Unload();
        context_->UnloadService();
    }

    // The count is cleared after any state switch and before stepping, so signals published during
    // the switch itself are left out.
    int CountOver(int frames) {
        count_ = 0;
        step().StepFrames(frames);
        return count_;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    core::PanelsContainer* canvas_ = nullptr;
    std::shared_ptr<battle::GameUiService> ui_;
    std::shared_ptr<GamePlayUIBlurService> blur_;
    int count_ = 0;
    // Declared last and so destroyed first: the handler stops before count_ and the bus it uses
    // are gone.
    rt::ScopedSubscription intents_;
};

TEST_F(GamePlayUIBlurServiceTest, ADeadStateAsksForTheBackdropEveryFrameThePlainBattleNever) {
    ui_->SwitchToUIState<battle::LiveState>();
    EXPECT_EQ(CountOver(10), 0);
    ui_->SwitchToUIState<battle::DeadState>();
    // Ten frames must give exactly ten signals, one per frame.
    EXPECT_EQ(CountOver(10), 10);
    ui_->SwitchToUIState<battle::TeamResultsState>();
    EXPECT_EQ(CountOver(3), 3) << "an end screen, through its base";
    blur_->Unload();
    EXPECT_EQ(CountOver(3), 0) << "unloaded, it stops";
}

}  // namespace
}  // namespace fox::rendering::testing

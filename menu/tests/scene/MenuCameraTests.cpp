/*
 * Drives the menu camera service through bus signals and checks what it does to a rig built in
 * code. BuildRig makes an animator with one state per framing and a state-driven camera that
 * follows those states, and Load starts the service on the shared container. The tests then fire
 * framing or look-at signals, step frames, and read back the animator state, the camera positions
 * and a running count of background redraw requests. BuildRig comes before the first Load, because
 * loading already selects the default framing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/contexts/CoreContext.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/MenuContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraUpdater.h"
#include "engine/scene/GameObject.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "menu/scene/CameraLookAtSignal.h"
#include "menu/scene/MainMenuContextCameraService.h"
#include "menu/scene/MenuCameraRigView.h"
#include "ui/background/UIBackgroundSignals.h"

namespace fox::menu::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The menu camera service over a small rig: framings "FullBody", "Head", "Weapon", "Upgrade1",
// "Upgrade2" (each a state, trigger and child camera), blending 0.5 s, on frames of 0.125 s.
class MenuCameraTest : public core::testing::CoreEngineTest {
protected:
    MenuCameraTest() {
        // Just a handful of services are registered, so a dependency absent from the container
        // must not fail the resolve.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(core_);
        container().RegisterInstance(menu_);
        container().RegisterInstance(menuContainer);
        container().RegisterInstance(settings);
        // Head is deliberately not the first framing: BuildRig starts the animator in
        // framings.front(), which is FullBody, so ending up in Head shows that the service applied
        // this setting.
        settings->GetSettings<MenuCameraSettings>()->_Default = CameraPositionType::Head;
        frames = GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(frames));
        links += bus->SubscribeScoped<ui::UIBackgroundUpdateIntentSignal>(
            [this](const ui::UIBackgroundUpdateIntentSignal&) { ++redraws; }, this);
    }
    ~MenuCameraTest() override {
        // The camera service goes before the two contexts, and it is null if a test ends before
        // Load.
        if (service) service->UnloadService();
        menu_->UnloadService();
        core_->UnloadService();
    }

    // The list must not be empty, since its first entry becomes the layer's starting state. Each
    // name serves as trigger, state and camera object at once, which is what lets the tests look
    // things up by framing name.
    void BuildRig(const std::vector<std::string>& framings) {
        auto controller = std::make_shared<engine::AnimatorController>();
        std::vector<engine::AnimatorState> states;
        for (const std::string& framing : framings) {
            controller->parameters.push_back({framing, engine::AnimatorControllerParameterType::Trigger});
            states.emplace_back(framing);
        }
        engine::AnimatorControllerLayer layer{"Base", 1, false, std::move(states), framings.front(), {}};
        // Every ordered pair gets a transition fired by the target's own trigger, so a state
        // reaches another in one step: five framings give 5 x 4 = 20 transitions.
        for (const std::string& from : framings)
            for (const std::string& to : framings)
                if (from != to)
                    layer.transitions.push_back({from, to, {{engine::AnimatorConditionMode::If, to}}});
        controller->layers = {std::move(layer)};
        auto* rig = GameObject::Create("Rig");
        animator = rig->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
        auto* main = GameObject::Create("Camera", rig->transform());
        auto* brain = main->AddComponent<engine::VirtualCameraBrain>();
        main->AddComponent<engine::VirtualCameraUpdater>()->_Brain =
            engine::Ref<engine::VirtualCameraBrain>(brain);
        auto* shots = GameObject::Create("Shots", rig->transform());
        driven = shots->AddComponent<engine::StateDrivenCamera>();
        driven->AnimatedTarget = engine::Ref<engine::Animator>(animator);
        // At 0.125 s a frame this blend lasts four frames, the number the redraw test counts.
        driven->DefaultBlend = 0.5f;
        for (const std::string& framing : framings) {
            auto* camera =
                GameObject::Create(framing, shots->transform())->AddComponent<engine::VirtualCamera>();
            driven->Instructions.push_back({framing, engine::Ref<engine::VirtualCamera>(camera)});
        }
        view = rig->AddComponent<MenuCameraRigView>();
        view->_Animator = engine::Ref<engine::Animator>(animator);
        view->_CameraRig = engine::Ref<engine::StateDrivenCamera>(driven);
        // The first view registered stays; building another rig on the same container would not
        // replace it.
        if (!menuContainer->IsRegistred<MenuCameraRigView>())
            menuContainer->RegisterInstance(core::ShareEngineObject(view));
    }
    // Overwrites the held service, and the destructor unloads just the one held last, so unload
    // the earlier one before calling this again.
    void Load() {
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<MainMenuContextCameraService>(
                container());
    }
    // The state info can be asked whether it has a name, so the rig's instruction names are tried
    // in turn on layer 0.
    std::string State() const {
        for (const auto& instruction : driven->Instructions)
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(instruction.State)) return instruction.State;
        return "";
    }
    // An unknown name gives a default vector instead of a failure, so a comparison against the
    // origin also passes for a camera that does not exist.
    Vector3 CameraAt(const std::string& name) const {
        for (const auto& instruction : driven->Instructions)
            if (instruction.State == name) return instruction.Camera->transform()->position();
        return {};
    }
    // An eighth of a second is exact in binary, so repeated steps add up without rounding and
    // blends end on a predictable frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) step().Step(0.125);
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> core_ = std::make_shared<core::CoreContext>();
    std::shared_ptr<core::MainMenuContext> menu_ = std::make_shared<core::MainMenuContext>();
    std::shared_ptr<core::MenuContainer> menuContainer = std::make_shared<core::MenuContainer>();
    std::shared_ptr<core::SettingsGameService> settings = std::make_shared<core::SettingsGameService>();
    core::UnityEventProvider* frames = nullptr;
    engine::Animator* animator = nullptr;
    engine::StateDrivenCamera* driven = nullptr;
    MenuCameraRigView* view = nullptr;
    std::shared_ptr<MainMenuContextCameraService> service;
    int redraws = 0;
    // Declared last and so destroyed first: the subscription ends while the bus and the counter it
    // increments still exist.
    rt::ScopedSubscriptions links;
};

const std::vector<std::string> kFramings = {"FullBody", "Head", "Weapon", "Upgrade1", "Upgrade2"};

TEST_F(MenuCameraTest, OpensOnTheDefaultFramingAndRedrawsTheBackgroundOnlyAtATargetAndWhileBlending) {
    BuildRig(kFramings);
    Load();
    EXPECT_EQ(redraws, 1);  // the default framing's SetTarget
    Frames(8);
    EXPECT_EQ(State(), "Head");
    EXPECT_FALSE(driven->IsBlending());
    redraws = 0;
    Frames(8);
    EXPECT_EQ(redraws, 0);  // no blend, no redraw

    bus->FireSignal(CameraChangePositionSignal{CameraPositionType::FullBody});
    // Counted before a frame has run, so the request comes from handling the signal itself.
    EXPECT_EQ(redraws, 1);
    redraws = 0;
    // Ten frames are 1.25 s, well past the blend; redrawing on all of them would count 10 instead
    // of 4.
    Frames(10);
    EXPECT_EQ(State(), "FullBody");
    EXPECT_EQ(redraws, 4);  // one a frame through the 0.5 s blend
    EXPECT_FALSE(driven->IsBlending());
}

TEST_F(MenuCameraTest, UpgradeFramingsAlternateTheTwoUpgradeCamerasAndOtherLookAtsChangeNothing) {
    BuildRig(kFramings);
    Load();
    Frames(8);
    // The third point goes back to Upgrade1 with a new x, which tells a reused and moved camera
    // from one left at its first point.
    const std::vector<std::pair<std::string, Vector3>> expected = {
        {"Upgrade1", {1, 0, 0}}, {"Upgrade2", {2, 0, 0}}, {"Upgrade1", {3, 0, 0}}};
    for (const auto& [camera, point] : expected) {
        bus->FireSignal(CameraLookAtSignal{CameraPositionType::Upgrade, point, engine::Quaternion::identity});
        // Six frames are 0.75 s, enough for the 0.5 s blend to finish before the next look-at.
        Frames(6);
        EXPECT_EQ(State(), camera);
        EXPECT_EQ(CameraAt(camera).x, point.x);
    }
    // The third look-at arrived while Upgrade2 was showing and moved Upgrade1, so the camera in
    // view is not pulled away during the blend.
    EXPECT_EQ(CameraAt("Upgrade2").x, 2);

    bus->FireSignal(CameraLookAtSignal{CameraPositionType::Weapon, {0, 5, 0}, engine::Quaternion::identity});
    // A weapon look-at places its camera at once but does not switch to it: the state is still
    // Upgrade1 in the loop below.
    EXPECT_EQ(CameraAt("Weapon").y, 5);
    // No camera has been given x = 9 so far, so finding it on one would mean that an ignored
    // look-at had moved it.
    for (auto type : {CameraPositionType::Offer, CameraPositionType::Head, CameraPositionType::FullBody}) {
        bus->FireSignal(CameraLookAtSignal{type, {9, 9, 9}, engine::Quaternion::identity});
        Frames(6);
        EXPECT_EQ(State(), "Upgrade1");
        for (const std::string& name : kFramings) EXPECT_NE(CameraAt(name).x, 9) << name;
    }
}

TEST_F(MenuCameraTest, ACameraTheRigLacksChangesNothingAndAMenuWithoutARigStillLoads) {
    // Weapon and Upgrade1 are left out, and Upgrade1 is the camera the first upgrade look-at
    // picks.
    BuildRig({"FullBody", "Head", "Upgrade2"});
    Load();
    Frames(8);
    bus->FireSignal(CameraLookAtSignal{CameraPositionType::Upgrade, {1, 0, 0}, engine::Quaternion::identity});
    bus->FireSignal(CameraLookAtSignal{CameraPositionType::Weapon, {1, 0, 0}, engine::Quaternion::identity});
    Frames(6);
    EXPECT_EQ(State(), "Head");
    // The alternation advances to Upgrade1 though the rig has no such camera, and the request is
    // not passed on to Upgrade2, which stays where it was.
    EXPECT_EQ(service->Controller()->ActiveUpgradeCamera(), "Upgrade1");
    EXPECT_EQ(CameraAt("Upgrade2").x, 0);

    core::ServiceInitializationExtensions::UnregisterAndUnloadService(container(), service);
    // A fresh container holds no rig view, so the service loaded next finds none. The old one is
    // unregistered by type before its replacement goes in.
    menuContainer = std::make_shared<core::MenuContainer>();
    container().Unregister(rt::TypeOf<core::MenuContainer>());
    container().RegisterInstance(menuContainer);
    redraws = 0;
    Load();
    bus->FireSignal(CameraChangePositionSignal{CameraPositionType::Weapon});
    Frames(2);
    // One request comes from the default framing during Load and one from the signal; the two
    // frames add none, as there is no blend.
    EXPECT_EQ(redraws, 2);  // each SetTarget still asks for a redraw
}

}  // namespace
}  // namespace fox::menu::testing

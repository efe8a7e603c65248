#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/cameras/CameraRigs.h"
#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/cameras/CameraViews.h"
#include "battle/common/cameras/IPostProcessUpdater.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/WeaponViews.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/cameras/VirtualCamera.h"
#include "match-network/state/DataCreatedSignal.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle::cameras::testing {

// What the camera service asked of the screen effects, in order.
class FakeUpdater final : public rt::Object, public IPostProcessUpdater {
    FOX_INLINE_CLASS(FakeUpdater, "Tests.Cameras.FakeUpdater", rt::Object, IPostProcessUpdater)
public:
    // Counted apart from the calls, so the number of fixed steps in a test does not disturb the
    // exact call lists.
    void Tick() override { ++ticks; }
    void AddAberration(float v) override { calls.push_back("add " + std::to_string(v)); }
    // std::to_string prints six decimals, so a zero appears as "aberration 0.000000" in the
    // expected lists.
    void SetAberration(float v) override { calls.push_back("aberration " + std::to_string(v)); }
    void SetDesaturation(float v, bool forced) override {
        calls.push_back(std::string(forced ? "forced " : "desaturation ") + std::to_string(v));
        // Forced values are also kept as numbers, so that a blend can be checked with bounds and
        // not by its printed text.
        if (forced) forcedValues.push_back(v);
    }
    void CutAllEffects() override { calls.push_back("cut"); }
    void FadeAllEffect() override { calls.push_back("fade"); }
    void SetFadeAllEffects(bool fade) override { calls.push_back(fade ? "fading on" : "fading off"); }
    // Not 1, so that a forgotten multiplication shows: a flash of 0.5 must arrive as 1.
    float AberrationModA() const override { return 2.0f; }

    int ticks = 0;
    std::vector<std::string> calls;
    std::vector<float> forcedValues;
};

// A unit's scene object with the points the cameras use: root view at the origin facing +z, the chest,
// the death camera's nest behind it, the shake node and the followed view point.
struct CameraUnit {
    // These pointers lead to scene objects that the struct does not destroy. Copying a CameraUnit
    // would give a second handle to the same unit, not a new one.
    engine::GameObject* root = nullptr;
    engine::Transform* chest = nullptr;
    engine::Transform* nest = nullptr;
    engine::Transform* followed = nullptr;
    engine::Transform* shake = nullptr;
    std::shared_ptr<shared::protocol::UnitData> data;
    // The same object goes into the unit's data list, so setting IsDead here changes what a
    // service reads from that data.
    std::shared_ptr<shared::protocol::DeathData> death = std::make_shared<shared::protocol::DeathData>(false);

    // Builds the scene part first and the data second, because the view data needs the finished
    // root. Building a unit does not announce it; the fixture's Create does that.
    CameraUnit(std::int32_t id, bool local, std::uint8_t team = 0,
               shared::protocol::CompositeData::DataList extra = {}) {
        root = engine::GameObject::Create("Unit" + std::to_string(id));
        root->AddComponent<UnitRootView>();
        // Positions are local to the root, so moving the root carries the points along, as when a
        // test puts the killer 5 units ahead.
        auto point = [this](const char* name, engine::Vector3 at) {
            auto* object = engine::GameObject::Create(name, root->transform());
            object->transform()->set_localPosition(at);
            return object;
        };
        chest = point("Chest", {0, 1.35f, 0})->AddComponent<aim::ChestCameraTargetView>()->transform();
        nest = point("Nest", {0, 1.8f, -2})->AddComponent<TPSCameraNestCustomView>()->transform();
        // The height of 1.6 is the pose from which the first recoil kick starts, and the recoil
        // test expects that number.
        auto* shakeObject = point("Shake", {0, 1.6f, 0});
        shake = shakeObject->AddComponent<ShakeView>()->transform();
        // A child of the shake node, not of the root, so a kick or shake of that node also moves
        // the point that the first person camera follows.
        auto* followedObject = engine::GameObject::Create("Followed", shake);
        followed = followedObject->AddComponent<weapons::FollowedTransform>()->transform();
        shared::protocol::CompositeData::DataList list{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::CurrentClientData>(local),
            std::make_shared<shared::protocol::TeamData>(
                team, shared::protocol::Provider<bool()>([] { return true; })),
            death, std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitViewData>(root))};
        // The extra data, such as shooting and equipment, must be appended before the list is
        // moved into the unit on the next line; afterwards the list is spent.
        for (auto& d : extra) list.push_back(d);
        data = std::make_shared<shared::protocol::UnitData>(std::move(list));
    }
};

// A scene rig as the content builds it: animator with the shot triggers, one child view of each type,
// the main camera and the hands camera.
struct SceneRig {
    // Pointers into the scene, filled by the constructor. The views have distinct types, which the
    // controller relies on to find them.
    SceneCameraMonoData* rig = nullptr;
    engine::Animator* animator = nullptr;
    engine::Camera* main = nullptr;
    engine::Camera* hands = nullptr;
    LevelCameraView* level = nullptr;
    FpsCameraView* fps = nullptr;
    ScriptedCameraView* scripted = nullptr;
    FreeLookCameraView* freeLook = nullptr;

    SceneRig() {
        auto controller = std::make_shared<engine::AnimatorController>();
        std::vector<engine::AnimatorState> states{{"Start"}, {"Fps"}, {"Scripted"}};
        engine::AnimatorControllerLayer layer{"Base", 1, false, states, "Start", {}};
        // All seven names must exist as parameters because the controller maps its triggers to
        // them, although just ToFps and ToScripted lead to a transition below.
        for (const char* trigger :
             {"ToSteady", "ToScripted", "ToEnemyFollow", "ToTransition", "ToFps", "ToStart", "ToRespawn"})
            controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
        // Each state can go to Fps and Scripted, itself included, so a shot can be asked for from
        // wherever the animator stands. No transition leads back to Start.
        for (const char* from : {"Start", "Fps", "Scripted"}) {
            layer.transitions.push_back({from, "Fps", {{engine::AnimatorConditionMode::If, "ToFps"}}});
            layer.transitions.push_back(
                {from, "Scripted", {{engine::AnimatorConditionMode::If, "ToScripted"}}});
        }
        // The layer is copied here, so its transitions have to be complete by now; one added to
        // the local variable later would not reach the controller.
        controller->layers = {layer};
        auto* object = engine::GameObject::Create("SceneRig");
        rig = object->AddComponent<SceneCameraMonoData>();
        animator = object->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller);
        rig->CameraAnimator = engine::Ref<engine::Animator>(animator);
        main = engine::GameObject::Create("Main", object->transform())->AddComponent<engine::Camera>();
        rig->_Camera.emplace_back(main);
        // The hands camera sits on the same object as its data component and under the rig,
        // separate from the main camera, so its field of view and culling mask can change on their
        // own.
        auto* second =
            engine::GameObject::Create("Second", object->transform())->AddComponent<SecondCameraData>();
        hands = second->gameObject()->AddComponent<engine::Camera>();
        second->_Camera.emplace_back(hands);
        rig->SecondCameraData = engine::Ref<SecondCameraData>(second);
        // Child needs the rig pointer and adds to its list, so the views come after the rig is
        // created, and their order here is their order in that list.
        level = Child<LevelCameraView>("Level");
        // The transposer carries the follow offset that the service sets on load.
        level->VirtualCamera()->AddTransposer();
        fps = Child<FpsCameraView>("Fps");
        scripted = Child<ScriptedCameraView>("Scripted");
        // The composer belongs to the scripted view alone. The first person view lacks one, and a
        // controller test relies on that to check a request that has nothing to act on.
        scripted->VirtualCamera()->AddComposer();
        freeLook = Child<FreeLookCameraView>("FreeLook");
    }

    // Puts the view and its virtual camera on one new object under the rig, links the two and
    // registers the view. It can be called again after the rig is built, for instance to make a
    // second view of a type.
    template <class T>
    T* Child(const char* name) {
        auto* object = engine::GameObject::Create(name, rig->transform());
        auto* view = object->AddComponent<T>();
        view->_VirtualCamera =
            engine::Ref<engine::VirtualCamera>(object->AddComponent<engine::VirtualCamera>());
        rig->ChildCameras.emplace_back(view);
        return view;
    }
};

// The battle container, bus and context, the frame hub and a screen-effects updater the services make.
class CameraServicesTest : public core::testing::CoreEngineTest {
protected:
    CameraServicesTest() {
        // Just a few services are registered here, so a dependency that a test does not need may
        // stay unresolved.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance(game_);
        events_ = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(events_));
        // The factory ignores its arguments and returns the shared recorder, so a service loaded
        // later in the same test writes to the same lists. It has to be set before a service asks
        // for an updater.
        PostProcessUpdaters::SetFactory([this](const std::vector<engine::Ref<engine::Behaviour>>&,
                                               const std::shared_ptr<matchnet::protocol::CameraDataGroup>&)
                                            -> std::shared_ptr<IPostProcessUpdater> { return updater_; });
    }
    ~CameraServicesTest() override {
        // The factory is reached statically and captures this fixture, so it must be cleared;
        // otherwise it would outlive the fixture and hold a dangling pointer.
        PostProcessUpdaters::SetFactory(nullptr);
        context_->UnloadService();
    }

    // Announces the unit's data the way the services expect it, as a shared signal. Call it after
    // loading the service that should hear it.
    void Create(const CameraUnit& unit) {
        bus_->FireSignal(
            std::make_shared<matchnet::DataCreatedSignal<shared::protocol::UnitData>>(unit.data));
    }

    // These are built before the constructor body, which registers the first three with the
    // container.
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<core::GameContainer> game_ = std::make_shared<core::GameContainer>();
    std::shared_ptr<FakeUpdater> updater_ = std::make_shared<FakeUpdater>();
    core::UnityEventProvider* events_ = nullptr;
};

}  // namespace fox::battle::cameras::testing

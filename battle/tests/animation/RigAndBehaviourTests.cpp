/*
 * Checks the pieces around a unit's animators: pairing weapon grips with rig targets, weighing IK
 * goals, passing clip events to callbacks, swapping clips by weapon family and protecting the
 * start camera's targets. RigTest assembles small scenes by hand and ties views together through
 * shared Link objects. AnimatorOverridesTest keeps one base controller and looks at which clip its
 * Idle clip resolves to after each weapon change. Views are registered explicitly, and where
 * OnValidate is used it is called after that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/animation/AnimatorEvents.h"
#include "battle/animation/StartGameCameraView.h"
#include "battle/common/animation/UnitAnimatorServices.h"
#include "battle/common/animation/WeaponRig.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/StateBlockerKey.h"
#include "battle/common/weapons/WeaponViews.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/Json.h"

namespace fox::battle {
namespace {

using Kind = engine::AnimatorControllerParameterType;

// Holds one Link per place on a weapon. A grip and its rig target are given the same Link object,
// and that is what makes them a pair.
class RigTest : public core::testing::CoreEngineTest {
protected:
    template <class TView>
    TView* Point(core::ViewsContainer* parent, const char* name, std::shared_ptr<ui::Link> link,
                 engine::Vector3 at) {
        // Makes a child object at the given position, sets the link on its view and then registers
        // the view with the parent, since WeaponRigSync is handed only the containers.
        auto* object = engine::GameObject::Create(name, parent->transform());
        object->transform()->set_position(at);
        auto* view = object->AddComponent<TView>();
        view->SetLink(std::move(link));
        parent->AddView(view);
        return view;
    }
    std::shared_ptr<ui::Link> left_ = std::make_shared<ui::Link>("Left");
    std::shared_ptr<ui::Link> right_ = std::make_shared<ui::Link>("Right");
    std::shared_ptr<ui::Link> stock_ = std::make_shared<ui::Link>("Stock");
};

// Three grips meet two targets, so two pairs result. Later weapons are pushed onto the same sync
// to see what survives, which is why the order of the pushes matters.
TEST_F(RigTest, GripPointsPairWithTheirRigTargetsAndAWeaponWithoutThemKeepsThePairs) {
    core::ScopedCaptureLog log;
    auto* rig = engine::GameObject::Create("Rig")->AddComponent<ui::RigSetupView>();
    auto* leftTarget = Point<ui::IKRigView>(rig, "LeftTarget", left_, {0, 0, 0});
    Point<ui::IKRigView>(rig, "RightTarget", right_, {0, 0, 0});
    auto* gun = engine::GameObject::Create("Gun")->AddComponent<core::ViewsContainer>();
    Point<ui::IKWeaponView>(gun, "StockGrip", stock_, {9, 9, 9});  // no target: skipped
    Point<ui::IKWeaponView>(gun, "LeftGrip", left_, {1, 2, 3});
    Point<ui::IKWeaponView>(gun, "RightGrip", right_, {4, 5, 6});
    auto* sync = engine::GameObject::Create("Person")->AddComponent<WeaponRigSync>();
    sync->Push(gun, rig);
    ASSERT_EQ(sync->ConnectedLinks().size(), 2u);
    EXPECT_FALSE(sync->IsDisposed());
    // The target follows the grip, not the other way round: LeftTarget starts at the origin and
    // ends at 1, 2, 3.
    sync->UpdateSync();
    EXPECT_EQ(leftTarget->transform()->position(), (engine::Vector3{1, 2, 3}));

    auto* bare = engine::GameObject::Create("Knife")->AddComponent<core::ViewsContainer>();
    // Without grips a warning is logged and the two old pairs stay. The weapon itself is still
    // replaced, as the Weapon() check after the null push shows.
    sync->Push(bare, rig);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Weapon does not have IKWeaponView's"));
    EXPECT_EQ(sync->ConnectedLinks().size(), 2u);
    sync->Push(nullptr, rig);  // missing: nothing changes
    EXPECT_EQ(sync->Weapon(), bare);

    sync->Dispose();
    EXPECT_TRUE(sync->IsDisposed());
    EXPECT_TRUE(sync->ConnectedLinks().empty());
    EXPECT_EQ(sync->Weapon(), nullptr);
    // A second Dispose must be harmless and leave the sync disposed.
    sync->Dispose();
    EXPECT_TRUE(sync->IsDisposed());
}

// Weights come from animator floats named by the views. With a goal curve of 1 and a
// RotationWeight of 0.5, the position weight is 1 and the rotation weight 0.5. The raised counter
// tells how many passes really ran.
TEST_F(RigTest, TheIKPassWeighsGoalsByCurvesAndStopsWhenInactive) {
    auto* person = engine::GameObject::Create("Person");
    auto* animator = person->AddComponent<engine::Animator>();
    for (const char* name : {"IKWeight", "LeftHandCurve", "ElbowCurve"})
        animator->AddParameter(name, Kind::Float);
    auto* ik = person->AddComponent<AnimatorIKController>();
    auto* runtimeRig =
        engine::GameObject::Create("RuntimeRig", person->transform())->AddComponent<ui::RuntimeRigView>();
    auto* goalObject = engine::GameObject::Create("LeftHand", runtimeRig->transform());
    goalObject->transform()->set_position({1, 1, 1});
    auto* goal = goalObject->AddComponent<ui::IKGoalView>();
    goal->CurveName = "LeftHandCurve";
    goal->RotationWeight = 0.5f;
    // The hint sits on the same object as the goal but names a curve of its own, so the two
    // weights can differ in one pass.
    auto* hint = goalObject->AddComponent<ui::IKHintView>();
    hint->CurveName = "ElbowCurve";
    runtimeRig->AddView(goal);
    runtimeRig->AddView(hint);
    ik->AddView(runtimeRig);
    // Called after the views are registered. The goal list is expected to hold the one goal from
    // then on.
    ik->OnValidate();
    ASSERT_EQ(ik->_IkGoalView.size(), 1u);
    int raised = 0;
    ik->OnAnimatorUpdateIK.Add([&raised] { ++raised; });

    // IKWeight stays 1 to the end, so the changes below come from the curves and the active flag
    // alone.
    animator->SetFloat("IKWeight", 1);
    animator->SetFloat("ElbowCurve", 0.5f);
    // The goal's curve is 0 in this clip: zero weights, even with IK on.
    ik->OnAnimatorIK(0);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
    // The goal's zero curve does not silence the hint, which takes 0.5 from ElbowCurve.
    EXPECT_FLOAT_EQ(animator->GetIKHintPositionWeight(engine::AvatarIKHint::LeftElbow), 0.5f);
    animator->SetFloat("LeftHandCurve", 1);
    ik->OnAnimatorIK(0);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(engine::AvatarIKGoal::LeftHand), 0.5f);
    EXPECT_EQ(animator->GetIKPosition(engine::AvatarIKGoal::LeftHand), (engine::Vector3{1, 1, 1}));
    // Off: nothing is set.
    ik->SetIKActive(false);
    EXPECT_FALSE(ik->IsActive());
    // Had the pass run, the weight would have moved to 0.25. It stays at the 1 of the last active
    // pass, and the counter stays at 2.
    animator->SetFloat("LeftHandCurve", 0.25f);
    ik->OnAnimatorIK(0);
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.0f);
}

TEST_F(RigTest, ClipEventsReachTheirCallbacksAndOtherwiseAreOnlyLogged) {
    core::ScopedCaptureLog log;
    auto* object = engine::GameObject::Create("x");
    auto* listener = object->AddComponent<AnimatorEventListener>();
    // No callback is set yet, so the event only leaves a log line with the object's name and the
    // event's name.
    listener->AnimatorEvent(AnimatorEventData(AnimatorEventData::EventAction));
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "<b>x</b> Get Event Data Event.Action"));
    std::vector<std::string> got;
    listener->SetAnimatorEventAction(AnimatorEventData::EventDrawWeapon,
                                     [&got](const AnimatorEventData& d) { got.push_back(d.name); });
    // The clip event carries its data as an object, while the sound event further down carries a
    // plain string.
    engine::AnimationEvent clipEvent{0, "AnimatorEvent", "",
                                     std::make_shared<AnimatorEventData>(AnimatorEventData::EventDrawWeapon)};
    listener->OnAnimationEvent(clipEvent);
    auto* sounds = object->AddComponent<AnimatorEventSoundListener>();
    sounds->SetAction("Footstep_Left", [&got](const std::string& name) { got.push_back(name); });
    // Only Footstep_Left has an action, so this call must add nothing to the list compared below.
    sounds->PlaySound("Footstep_Right");
    sounds->OnAnimationEvent({0, "PlaySound", "Footstep_Left", nullptr});
    EXPECT_EQ(got, (std::vector<std::string>{"Event.DrawWeapon", "Footstep_Left"}));

    // A state's flag is on while the state plays.
    auto* animated = object->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"Reload", Kind::Bool});
    controller->layers.push_back(
        {"Base",
         1,
         false,
         {{"Reload", nullptr, 1, {std::make_shared<AnimatorBoolParamBehaviour>("Reload")}}},
         "",
         {}});
    animated->set_runtimeAnimatorController(controller);
    // The update puts the state into play, and its behaviour turns Reload on. Once the controller
    // is taken away the flag reads false again.
    animated->Update(0.1f);
    EXPECT_TRUE(animated->GetBool("Reload"));
    animated->set_runtimeAnimatorController(nullptr);
    EXPECT_FALSE(animated->GetBool("Reload"));
}

// The exit callback must wait for the key: while it is active, neither the execute calls nor
// OnExit may trigger it. After the release the next Execute triggers it once.
TEST_F(RigTest, TheSwitchStateWaitsForItsKeyAndSignalsKeepTheirArgumentOrders) {
    auto key = std::make_shared<weapons::StateBlockerKey>();
    int exits = 0;
    weapons::SwitchWeaponState state(key, [&exits] { ++exits; });
    state.OnEnter();
    for (int i = 0; i < 3; ++i) state.Execute();
    state.ExecuteLate();
    state.ExecuteFixed();
    state.OnExit();
    EXPECT_EQ(exits, 0);
    EXPECT_FLOAT_EQ(state.Duration(), 0.0f);
    key->SetIsActive(false);
    state.Execute();
    EXPECT_EQ(exits, 1);

    auto id = std::make_shared<shared::protocol::IdIntData>(10);
    // Crouch, tackle and running signals take the flag before the id; aiming, reload, pistol and
    // grenade signals take the id first. They are filled by position, so reordering fields would
    // upset callers that list the values in the present order.
    EXPECT_TRUE((weapons::CrouchAnimatorSignal{true, id}.IsCrouching));
    EXPECT_TRUE((weapons::TackleAnimatorSignal{true, id}.IsActive));
    EXPECT_TRUE((weapons::RunningAnimatorSignal{true, id}.IsActive));
    EXPECT_TRUE((weapons::AimingAnimatorSignal{id, true}.IsAiming));
    EXPECT_TRUE((weapons::ReloadGunAnimatorSignal{id, key, true}.IsPartial));
    EXPECT_EQ((weapons::PistolSelectAnimatorSignal{id, true, key}.BlockerKey), key);
    EXPECT_TRUE((weapons::GrenadeSelectAnimatorSignal{id, true}.IsActive));
    const weapons::LayerAnimatorSignal layer{"Weapon_rotation", true, 0.25f, id};
    EXPECT_FLOAT_EQ(layer.TransitionTime, 0.25f);
    EXPECT_FLOAT_EQ((weapons::WeaponInertiaAnimatorSignal{id, 1, 2}.Y), 2.0f);
    // With only the id given, the inertia falls back to 0.
    EXPECT_FLOAT_EQ((weapons::WeaponInertiaAnimatorSignal{id}.X), 0.0f);
    EXPECT_EQ((weapons::SetGunIdSignal{id, 3}.GunId), 3);
}

// The override controllers of the weapon families: one per view, applied once per family.
class AnimatorOverridesTest : public core::testing::CoreEngineTest {
protected:
    // SNIPER is listed before RIFLE, and that order decides when a model name contains both. Each
    // family replaces the single Idle clip of the base controller with a 2-second clip of its own.
    AnimatorOverridesTest() {
        idle_ = std::make_shared<engine::AnimationClip>("Idle", 1.0f, true);
        base_->parameters.clear();
        base_->layers.push_back({"Base", 1, false, {{"Idle", idle_}}, "", {}});
        for (const char* family : {"SNIPER", "RIFLE"}) {
            auto over = std::make_shared<engine::AnimatorOverrideController>(base_);
            over->name = family;
            over->SetOverride(idle_,
                              std::make_shared<engine::AnimationClip>(std::string(family) + "_Idle", 2.0f));
            settings_._Animators.push_back({family, over});
        }
        auto* person = engine::GameObject::Create("Person");
        animator_ = person->AddComponent<engine::Animator>();
        animator_->set_runtimeAnimatorController(base_);
        view_ = person->AddComponent<core::View>();
    }
    // Stands for taking a weapon in hand. The object is named after the model, and the family is
    // looked for in that name.
    void Hold(const std::string& model) {
        auto* object = engine::GameObject::Create(model);
        auto* views = object->AddComponent<core::ViewsContainer>();
        matchnet::protocol::WeaponConstructData weapon(nullptr, {});
        weapon.ViewContainer = std::make_shared<weapons::WeaponViewsContainer>(views);
        overrides_.ChangeAnimator(view_, weapon, &settings_);
    }
    // Resolves the base Idle clip through the controller now in use. With no replacement it comes
    // back as itself.
    std::string Clip() const { return animator_->runtimeAnimatorController()->Resolve(idle_)->name; }

    std::shared_ptr<engine::AnimatorController> base_ = std::make_shared<engine::AnimatorController>();
    engine::AnimationClipPtr idle_;
    BaseUnitAnimatorSettings settings_;
    UnitAnimatorOverrides overrides_;
    engine::Animator* animator_ = nullptr;
    core::View* view_ = nullptr;
};

TEST_F(AnimatorOverridesTest, TheFirstListedGroupInTheModelNameWinsAndIsAppliedOnce) {
    Hold("Pistol_01");  // no group: the clips stay
    EXPECT_EQ(overrides_.Count(), 0u);
    EXPECT_EQ(Clip(), "Idle");
    // The name contains both groups. SNIPER wins as the earlier entry in the list, although RIFLE
    // comes first in the name.
    EXPECT_EQ(settings_.GetControllerBy("RIFLE_SNIPER")->name, "SNIPER");
    Hold("Gun_RIFLE_SNIPER");
    EXPECT_EQ(Clip(), "SNIPER_Idle");
    // Kept for two comparisons: a second sniper model must leave the overrides as they are, while
    // a rifle must replace them.
    const auto applied = overrides_.clipOverrides;
    Hold("Gun_SNIPER_02");
    EXPECT_EQ(overrides_.clipOverrides, applied);
    Hold("Gun_RIFLE_AR");
    EXPECT_EQ(Clip(), "RIFLE_Idle");
    EXPECT_NE(overrides_.clipOverrides, applied);
    // One view was used throughout, so there is one entry, however many families it went through.
    EXPECT_EQ(overrides_.Count(), 1u);
    // Only the clip is swapped. The animator is still in the state named Idle.
    EXPECT_EQ(animator_->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// An asset names the clips it replaces as the controller names them.
TEST_F(AnimatorOverridesTest, AnAssetsFamiliesReplaceTheClipsTheyName) {
    BaseUnitAnimatorSettings asset;
    asset.ReadJson(nlohmann::json::parse(R"({"_Animators": [
        {"Group": "SNIPER", "Controller": {"name": "SNIPER", "Clips": {"Idle": {"name": "Slow", "length": 3}}}},
        {"Group": "RIFLE", "Controller": {"name": "RIFLE", "Clips": {"Missing": {"name": "X", "length": 1}}}}]})"));
    ASSERT_EQ(asset._Animators.size(), 2u);
    // Takes the place of the families made by the fixture, so the clips seen below come from the
    // parsed asset.
    settings_._Animators = asset._Animators;
    Hold("Gun_RIFLE_AR");  // names no clip of this controller: the clips stay
    EXPECT_EQ(Clip(), "Idle");
    Hold("Gun_SNIPER_02");
    EXPECT_EQ(Clip(), "Slow");
    EXPECT_FLOAT_EQ(animator_->runtimeAnimatorController()->Resolve(idle_)->length, 3.0f);
    // An entry with a group but no controller is refused with an exception.
    EXPECT_THROW(asset.ReadJson(nlohmann::json::parse(R"({"_Animators": [{"Group": "X"}]})")),
                 std::exception);
}

// The start-of-match camera is found as a virtual-camera view but keeps the targets of its scene.
TEST_F(RigTest, TheStartGameCameraKeepsTheTargetsOfItsScene) {
    auto* object = engine::GameObject::Create("StartCamera");
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    auto* sceneTarget = engine::GameObject::Create("Overview")->transform();
    camera->SetFollow(sceneTarget);
    camera->SetLookAt(sceneTarget);
    auto* view = object->AddComponent<StartGameCameraView>();
    view->_VirtualCamera = camera;
    // The interface lookup must find the view, so code that sets targets through the interface
    // reaches the view and not the camera component.
    cameras::IVirtualCamera* asCamera = object->GetComponent<cameras::IVirtualCamera>();
    ASSERT_EQ(asCamera, view);
    EXPECT_EQ(asCamera->VirtualCamera(), camera);
    auto* unit = engine::GameObject::Create("Unit")->transform();
    // All three setters are tried with another transform. Each must leave the camera's follow and
    // look-at targets alone.
    asCamera->SetFollow(unit);
    asCamera->SetLookAt(unit);
    asCamera->SetLookAndFollow(unit);
    EXPECT_EQ(camera->Follow(), sceneTarget);
    EXPECT_EQ(camera->LookAt(), sceneTarget);
}

}  // namespace
}  // namespace fox::battle

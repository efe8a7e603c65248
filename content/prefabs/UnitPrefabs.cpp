#include "content/prefabs/UnitPrefabs.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/animation/AnimatorEvents.h"
#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/aim/BaseRail.h"
#include "battle/common/animation/WeaponRig.h"
#include "battle/common/cameras/CameraViews.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/death/EnabledWithRagdoll.h"
#include "battle/common/ui/GeometryView.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/common/weapons/DamageViews.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/common/weapons/WeaponViews.h"
#include "battle/construction/UnitConstructionGameContextService.h"
#include "battle/consumables/HealViews.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "battle/hud/controls/BattleViews.h"
#include "battle/hud/vfx/Highlighter.h"
#include "battle/weapons/selection/EquipUpClip.h"
#include "content/prefabs/CharacterModels.h"
#include "content/prefabs/ModelMeshes.h"
#include "content/prefabs/WeaponPrefabs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "match-network/views/AnimatorCachedParameters.h"
#include "match-network/views/SpeedProvider.h"
#include "ui/animator-states/ActionMarkers.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/markers/SurfaceViews.h"

namespace fox::content {
namespace {

using Type = engine::AnimatorControllerParameterType;

// A whole reload's clip: the reload ends when it has played (the crosshair's reload ring takes as long).
constexpr float ReloadClipSeconds = 2.5f;
// A shell-by-shell reload: one shell per clip, then a short look at whether the clip is full.
constexpr float ShellInClipSeconds = 0.5f;
constexpr float ShellCheckClipSeconds = 0.1f;
// The heal's clip: the kit's liquid falls from full to empty over it.
constexpr float HealClipSeconds = 0.5f;

// The weapon layer's states: carrying, the equip-up of a switch, a whole reload and the two states of
// a shell-by-shell reload, with their clips.
std::vector<engine::AnimatorState> WeaponStates() {
    using battle::AnimatorBoolParamBehaviour;
    const auto flag = [](const char* name) { return std::make_shared<AnimatorBoolParamBehaviour>(name); };
    const auto clip = [](const char* name, float seconds) {
        return std::make_shared<engine::AnimationClip>(name, seconds);
    };
    return {
        {"Carry"},
        {"EquipUp",
         clip("EquipUp", battle::weapons::EquipUpClip::Seconds),
         1,
         {std::make_shared<battle::weapons::EquipUpWeaponActionBehaviour>(), flag("EquipItem")}},
        {"Reload",
         clip("Reload", ReloadClipSeconds),
         1,
         {std::make_shared<ui::ReloadStartActionBehaviour>(), flag("Reload")}},
        {"ShellIn",
         clip("ShellIn", ShellInClipSeconds),
         1,
         {std::make_shared<battle::weapons::PartReloadedBehaviour>(),
          std::make_shared<ui::ReloadProcessActionBehaviour>(), flag("Reload"), flag("IsPartialReloading")}},
        {"ShellCheck",
         clip("ShellCheck", ShellCheckClipSeconds),
         1,
         {flag("Reload"), flag("IsPartialReloading")}},
    };
}

// The layers whose states only mark what the unit does, for its sounds: a shot (its trigger), aiming,
// a tackle and a heal (while their flags are on), and walking, whose looping clip steps right then left.
std::vector<engine::AnimatorControllerLayer> ActionSoundLayers() {
    using engine::AnimatorConditionMode;
    std::vector<engine::AnimatorControllerLayer> layers;
    engine::AnimatorControllerLayer shoot{"ShootSounds",
                                          1,
                                          false,
                                          {{"Idle"},
                                           {"Shoot",
                                            std::make_shared<engine::AnimationClip>("ShootMark", 0.05f),
                                            1,
                                            {std::make_shared<ui::ShootActionBehaviour>()}}},
                                          "Idle",
                                          {}};
    shoot.transitions = {{"", "Shoot", {{AnimatorConditionMode::If, "Gun_Shoot"}}},
                         {"Shoot", "Idle", {}, true, 1}};
    layers.push_back(std::move(shoot));
    const auto whileOn = [](const char* name, const char* flag,
                            std::shared_ptr<engine::StateMachineBehaviour> mark,
                            engine::AnimationClipPtr clip = nullptr) {
        engine::AnimatorControllerLayer layer{
            name, 1, false, {{"Off"}, {"On", std::move(clip), 1, {std::move(mark)}}}, "Off", {}};
        layer.transitions = {{"Off", "On", {{AnimatorConditionMode::If, flag}}},
                             {"On", "Off", {{AnimatorConditionMode::IfNot, flag}}}};
        return layer;
    };
    layers.push_back(whileOn("AimSounds", "IsAiming", std::make_shared<ui::AimActionBehaviour>()));
    layers.push_back(whileOn("TackleSounds", "Tackle", std::make_shared<ui::TackleActionBehaviour>()));
    // The kit empties as the heal plays.
    auto heal = std::make_shared<engine::AnimationClip>("Heal", HealClipSeconds);
    heal->curves["LiquidLevel"] = engine::AnimationCurve::Linear(0, 1, HealClipSeconds, 0);
    layers.push_back(whileOn("HealSounds", "Heal_Activate", std::make_shared<ui::HealingActionBehaviour>(),
                             std::move(heal)));
    auto walk = std::make_shared<engine::AnimationClip>("WalkSteps", 0.8f, true);
    walk->events = {{0.0f, "PlaySound", "Footstep_Right", nullptr},
                    {0.4f, "PlaySound", "Footstep_Left", nullptr}};
    engine::AnimatorControllerLayer steps{"Steps", 1, false, {{"Stand"}, {"Walk", walk}}, "Stand", {}};
    steps.transitions = {{"Stand", "Walk", {{AnimatorConditionMode::Greater, "Input", 0.1f}}},
                         {"Walk", "Stand", {{AnimatorConditionMode::Less, "Input", 0.1f}}}};
    layers.push_back(std::move(steps));
    return layers;
}

// The controller of a unit's person models (body, hands, camera): the parameters the code and the
// network drive, with their kinds; the base layer (alive or dead) and the weapon-carrying layer that
// reloads, blows and grenades fade out, scaled by the clips' "WeaponRotationCurve", with its IK pass.
std::shared_ptr<engine::AnimatorController> MakeUnitController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "UnitPerson";
    auto declare = [&controller](const char* name, Type type) {
        controller->parameters.push_back({name, type});
    };
    for (const char* name : {"Input", "Horizontal", "Vertical", "RotationXInput", "RotationVertical",
                             "Height", "VerticalVelocity", "ColliderHeight", "Aim", "HitX", "HitZ",
                             "MoveSet_ID", "WeaponInertiaX", "WeaponInertiaY"})
        declare(name, Type::Float);
    for (const char* name :
         {"IsPartialReloading", "Knife_Activate", "Heal_Activate", "Reload", "Grenade_Select", "ClipIsFull",
          "IsCrouching", "IsAiming", "Tackle", "IsRunning", "IsGrounded", "Pistol_Select", "EquipItem",
          "InBattle", "IsDead", "MenuIdleActive"})
        declare(name, Type::Bool);
    for (const char* name :
         {"Gun_Shoot", "ForceIdle", "Grenade_Timeout", "ForceSwitchWeapon", "AimingTrigger", "HitTrigger"})
        declare(name, Type::Trigger);
    declare("GunId", Type::Int);
    declare("HitSector", Type::Int);
    for (const char* name : {"WeaponRotationCurve", "WeaponInertia", "IKWeight", "LiquidLevel"})
        declare(name, Type::Float);

    using engine::AnimatorConditionMode;
    engine::AnimatorControllerLayer base{"Base Layer", 1, false, {{"Alive"}, {"Dead"}}, "Alive", {}};
    base.transitions = {{"Alive", "Dead", {{AnimatorConditionMode::If, "IsDead"}}},
                        {"Dead", "Alive", {{AnimatorConditionMode::IfNot, "IsDead"}}}};
    engine::AnimatorControllerLayer weapon{"Weapon_rotation", 1, true, WeaponStates(), "Carry", {}};
    // A switch draws the new gun in the equip-up state and a whole reload plays its clip once; a
    // shell-by-shell reload adds a shell per "ShellIn" until "ClipIsFull". Each state's flags go off as
    // it is left for another (between the two shell states they are set again at once), which releases
    // the key of the request that raised them.
    weapon.transitions = {
        {"", "EquipUp", {{AnimatorConditionMode::If, "EquipItem"}}},
        {"EquipUp", "Carry", {}, true, 1},
        {"Carry",
         "Reload",
         {{AnimatorConditionMode::If, "Reload"}, {AnimatorConditionMode::IfNot, "IsPartialReloading"}}},
        {"Reload", "Carry", {}, true, 1},
        {"Carry",
         "ShellIn",
         {{AnimatorConditionMode::If, "Reload"}, {AnimatorConditionMode::If, "IsPartialReloading"}}},
        {"ShellIn", "ShellCheck", {}, true, 1},
        {"ShellCheck", "ShellIn", {{AnimatorConditionMode::IfNot, "ClipIsFull"}}},
        {"ShellCheck", "Carry", {}, true, 1},
    };
    // The pistol in hand: its state's behaviour lets the pistol's shots through while it plays.
    engine::AnimatorControllerLayer pistol{
        "Pistol",
        1,
        false,
        {{"Holstered"}, {"Pistol", nullptr, 1, {std::make_shared<battle::weapons::PistolBehaviour>()}}},
        "Holstered",
        {}};
    pistol.transitions = {{"Holstered", "Pistol", {{AnimatorConditionMode::If, "Pistol_Select"}}},
                          {"Pistol", "Holstered", {{AnimatorConditionMode::IfNot, "Pistol_Select"}}}};
    controller->layers = {std::move(base), std::move(weapon), std::move(pistol)};
    for (auto& layer : ActionSoundLayers()) controller->layers.push_back(std::move(layer));
    return controller;
}

engine::Animator* AnimatedObject(engine::GameObject& object) {
    // One controller for every unit: the animators run their own states over it.
    static const std::shared_ptr<engine::AnimatorController> controller = MakeUnitController();
    auto* animator = object.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    object.AddComponent<matchnet::AnimatorCachedParameters>();
    return animator;
}

template <class TView>
TView* Point(const char* name, engine::Transform* parent, float height) {
    auto* point = engine::GameObject::Create(name, parent);
    point->transform()->set_localPosition({0, height, 0});
    return point->AddComponent<TView>();
}

// What aiming and unit detection look at: the body rail from the hips to the chest, the chest, middle,
// hips and head points, and the body's capsule on the root (the unit's interaction layer) that
// detection's rays must reach. It ends below the eyes, so that the unit's own rays start outside it.
void BuildAimTargets(engine::GameObject& root, engine::GameObject& body) {
    constexpr float hips = 0.9f, chest = 1.35f;
    auto* bodyCapsule = root.AddComponent<engine::CapsuleCollider>();
    bodyCapsule->set_center({0, 0.75f, 0});
    bodyCapsule->set_height(1.5f);
    bodyCapsule->set_radius(0.3f);
    auto* hipsView = Point<battle::aim::AimHipsTargetView>("AimHips", body.transform(), hips);
    auto* chestView = Point<battle::aim::ChestCameraTargetView>("ChestTarget", body.transform(), chest);
    auto* middle = Point<battle::aim::MiddleFollowView>("Middle", body.transform(), (hips + chest) / 2);
    middle->_Transforms = {engine::Ref<engine::Transform>(chestView->transform()),
                           engine::Ref<engine::Transform>(hipsView->transform())};
    Point<battle::aim::AimHeadTargetView>("AimHead", body.transform(), 1.65f);
    auto* railObject = engine::GameObject::Create("BaseRail", body.transform());
    auto* rail = railObject->AddComponent<battle::aim::BaseRail>();
    auto* start = engine::GameObject::Create("RailStart", railObject->transform());
    start->transform()->set_localPosition({0, hips, 0});
    auto* end = engine::GameObject::Create("RailEnd", railObject->transform());
    end->transform()->set_localPosition({0, chest, 0});
    rail->RailStart = start->transform();
    rail->RailEnd = end->transform();
    rail->OnValidate();
}

// Where a person view holds a grenade: its root in the hand and the hand's bone, with the sync that
// carries the grenade between them (no animator weight here: it stays at its root).
battle::consumables::GrenadeRootView* BuildGrenadeHold(engine::GameObject& person, engine::GameObject& hand,
                                                       shared::protocol::PersonType personType) {
    auto* root = engine::GameObject::Create("GrenadeRoot", hand.transform())
                     ->AddComponent<battle::consumables::GrenadeRootView>();
    root->_PersonType = personType;
    auto* bone = engine::GameObject::Create("GrenadeBone", hand.transform())
                     ->AddComponent<battle::consumables::GrenadeBoneView>();
    person.AddComponent<battle::consumables::GrenadeToBoneSync>()->_BoneView = bone;
    return root;
}

// What grenades look at: the points a blast must reach (hips, chest, head), where its hit shows (on the
// chest, as flesh), the body a frag explodes on, and the hand a grenade is held in.
battle::consumables::GrenadeRootView* BuildGrenadeTargets(engine::GameObject& root, engine::GameObject& body,
                                                          engine::GameObject& hand) {
    for (const auto& [name, height] :
         {std::pair{"GrenadeCheckHips", 0.9f}, std::pair{"GrenadeCheckChest", 1.35f},
          std::pair{"GrenadeCheckHead", 1.65f}})
        Point<battle::consumables::GrenadeHitCheckPointView>(name, body.transform(), height);
    auto* hit = Point<battle::consumables::GrenadeHitVfxRootView>("GrenadeHit", body.transform(), 1.35f);
    hit->gameObject()->AddComponent<battle::weapons::SurfaceView>()->SurfaceId = 1;
    root.AddComponent<battle::consumables::GrenadeTargetView>();
    return BuildGrenadeHold(body, hand, shared::protocol::PersonType::Third);
}

// What the weapon views place held models on, for one person type: the recoil root with the gun
// root below it, the pistol and melee roots, the weapon rig with its grip target, the bones the held
// items go to and their syncs, driven by the person's animator. The views are returned in order for
// the unit's root to list.
std::vector<core::View*> BuildWeaponHolders(engine::GameObject& person, engine::Transform* parent,
                                            shared::protocol::PersonType personType) {
    std::vector<core::View*> views;
    auto root = [&](auto* view) {
        view->_PersonType = personType;
        views.push_back(view);
        return view;
    };
    auto* recoil = root(
        engine::GameObject::Create("RecoilRoot", parent)->AddComponent<battle::weapons::RecoilRootView>());
    root(engine::GameObject::Create("GunRoot", recoil->transform())
             ->AddComponent<battle::weapons::GunRootView>());
    root(engine::GameObject::Create("PistolRoot", parent)->AddComponent<battle::weapons::PistolRootView>());
    root(engine::GameObject::Create("MeleeRoot", parent)->AddComponent<battle::weapons::MeleeRootView>());

    auto* rigObject = engine::GameObject::Create("WeaponRig", person.transform());
    auto* target =
        engine::GameObject::Create("GripTarget", rigObject->transform())->AddComponent<ui::IKRigView>();
    target->SetLink(WeaponGripLink());
    auto* rig = rigObject->AddComponent<ui::RigSetupView>();
    rig->Validate();
    views.push_back(person.AddComponent<battle::WeaponRigSync>());

    auto* animator = person.GetComponent<engine::Animator>();
    auto* bones = engine::GameObject::Create("HeldItemBones", parent);
    auto sync = [&](auto* syncView, auto* bone) {
        syncView->_Animator = animator;
        syncView->_BoneView = bone;
        views.push_back(syncView);
    };
    auto* syncs = engine::GameObject::Create("HeldItemSyncs", person.transform());
    sync(syncs->AddComponent<battle::weapons::WeaponToBoneSync>(),
         engine::GameObject::Create("WeaponBone", bones->transform())->AddComponent<ui::WeaponBoneView>());
    sync(
        syncs->AddComponent<battle::weapons::MagazineToBoneSync>(),
        engine::GameObject::Create("MagazineBone", bones->transform())->AddComponent<ui::MagazineBoneView>());
    sync(syncs->AddComponent<battle::weapons::PistolToBoneSync>(),
         engine::GameObject::Create("PistolBone", bones->transform())->AddComponent<ui::PistolBoneView>());
    sync(syncs->AddComponent<battle::weapons::MeleeToBoneSync>(),
         engine::GameObject::Create("MeleeBone", bones->transform())->AddComponent<ui::MeleeBoneView>());
    engine::GameObject::Create("HealRoot", parent)->AddComponent<ui::HealRootView>()->PersonType = personType;
    sync(syncs->AddComponent<battle::consumables::HealToBoneSync>(),
         engine::GameObject::Create("HealBone", bones->transform())->AddComponent<ui::HealBoneView>());
    return views;
}

void BuildUnitRoot(engine::GameObject& root) {
    auto* view = root.AddComponent<battle::UnitRootView>();
    root.AddComponent<battle::DataContainer>();
    root.AddComponent<matchnet::SpeedProvider>();
    // A standing person's capsule, feet at the root: what the movement animator sets from the
    // "ColliderHeight" curve at 0.
    auto* controller = root.AddComponent<engine::CharacterController>();
    controller->set_center({0, 0.9f, 0});
    controller->set_height(1.8f);
    controller->set_radius(0.3f);

    // Which ground the unit walks on, for the local player's steps.
    root.AddComponent<ui::SurfaceDetector>();

    auto* body = engine::GameObject::Create("ThirdPerson", root.transform());
    AnimatedObject(*body);
    // The walking clip's step events reach the third-person footsteps here.
    body->AddComponent<battle::AnimatorEventSoundListener>();
    auto* third = body->AddComponent<battle::ThirdPersonView>();
    third->OnValidate();
    view->AddView(third);

    engine::Transform* parent = body->transform();
    engine::Rigidbody* previous = nullptr;
    // Each bone stands where that part of a standing body is (its height above the bone before it),
    // and its bullet catcher covers the part: what a shot at the body hits. The hips stay at the
    // animator's origin, where a body that stands up again puts them, so their catcher is raised over
    // the legs and hips; a hit within the head's critical radius is a head shot.
    struct Bone {
        const char* name;
        battle::BodyPartType type;
        float rise;
        engine::Vector3 catcherCenter, catcherSize;
        float criticalRadius;
    };
    const Bone bones[] = {
        {"Hips", battle::BodyPartType::None, 0.0f, {0, 0.625f, 0}, {0.45f, 1.05f, 0.3f}, 0.0f},
        {"Spine", battle::BodyPartType::Spine, 1.35f, {0, 0, 0}, {0.5f, 0.4f, 0.3f}, 0.0f},
        {"Head", battle::BodyPartType::Head, 0.3f, {0, 0.025f, 0}, {0.25f, 0.25f, 0.25f}, 0.2f},
    };
    for (const Bone& b : bones) {
        auto* bone = engine::GameObject::Create(b.name, parent);
        bone->transform()->set_localPosition({0, b.rise, 0});
        auto* rigidbody = bone->AddComponent<engine::Rigidbody>();
        rigidbody->set_isKinematic(true);
        if (previous) bone->AddComponent<engine::CharacterJoint>()->set_connectedBody(previous);
        bone->AddComponent<engine::CapsuleCollider>()->set_enabled(false);
        auto* catcher = engine::GameObject::Create("BulletCatcher", bone->transform());
        auto* box = catcher->AddComponent<engine::BoxCollider>();
        box->set_isTrigger(true);
        box->set_center(b.catcherCenter);
        box->set_size(b.catcherSize);
        // The damage of a hit reads the critical point on the collider it hit.
        auto* critical = catcher->AddComponent<battle::weapons::CriticalPointView>();
        critical->Center = bone->transform();
        critical->Radius = b.criticalRadius;
        auto* boneView = bone->AddComponent<battle::RagdollBoneView>();
        boneView->BodyPartType = b.type;
        boneView->OnValidate();
        view->AddView(boneView);
        previous = rigidbody;
        parent = bone->transform();
    }
    // The weapon and its magazine in the hands: they fall loose when the unit dies. They are bones of
    // the body, not views of the root, so the root's bone list stays the body's.
    auto* hand = engine::GameObject::Create("Hand", body->transform());
    for (const auto& [name, type] : {std::pair{"Weapon", battle::BodyPartType::Weapon},
                                     std::pair{"Magazine", battle::BodyPartType::Magazine}}) {
        auto* item = engine::GameObject::Create(name, hand->transform());
        item->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        item->AddComponent<engine::BoxCollider>()->set_enabled(false);
        auto* itemView = item->AddComponent<battle::RagdollBoneView>();
        itemView->BodyPartType = type;
        itemView->OnValidate();
    }
    // Shown only while the body is a ragdoll.
    auto* marker = engine::GameObject::Create("RagdollOnly", body->transform());
    marker->AddComponent<battle::EnabledWithRagdoll>();
    marker->SetActive(false);
    BuildAimTargets(root, *body);
    view->AddView(BuildGrenadeTargets(root, *body, *hand));
    // The team shell over the body.
    Point<battle::hud::HighlighterHostView>("HighlighterHost", body->transform(), 0.9f);
    for (core::View* holder :
         BuildWeaponHolders(*body, hand->transform(), shared::protocol::PersonType::Third))
        view->AddView(holder);
    third->Validate();
    // Where the death camera hangs: behind and above the body; its death offset keeps this height.
    auto* nest = engine::GameObject::Create("TPSCameraNest", root.transform());
    nest->transform()->set_localPosition({0, 1.8f, -3.0f});
    nest->AddComponent<battle::cameras::TPSCameraNestCustomView>();
}

void BuildCameraHost(engine::GameObject& root) {
    auto* host = root.AddComponent<battle::CameraHostView>();
    // At the eyes of a standing body: the origin of the unit's view and of its detection rays.
    root.transform()->set_localPosition({0, 1.6f, 0});
    auto* arms = engine::GameObject::Create("FirstPerson", root.transform());
    AnimatedObject(*arms);
    auto* camera = engine::GameObject::Create("Camera", arms->transform());
    // The camera's animator is one of the unit's too: it takes the same parameters.
    AnimatedObject(*camera);
    auto* first = arms->AddComponent<battle::FirstPersonView>();
    first->OnValidate();
    BuildGrenadeHold(*arms, *engine::GameObject::Create("Hand", arms->transform()),
                     shared::protocol::PersonType::First);
    host->AddView(first);
    // The weapon in the hands tilts with the crouch node and is moved by the arms' IK pass.
    auto* crouch = engine::GameObject::Create("CrouchRotation", arms->transform());
    crouch->AddComponent<battle::weapons::CrouchRotationNodeView>();
    BuildWeaponHolders(*arms, crouch->transform(), shared::protocol::PersonType::First);
    arms->AddComponent<battle::AnimatorIKController>()->OnValidate();
    // The first-person shot follows the view point below the shake node, which the shots and blasts move.
    auto* shake = engine::GameObject::Create("CameraShake", root.transform());
    shake->AddComponent<battle::cameras::ShakeView>();
    engine::GameObject::Create("FollowedCamera", shake->transform())
        ->AddComponent<battle::weapons::FollowedTransform>();
}

// The team shell: a box over the body in the team's colour, with its lens flare.
void BuildHighlighter(engine::GameObject& root) {
    auto* shell = engine::GameObject::Create("Shell", root.transform());
    shell->AddComponent<engine::MeshFilter>();
    shell->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({meshes::Standard({1, 1, 1, 0.25f})});
    shell->AddComponent<battle::GeometryView>()->OnValidate();
    auto* flare = engine::GameObject::Create("Flare", root.transform());
    flare->AddComponent<engine::LensFlare>();
    flare->AddComponent<battle::hud::FlareView>()->OnValidate();
    root.AddComponent<battle::hud::HighlighterView>()->Validate();
}

}  // namespace

void RegisterUnitPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab(battle::UnitConstructionGameContextService::UnitRootPath, BuildUnitRoot);
    resources.RegisterPrefab(battle::UnitConstructionGameContextService::CameraHostPath, BuildCameraHost);
    resources.RegisterPrefab(std::string(battle::hud::HighlighterController::kHighlighterFolder) +
                                 battle::hud::HighlighterController::kHighlighterName,
                             BuildHighlighter);
    RegisterEquipmentModels(resources);
    // The shared skeleton units' body parts are bound to: its bones listed by name, its light-probe anchor
    // on the hips.
    resources.RegisterPrefab("Prefabs/Unit/Models/Armature", [](engine::GameObject& root) {
        const auto bones = BuildArmatureBones(*root.transform());
        if (!bones.empty()) bones.front()->gameObject()->AddComponent<battle::ProbeAnchorOverrideView>();
        auto* armature = root.AddComponent<battle::ArmatureView>();
        armature->OnValidate();
        armature->Validate();
    });
}

}  // namespace fox::content

/*
 * Builds two camera rigs under one prefab root. In the scene rig a single Animator ties the parts
 * together: its triggers move it between the shot states, and the state-driven camera watches the
 * same Animator and has one virtual camera assigned to each state. The shot table feeds both the
 * animator controller and that assignment, so the two stay in step. The cameras, listener and
 * effects are then linked into the rig's data components. The third-person rig is one object whose
 * camera and listener start disabled.
 */
#include "content/prefabs/CameraPrefabs.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/cameras/CameraContextService.h"
#include "battle/cameras/CameraRigs.h"
#include "battle/common/cameras/CameraViews.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraUpdater.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "rendering/graphics/BlurModule.h"
#include "rendering/graphics/FGGameEnvironmentPostProcessController.h"
#include "rendering/graphics/HaloRenderer.h"
#include "rendering/graphics/QMBloomModule.h"
#include "ui/background/UIBackgroundViews.h"
#include "ui/post-process/FGGamePostProcessController.h"

namespace fox::content {
namespace {

// Each shot of the scene rig, the trigger that leads to it and the child camera it shows.
struct Shot {
    // Names the animator state and also keys the state-driven camera's instruction, so it must be
    // unique in the table.
    const char* state;
    const char* trigger;
    int camera;  // index in the rig's child cameras: level, first person, scripted, free look
};
// Seven shots share four cameras. Going from EnemyFollow to Respawn, for example, changes the
// state but stays on camera 3, the free look.
constexpr Shot kShots[] = {{"Start", "ToStart", 0},           {"Steady", "ToSteady", 0},
                           {"Scripted", "ToScripted", 2},     {"EnemyFollow", "ToEnemyFollow", 3},
                           {"Transition", "ToTransition", 3}, {"Fps", "ToFps", 1},
                           {"Respawn", "ToRespawn", 3}};

// Every shot can follow every other on its trigger.
std::shared_ptr<engine::AnimatorController> MakeSceneCameraController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "SceneCamera";
    std::vector<engine::AnimatorState> states;
    for (const Shot& shot : kShots) {
        controller->parameters.push_back({shot.trigger, engine::AnimatorControllerParameterType::Trigger});
        states.emplace_back(shot.state);
    }
    // The state list is moved into the layer here, so the transitions below are built from the
    // table instead. "Start" has to match a state name in the table.
    engine::AnimatorControllerLayer layer{"Base Layer", 1, false, std::move(states), "Start", {}};
    // Both loops walk the same array by reference, so comparing addresses skips just the shot's
    // own entry; copying in either loop would let self-transitions in. Seven shots give 7 × 6 = 42
    // transitions.
    for (const Shot& from : kShots)
        for (const Shot& to : kShots)
            if (&from != &to)
                layer.transitions.push_back(
                    {from.state, to.state, {{engine::AnimatorConditionMode::If, to.trigger}}});
    controller->layers = {std::move(layer)};
    return controller;
}

// Creates a child object with a virtual camera and a view of type TView. The view is linked to its
// camera before returning, because callers go straight on to configure it through the view.
template <class TView>
TView* ChildCamera(engine::Transform* parent, const char* name, battle::cameras::SceneCameraMonoData& rig) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    auto* view = object->AddComponent<TView>();
    view->_VirtualCamera = engine::Ref<engine::VirtualCamera>(camera);
    // The position in this list is the number the shot table uses, so the order of calls to this
    // function matters.
    rig.ChildCameras.emplace_back(view);
    return view;
}

// The sun halo's card: a square far out along the halo's forward axis, facing back at the camera.
std::shared_ptr<const engine::Mesh> MakeHaloCard() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "HaloCard";
    // The card is 80 units wide at a distance of 900, so from the mesh's origin it spans about 5
    // degrees.
    mesh->vertices = {{-40, -40, 900}, {-40, 40, 900}, {40, 40, 900}, {40, -40, 900}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    return mesh;
}

void BuildSceneRig(engine::GameObject& object) {
    using namespace battle::cameras;
    auto* rig = object.AddComponent<SceneCameraMonoData>();
    // Built on first use and then shared by every scene rig, so a change made to the controller
    // through one rig shows in all of them.
    static const std::shared_ptr<engine::AnimatorController> controller = MakeSceneCameraController();
    auto* animator = object.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    rig->CameraAnimator = engine::Ref<engine::Animator>(animator);

    auto* main = engine::GameObject::Create("MainCamera", object.transform());
    // The scene's main camera, as the interface's markers look it up.
    main->set_tag(engine::Camera::kMainCameraTag);
    auto* camera = main->AddComponent<engine::Camera>();
    auto* listener = main->AddComponent<engine::AudioListener>();
    auto* brain = main->AddComponent<engine::VirtualCameraBrain>();
    main->AddComponent<engine::VirtualCameraUpdater>()->_Brain =
        engine::Ref<engine::VirtualCameraBrain>(brain);
    main->AddComponent<MainCamera>();
    auto* halo = main->AddComponent<rendering::HaloRenderer>();
    // Shared between rigs like the controller; the mesh is const because nobody may alter it for
    // one rig alone.
    static const std::shared_ptr<const engine::Mesh> haloCard = MakeHaloCard();
    halo->HaloMesh = haloCard;
    // The level's geometry hides the sun.
    halo->BlockingMask = engine::LayerMask::GetMask({core::gameplay::LayerUtils::BaseLayer, "Default"});
    rig->_Camera.emplace_back(camera);
    rig->_AudioListener = engine::Ref<engine::AudioListener>(listener);
    // The frame's image effects, in order: occlusion (where the level allows it), then bloom and the
    // colour grade; the interface's blurred backdrop comes from the latter.
    auto* environment = main->AddComponent<rendering::FGGameEnvironmentPostProcessController>();
    auto* post = main->AddComponent<ui::FGGamePostProcessController>();
    // Unlike the controller and the halo mesh, the effect modules are created afresh for each rig,
    // so their settings can differ from rig to rig.
    auto bloom = std::make_shared<rendering::QMBloomModule>();
    bloom->Intensity = 0.25f;
    post->QMBloom = bloom;
    auto blur = std::make_shared<rendering::BlurModule>();
    blur->Intensity = 0.5f;
    post->BlurModule = blur;
    main->AddComponent<ui::MenuUIBackgroundProvider>();

    // Parented to the main camera, so it follows that camera's position and rotation without code
    // of its own.
    auto* hands = engine::GameObject::Create("SecondCamera", main->transform());
    auto* second = hands->AddComponent<SecondCameraData>();
    auto* handsCamera = hands->AddComponent<engine::Camera>();
    // An empty mask selects no layers, so this camera draws no objects until a mask is set.
    handsCamera->set_cullingMask(0);
    second->_Camera.emplace_back(handsCamera);
    // These two controllers sit on the main camera's object; the second camera's data only refers
    // to them.
    second->_PostProcessControllers.emplace_back(post);
    second->_PostProcessControllers.emplace_back(environment);
    rig->SecondCameraData = engine::Ref<SecondCameraData>(second);

    auto* shots = engine::GameObject::Create("StateDrivenCamera", object.transform());
    auto* driven = shots->AddComponent<engine::StateDrivenCamera>();
    // The same Animator that the rig exposes as CameraAnimator, so firing a shot's trigger there
    // is what changes the active camera.
    driven->AnimatedTarget = engine::Ref<engine::Animator>(animator);
    rig->CameraManager = engine::Ref<engine::StateDrivenCamera>(driven);
    // The next four ChildCamera calls must stay in this order: level 0, first person 1, scripted
    // 2, free look 3. Swapping two would silently give shots the wrong camera.
    auto* level = ChildCamera<LevelCameraView>(shots->transform(), "LevelCamera", *rig);
    level->VirtualCamera()->AddTransposer();
    level->VirtualCamera()->AddComposer();
    ChildCamera<FpsCameraView>(shots->transform(), "FpsCamera", *rig)->VirtualCamera()->AimSameAsFollow =
        true;
    auto* scripted = ChildCamera<ScriptedCameraView>(shots->transform(), "ScriptedCamera", *rig);
    // With no offset the scripted camera sits exactly on the target it follows.
    scripted->VirtualCamera()->AddTransposer().FollowOffset = engine::Vector3::zero;
    scripted->VirtualCamera()->AddComposer();
    ChildCamera<FreeLookCameraView>(shots->transform(), "FreeLookCamera", *rig);
    // Runs after the four cameras exist, since it indexes ChildCameras. "Scripted" has camera 2,
    // for instance, and so gets the virtual camera on "ScriptedCamera".
    for (const Shot& shot : kShots)
        driven->Instructions.push_back(
            {shot.state,
             engine::Ref<engine::VirtualCamera>(rig->ChildCameras[static_cast<std::size_t>(shot.camera)]
                                                    ->GetComponent<engine::VirtualCamera>())});
}

void BuildTpsRig(engine::GameObject& object) {
    auto* rig = object.AddComponent<battle::cameras::TpsCameraMonoData>();
    auto* camera = object.AddComponent<engine::Camera>();
    auto* listener = object.AddComponent<engine::AudioListener>();
    // Both start disabled, so a newly built pair of rigs does not render or listen twice; the
    // scene rig's main camera and listener are left enabled.
    camera->set_enabled(false);
    listener->set_enabled(false);
    rig->_Camera.emplace_back(camera);
    rig->_AudioListener = engine::Ref<engine::AudioListener>(listener);
}

}  // namespace

void RegisterCameraPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab(
        battle::cameras::CameraContextService::CameraRigsPath, [](engine::GameObject& root) {
            // Each rig gets its own child object, so one can be moved or switched off without
            // touching the other.
            BuildSceneRig(*engine::GameObject::Create("SceneCameraRig", root.transform()));
            BuildTpsRig(*engine::GameObject::Create("TpsCameraRig", root.transform()));
        });
}

}  // namespace fox::content

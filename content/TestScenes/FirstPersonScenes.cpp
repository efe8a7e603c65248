/*
 * Assembles a first-person rig and a small room of props to look at, press and carry. The rig's
 * parts talk through shared data assets: the input handler, camera controller, walker and
 * interaction objects are given the same instances, so a part wired to a different one would be
 * cut off from the rest. Each object is created before the ones that need its pointer. The rig and
 * the room hold no references to each other; they are matched only by position, with the props at
 * eye height and within the interaction ray's length.
 */
#include "content/TestScenes/FirstPersonScenes.h"

#include <memory>
#include <string>

#include "content/prefabs/ModelMeshes.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rendering/camera-rig/CameraBreathing.h"
#include "rendering/camera-rig/CameraController.h"
#include "rendering/camera-rig/Hoverable.h"
#include "rendering/camera-rig/InputHandler.h"
#include "rendering/camera-rig/InteractableBase.h"
#include "rendering/camera-rig/InteractionController.h"
#include "rendering/camera-rig/InteractionData.h"
#include "rendering/camera-rig/InteractionPresenter.h"
#include "rendering/camera-rig/InteractionUI.h"
#include "rendering/camera-rig/Pickable.h"
#include "rendering/camera-rig/RigInputData.h"
#include "rendering/camera-rig/RigSettings.h"
#include "rendering/camera-rig/RigWalker.h"

namespace fox::content {

namespace {

namespace rig = rendering::camerarig;
using engine::GameObject;
using engine::Vector3;

// The shared channels of one rig, made once per scene build.
struct FirstPersonRigAssets {
    // Each build makes a fresh set, so two rigs would not share input. The struct only carries the
    // pointers and deletes nothing when it goes out of scope, so the components can keep them.
    rig::CameraInputData* camera = rig::CameraInputData::CreateInstance<rig::CameraInputData>();
    rig::MovementInputData* movement = rig::MovementInputData::CreateInstance<rig::MovementInputData>();
    rig::InteractionInputData* interaction =
        rig::InteractionInputData::CreateInstance<rig::InteractionInputData>();
    // Given to both the interaction controller and the presenter, as their common record; the
    // carried data below goes to the presenter alone.
    rig::InteractionData* looked = rig::InteractionData::CreateInstance<rig::InteractionData>();
    rig::PickableData* carried = rig::PickableData::CreateInstance<rig::PickableData>();
};

// From 0 at rest to 1 at full strafe either way.
engine::AnimationCurve RigSwayRollCurve() {
    // Keys are time, value, in tangent and out tangent. Slopes of -1 and 1 meeting at 0 make a
    // straight-sided V, so -0.5 and 0.5 both give 0.5: the curve carries the amount of roll and
    // not its direction.
    return engine::AnimationCurve({{-1, 1, -1, -1}, {0, 0, -1, 1}, {1, 1, 1, 1}});
}

// One step of the bob: out and back over a unit of phase, repeating.
engine::AnimationCurve RigBobCurve() {
    // The peaks are 1 at 0.25 and -1 at 0.75, and zero tangents flatten the curve at every key.
    // First and last values are equal, so the loop has no jump: phase 1.25 reads as 0.25 and gives
    // 1.
    engine::AnimationCurve curve(
        {{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, -1, 0, 0}, {1, 0, 0, 0}});
    curve.preWrapMode = curve.postWrapMode = engine::WrapMode::Loop;
    return curve;
}

rig::HeadBobData* RigWalkBob() {
    auto* bob = rig::HeadBobData::CreateInstance<rig::HeadBobData>();
    bob->xCurve = RigBobCurve();
    bob->yCurve = RigBobCurve();
    bob->xAmplitude = 0.02f;
    bob->yAmplitude = 0.03f;
    // The vertical frequency is twice the lateral one. Each frequency multiplier below is one
    // value for both axes, so scaling by it keeps that ratio.
    bob->xFrequency = 0.9f;
    bob->yFrequency = 1.8f;
    bob->runAmplitudeMultiplier = 1.5f;
    bob->runFrequencyMultiplier = 1.6f;
    bob->crouchAmplitudeMultiplier = 0.5f;
    bob->crouchFrequencyMultiplier = 0.7f;
    bob->moveBackwardsFrequencyMultiplier = 0.8f;
    bob->moveSideFrequencyMultiplier = 0.9f;
    return bob;
}

// Nests Player, Pitch, HeadBob, Breathing, Camera and HoldPoint, so that bob and breathing each
// have a transform of their own and neither overwrites the other. BuildFirstPersonRig finds the
// camera and the hold point by these names, so renaming or reordering a link means changing its
// path too.
GameObject* BuildRigPlayer(const FirstPersonRigAssets& assets) {
    auto* player = GameObject::Create("Player");
    auto* pitch = GameObject::Create("Pitch", player->transform());
    // The same height as the centres of the lever, crate and plaque, so a level gaze meets them.
    pitch->transform()->set_localPosition({0, 1.6f, 0});
    auto* bob = GameObject::Create("HeadBob", pitch->transform());
    auto* breathing = GameObject::Create("Breathing", bob->transform());
    auto* noise = rig::PerlinNoiseData::CreateInstance<rig::PerlinNoiseData>();
    noise->transformTarget = rig::TransformTarget::Rotation;
    noise->amplitude = 0.6f;
    noise->frequency = 0.35f;
    breathing->AddComponent<rig::CameraBreathing>()->data = noise;
    auto* eye = GameObject::Create("Camera", breathing->transform());
    eye->AddComponent<engine::Camera>()->set_fieldOfView(50);
    GameObject::Create("HoldPoint", eye->transform())->transform()->set_localPosition({0, 0, 1});

    // Sensitivity, smoothing and the pitch range keep their (0, 0): a scene that looks around
    // sets its own.
    auto* controller = player->AddComponent<rig::CameraController>();
    controller->camInputData = assets.camera;
    // Both curves run from 0 to 1 over a time of 0 to 1, with the duration set apart. At a quarter
    // of the way the linear zoom is at 0.25, while the eased run curve is only at about 0.16.
    controller->cameraZoom.zoomCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    controller->cameraZoom.zoomTransitionDuration = 0.25f;
    controller->cameraZoom.runCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    controller->cameraZoom.runTransitionDuration = 0.3f;
    controller->cameraZoom.runReturnTransitionDuration = 0.4f;
    controller->cameraSway.swayAmount = 4;
    controller->cameraSway.swaySpeed = 2;
    controller->cameraSway.returnSpeed = 5;
    controller->cameraSway.changeDirectionMultiplier = 2.5f;
    controller->cameraSway.swayCurve = RigSwayRollCurve();

    auto* walker = player->AddComponent<rig::RigWalker>();
    walker->movementInputData = assets.movement;
    walker->controller = controller;
    walker->headBob = RigWalkBob();
    // The walker gets the HeadBob node, not the camera, which leaves the nodes below it free for
    // breathing.
    walker->bobTransform = bob->transform();
    walker->walkSpeed = 2;
    walker->runSpeedMultiplier = 1.8f;
    return player;
}

// A box of `size` at `position` that shows when it is looked at.
GameObject* BuildRoomProp(const char* name, Vector3 position, Vector3 size, engine::Color tint,
                          const char* tooltip) {
    // The size goes into the collider and the mesh, and the transform's scale is left alone, so
    // offsets of children stay in plain units. Callers add the interactable part to the returned
    // object, since it differs from prop to prop.
    auto* prop = GameObject::Create(name);
    prop->transform()->set_position(position);
    prop->AddComponent<engine::BoxCollider>()->set_size(size);
    meshes::AddBox(prop->AddComponent<engine::MeshFilter>()->sharedMesh, {0, 0, 0}, size, tint);
    prop->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({meshes::Standard(tint)});
    auto* anchor = GameObject::Create("TooltipAnchor", prop->transform());
    // Measured from the box's centre, so the anchor floats half a height above the top: for the
    // 0.4 high lever the top is at 0.2 and the anchor at 0.4.
    anchor->transform()->set_localPosition({0, size.y, 0});
    auto* hover = prop->AddComponent<rig::Hoverable>();
    hover->tooltip = tooltip;
    hover->tooltipTransform = anchor->transform();
    return prop;
}

GameObject* BuildRigTooltipCanvas() {
    auto* canvas = GameObject::Create("TooltipCanvas");
    // In world space this size is in scene units, so the tooltip is 1 wide and 0.3 high.
    canvas->AddComponent<engine::RectTransform>()->set_sizeDelta({1, 0.3f});
    canvas->AddComponent<engine::Canvas>()->set_renderMode(engine::RenderMode::WorldSpace);
    auto* ui = canvas->AddComponent<rig::InteractionUI>();
    // Siblings draw in order of creation: the background first, then the progress image, then the
    // text on top.
    auto* background = GameObject::Create("Background", canvas->transform())->AddComponent<engine::Image>();
    auto* progress = GameObject::Create("HoldProgress", canvas->transform())->AddComponent<engine::Image>();
    // The fill amount has an effect only on a Filled image; starting at 0 shows no progress.
    progress->set_type(engine::Image::Type::Filled);
    progress->set_fillAmount(0);
    GameObject::Create("Tooltip", canvas->transform())->AddComponent<engine::Text>();
    ui->tooltipBG = background;
    ui->holdProgressIMG = progress;
    return canvas;
}

}  // namespace

void BuildFirstPersonRig() {
    const FirstPersonRigAssets assets;
    // The reader comes first so that every other part reads this frame's input.
    auto* input = GameObject::Create("InputHandler")->AddComponent<rig::InputHandler>();
    input->cameraInputData = assets.camera;
    input->movementInputData = assets.movement;
    input->interactionInputData = assets.interaction;
    GameObject* player = BuildRigPlayer(assets);

    auto* interaction = GameObject::Create("Interaction");
    auto* controller = interaction->AddComponent<rig::InteractionController>();
    controller->interactionInputData = assets.interaction;
    controller->interactionData = assets.looked;
    // The eye starts at x and z 0 and the nearest face of the lever is at 2.5 - 0.2 = 2.3, so a
    // reach of 3 covers it. Props moved further out need a longer ray.
    controller->rayDistance = 3;
    controller->raySphereRadius = 0.1f;
    auto* presenter = interaction->AddComponent<rig::InteractionPresenter>();
    presenter->interactionData = assets.looked;
    presenter->interactionInputData = assets.interaction;
    presenter->pickableData = assets.carried;
    presenter->controller = controller;
    // The path has to match the names given in BuildRigPlayer, because the result is used at once
    // to look up HoldPoint.
    engine::Transform* eye = player->transform()->Find("Pitch/HeadBob/Breathing/Camera");
    presenter->player = eye;
    presenter->holdPoint = eye->Find("HoldPoint");
    presenter->hoverMaterial = meshes::Standard(engine::Color(1, 0.85f, 0.3f, 1));
    presenter->interactionUI = BuildRigTooltipCanvas()->GetComponent<rig::InteractionUI>();
}

void BuildInteractionRoom() {
    auto* floor = GameObject::Create("Floor");
    // Half the 0.1 thickness below zero, which puts the floor's top at y 0.
    floor->transform()->set_position({0, -0.05f, 0});
    floor->AddComponent<engine::BoxCollider>()->set_size({12, 0.1f, 12});

    BuildRoomProp("Lever", {0, 1.6f, 2.5f}, {0.4f, 0.4f, 0.4f}, engine::Color::gray, "Hold E to pull")
        ->AddComponent<rig::InteractableBase>();
    auto* crate =
        BuildRoomProp("Crate", {2.5f, 1.6f, 0}, {0.5f, 0.5f, 0.5f}, engine::Color::yellow, "Press E to break")
            ->AddComponent<rig::DestroyInteractable>();
    // Matches the crate's tooltip, which asks for a press; the lever, whose tooltip asks for a
    // hold, keeps the setting it is constructed with.
    crate->holdInteract = false;
    BuildRoomProp("Plaque", {0, 1.6f, -2.5f}, {0.6f, 0.4f, 0.05f}, engine::Color::white, "")
        ->AddComponent<rig::InteractableBase>();

    auto* shelf = GameObject::Create("Shelf");
    // The shelf's top is at 1.35 + 0.05 = 1.40 and the ball's underside at 1.56 - 0.15 = 1.41, so
    // the body starts just clear of the shelf and settles on it instead of starting inside it.
    shelf->transform()->set_position({-2.5f, 1.35f, 0});
    shelf->AddComponent<engine::BoxCollider>()->set_size({0.8f, 0.1f, 0.8f});
    auto* ball = BuildRoomProp("Ball", {-2.5f, 1.56f, 0}, {0.3f, 0.3f, 0.3f}, engine::Color::red, "Carry");
    ball->AddComponent<engine::Rigidbody>();
    ball->AddComponent<rig::Pickable>();
    // Looked at like any interactable, but only carried: the press never fires it.
    auto* handle = ball->AddComponent<rig::InteractableBase>();
    handle->holdInteract = false;
    handle->isInteractable = false;
}

void BuildFirstPersonRoomScene(engine::Scene) {
    BuildFirstPersonRig();
    BuildInteractionRoom();
}

// Pairs the scene's name with its builder; the rig and the room are made when that builder is
// called.
void RegisterTestScenes(engine::SceneSystem& scenes) {
    scenes.Register(kFirstPersonRoomScene, BuildFirstPersonRoomScene);
}

}  // namespace fox::content

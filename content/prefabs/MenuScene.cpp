/*
 * Creates the menu scene's objects in code: trigger animators with their views, the points where
 * previews stand, the offer's stage, the colour grade and the camera rig. BuildMenuScene calls the
 * file-local builders in turn; they pass nothing to one another. Inside a builder order matters: a
 * component or parent node is created first, then handed on as a Ref or a transform. Names tie
 * parts together as well, above all in the camera rig, where one string serves as trigger, state
 * and camera name.
 */
#include "content/prefabs/MenuScene.h"

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/scene-settings/RegisteredSceneSettings.h"
#include "devtools/console/UserProfileViewer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/cameras/VirtualCameraUpdater.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/context/ArsenalBackgroundAnimatorView.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/scene/MenuCameraMonoData.h"
#include "menu/scene/MenuCameraRigView.h"
#include "menu/scene/MenuCameraRigViewController.h"
#include "menu/shop/OfferPanelParts.h"
#include "rendering/graphics/BlurModule.h"
#include "rendering/graphics/QMBloomModule.h"
#include "shared-logic/base/EnumNames.h"
#include "ui/background/UIBackgroundViews.h"
#include "ui/post-process/ColorCorrectionModule.h"
#include "ui/post-process/FGMenuPostProcessController.h"

namespace fox::content {

namespace {

// An animator whose controller knows these triggers; no clips, one idle state.
engine::Animator* TriggerAnimator(engine::GameObject& object, const char* name,
                                  std::initializer_list<const char*> triggers) {
    // A controller of its own for each call, so animators built here share no parameters.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    for (const char* trigger : triggers)
        controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    // The last braces are the layer's transitions: with none, a fired trigger leaves the animator
    // in Idle.
    controller->layers = {engine::AnimatorControllerLayer{"Base Layer", 1, false, {{"Idle"}}, "Idle", {}}};
    auto* animator = object.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    return animator;
}

// A turntable point at `position` with its rotation node and, below it, the host models are fitted to.
template <class TPoint>
TPoint* PreviewPoint(const char* name, engine::Vector3 position) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->set_position(position);
    return object->AddComponent<TPoint>();
}

// Returns the transform, not the object, so the result can be the next node's parent or a Ref's
// target.
engine::Transform* PreviewNode(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->transform();
}

void BuildPreviewPoints() {
    auto* weapon = PreviewPoint<menu::WeaponPreviewPoint>("WeaponPreviewPoint", {0, 1.2f, 1.5f});
    // RotationNode is set before the next line reads it back as the host's parent. Whatever is
    // fitted to Host turns with the node while the point stays still.
    weapon->RotationNode = engine::Ref<engine::Transform>(PreviewNode("RotationNode", weapon->transform()));
    weapon->Host = engine::Ref<engine::Transform>(PreviewNode("Host", weapon->RotationNode.get()));
    auto* offer = PreviewPoint<menu::OfferPreviewPoint>("OfferPreviewPoint", {-3, 1.2f, 1.5f});
    offer->RotationNode = engine::Ref<engine::Transform>(PreviewNode("RotationNode", offer->transform()));
    offer->WeaponHost = engine::Ref<engine::Transform>(PreviewNode("WeaponHost", offer->RotationNode.get()));
    // Weapons are fitted right under the node whose children are hidden between offers.
    offer->Host = offer->WeaponHost;
    // Hangs from the point and not from RotationNode, so turning that node moves a weapon but not
    // a unit.
    offer->UnitHost = engine::Ref<engine::Transform>(PreviewNode("UnitHost", offer->transform()));
    PreviewPoint<menu::UnitPreviewPoint>("UnitPreviewPoint", {0, 0, 0});
    PreviewPoint<menu::OfferStylePrefabPoint>("OfferStylePrefabPoint", {-3, 0, 2});
}

// The offer's stage behind its preview point: a floor and a backdrop the offer's theme recolours.
void BuildOfferBlackBox() {
    auto* box = engine::GameObject::Create("OfferBlackBox");
    // Same x as the offer's preview point and one unit further along z, 2.5 against 1.5.
    box->transform()->set_position({-3, 0, 2.5f});
    box->AddComponent<menu::OfferBlackBoxContainer>();
    // The same string names the object and fills its view's _Id.
    for (const char* id : {"Floor", "Backdrop"}) {
        auto* part = engine::GameObject::Create(id, box->transform());
        auto* renderer = part->AddComponent<engine::MeshRenderer>();
        // A material for each part: were one shared, recolouring the floor would recolour the
        // backdrop too.
        renderer->set_sharedMaterials({std::make_shared<engine::Material>()});
        auto* view = part->AddComponent<menu::RendererThemeView>();
        view->_Id = id;
        view->_renderer = engine::Ref<engine::Renderer>(renderer);
    }
}

// The menu camera's framings: a state, a trigger and a child camera of one name each, every framing
// reachable from every other; the rig blends half a second between them.
void BuildMenuCameraRig() {
    std::vector<std::string> framings;
    framings.reserve(std::size(shared::EnumNames<menu::CameraPositionType>::Values) + 2);
    // A new entry in the enum's name table gets its trigger, state, transitions and camera here
    // without further code.
    for (const auto& [name, type] : shared::EnumNames<menu::CameraPositionType>::Values)
        framings.emplace_back(name);
    framings.emplace_back(menu::MenuCameraRigViewController::kUpgradeCameraA);
    framings.emplace_back(menu::MenuCameraRigViewController::kUpgradeCameraB);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "MenuCameraRig";
    std::vector<engine::AnimatorState> states;
    for (const std::string& framing : framings) {
        controller->parameters.push_back({framing, engine::AnimatorControllerParameterType::Trigger});
        states.emplace_back(framing);
    }
    // The first framing is the default state, so the order of the name table decides where the rig
    // starts.
    engine::AnimatorControllerLayer layer{"Base Layer", 1, false, std::move(states), framings.front(), {}};
    // Each ordered pair gets a transition fired by the target's trigger: 4 framings would make 4 *
    // 3 = 12. A framing has none to itself, so triggering the current one does not restart it.
    for (const std::string& from : framings)
        for (const std::string& to : framings)
            if (from != to)
                layer.transitions.push_back({from, to, {{engine::AnimatorConditionMode::If, to}}});
    controller->layers = {std::move(layer)};

    auto* object = engine::GameObject::Create("MenuCameraRig");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    auto* main = engine::GameObject::Create("MenuCamera", object->transform());
    main->AddComponent<engine::Camera>();
    // Bloom and the colour grade on the menu's frames, and from them the interface's blurred backdrop.
    auto* post = main->AddComponent<ui::FGMenuPostProcessController>();
    auto bloom = std::make_shared<rendering::QMBloomModule>();
    bloom->Intensity = 0.25f;
    post->QMBloom = bloom;
    auto blur = std::make_shared<rendering::BlurModule>();
    blur->Intensity = 0.5f;
    post->BlurModule = blur;
    main->AddComponent<ui::MenuUIBackgroundProvider>();
    main->AddComponent<menu::MenuCameraMonoData>()->PostProcessController =
        engine::Ref<ui::FGMenuPostProcessController>(post);
    // The updater holds a Ref to the brain, so the brain is added first.
    auto* brain = main->AddComponent<engine::VirtualCameraBrain>();
    main->AddComponent<engine::VirtualCameraUpdater>()->_Brain =
        engine::Ref<engine::VirtualCameraBrain>(brain);
    auto* shots = engine::GameObject::Create("StateDrivenCamera", object->transform());
    auto* driven = shots->AddComponent<engine::StateDrivenCamera>();
    // The same animator MenuCameraRigView gets below: a trigger set there changes the state, and
    // the state selects the shot.
    driven->AnimatedTarget = engine::Ref<engine::Animator>(animator);
    driven->DefaultBlend = 0.5f;
    // The index places the camera: framing 0 stands at (0, 1, -4), framing 5 at (0, 1.25, -3).
    // Reordering the names therefore moves the cameras.
    for (std::size_t i = 0; i < framings.size(); ++i) {
        auto* shot = engine::GameObject::Create(framings[i], shots->transform());
        // Framings stand around the unit's point, the closer ones nearer and higher.
        shot->transform()->set_localPosition(
            {0.0f, 1.0f + 0.05f * static_cast<float>(i), -4.0f + 0.2f * static_cast<float>(i)});
        auto* camera = shot->AddComponent<engine::VirtualCamera>();
        // Must be the very string used for the AnimatorState above, or that state would have no
        // camera.
        driven->Instructions.push_back({framings[i], engine::Ref<engine::VirtualCamera>(camera)});
    }
    auto* view = object->AddComponent<menu::MenuCameraRigView>();
    view->_Animator = engine::Ref<engine::Animator>(animator);
    view->_CameraRig = engine::Ref<engine::StateDrivenCamera>(driven);
}

// The menu's grade and vignettes: plain in the menu, stronger round the shop's offer.
void BuildMenuLook() {
    auto* rendering = engine::GameObject::Create("Rendering");
    // Inactive while the settings are filled in, so whatever runs on activation finds the table
    // and vignettes complete.
    rendering->SetActive(false);
    auto* post = rendering->AddComponent<core::PostProcessingSettings>();
    post->LUT =
        ui::ColorCorrectionModule::GradeTable({0.02f, 0.02f, 0.03f, 1}, {1.0f, 0.99f, 1.02f, 1}, 1.05f);
    post->VignetteDatas = {{"Menu", 0.15f, 1.5f}, {"Offer", 0.4f, 2.0f}};
    post->VignetteSwitchSpeed = 5;
    rendering->SetActive(true);
}

}  // namespace

void BuildMenuScene(engine::Scene) {
    auto* upgrade = engine::GameObject::Create("UpgradeProcess");
    auto* view = upgrade->AddComponent<menu::UpgradeProcessView>();
    view->_Animator = engine::Ref<engine::Animator>(
        TriggerAnimator(*upgrade, "UpgradeProcess", {"In", "Out", "Done", "Error"}));
    auto* background = engine::GameObject::Create("ArsenalBackground");
    // Made before the view, whose _Animator points to the animator on the same object.
    auto* animator = TriggerAnimator(*background, "ArsenalBackground", {"Show", "Hide"});
    background->AddComponent<menu::ArsenalBackgroundAnimatorView>()->_Animator =
        engine::Ref<engine::Animator>(animator);
    BuildPreviewPoints();
    BuildOfferBlackBox();
    BuildMenuLook();
    BuildMenuCameraRig();
    engine::GameObject::Create("UserProfileViewer")->AddComponent<devtools::UserProfileViewer>();
}

}  // namespace fox::content

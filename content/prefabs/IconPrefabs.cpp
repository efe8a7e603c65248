#include "content/prefabs/IconPrefabs.h"

#include <string>

#include "content/prefabs/CharacterModels.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"
#include "rendering/icons/RenderIconPreviewDollView.h"

namespace fox::content {

namespace {

// How far the camera stands from the item and how wide it sees: a 1.1 m rifle fills a 2:1 view.
constexpr float kCameraDistance = 1.8f;
constexpr float kCameraFieldOfView = 20.0f;

rendering::RenderIconPreviewDollView* BuildDoll(engine::Transform& parent) {
    auto* object = engine::GameObject::Create("Doll", &parent);
    auto* doll = object->AddComponent<rendering::RenderIconPreviewDollView>();
    // The armature comes first, so that a search of the doll by bone name finds its bones before
    // those of parts bound to it.
    const auto bones =
        BuildArmatureBones(*engine::GameObject::Create("Armature", object->transform())->transform());
    doll->ItemHost = engine::GameObject::Create("ItemHost", object->transform())->transform();
    for (ui::BodyPartView* part : BuildDefaultBodyParts(*object->transform(), bones))
        doll->DefaultBodyPartViews.emplace_back(part);
    object->SetActive(false);
    return doll;
}

void BuildRenderSetup(engine::GameObject& root) {
    auto* setup = root.AddComponent<rendering::ItemPreviewRenderSetup>();
    auto* light = engine::GameObject::Create("KeyLight", root.transform())->AddComponent<engine::Light>();
    light->set_type(engine::LightType::Directional);
    light->set_intensity(0.85f);
    // From above, in front of the camera and a little from the muzzle's side.
    light->transform()->set_localRotation(engine::Quaternion::Euler(40, -120, 0));

    auto* position = engine::GameObject::Create("PositionNode", root.transform());
    auto* rotation = engine::GameObject::Create("RotationNode", position->transform());
    setup->PositionNode = position->transform();
    setup->RotationNode = rotation->transform();
    setup->ItemHost = engine::GameObject::Create("ItemHost", rotation->transform())->transform();
    setup->Doll = BuildDoll(*rotation->transform());

    auto* arm = engine::GameObject::Create("CameraArm", root.transform());
    arm->transform()->set_localRotation(engine::Quaternion::Euler(0, -90, 0));
    auto* cameraObject = engine::GameObject::Create("Camera", arm->transform());
    cameraObject->transform()->set_localPosition({0, 0, -kCameraDistance});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->set_fieldOfView(kCameraFieldOfView);
    camera->set_nearClipPlane(0.05f);
    camera->set_farClipPlane(kCameraDistance * 3);
    camera->set_backgroundColor(engine::Color(0, 0, 0, 0));
    setup->Camera = camera;
}

}  // namespace

void RegisterIconPrefabs(engine::ResourceStore& resources) {
    resources.RegisterPrefab(std::string(rendering::ItemPreviewRenderSetup::kResourcePath) +
                                 rendering::ItemPreviewRenderSetup::kResourceName,
                             BuildRenderSetup);
}

}  // namespace fox::content

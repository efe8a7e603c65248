#pragma once

#include <memory>
#include <string>

#include "cmake/TestPaths.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/render/MeshTestSupport.h"
#include "rendering/icons/ItemPreviewRenderSetup.h"

namespace fox::rendering::testing {

// The shipped content (the combine shader, the icon settings), and a small rig as the template lays
// it out: a key light, the position and rotation nodes with the item host, and the camera arm as
// the third child, its camera 3 units in front of a unit cube that is the item.
class IconPreviewTest : public core::testing::CoreEngineTest {
protected:
    IconPreviewTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }

    ItemPreviewRenderSetup* MakeRig() {
        auto* root = engine::GameObject::Create("Rig");
        root->SetActive(false);  // the view's fields first, then its Awake
        auto* light = engine::GameObject::Create("Light", root->transform())->AddComponent<engine::Light>();
        light->set_type(engine::LightType::Directional);
        light->transform()->set_rotation(engine::Quaternion::Euler(30, 20, 0));
        auto* position = engine::GameObject::Create("PositionNode", root->transform());
        auto* rotation = engine::GameObject::Create("RotationNode", position->transform());
        auto* host = engine::GameObject::Create("ItemHost", rotation->transform());
        auto* arm = engine::GameObject::Create("CameraArm", root->transform());
        auto* cameraObject = engine::GameObject::Create("Camera", arm->transform());
        cameraObject->transform()->set_localPosition({0, 0, -3});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->set_fieldOfView(40);
        camera->set_backgroundColor(engine::Color(0, 0, 0, 0));

        auto* item = engine::GameObject::Create("Cube", host->transform());
        item->AddComponent<engine::MeshFilter>()->sharedMesh = engine::testing::Cube();
        cube_ = item->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>();
        material->set_color(engine::Color(0.8f, 0.5f, 0.2f, 1));
        cube_->set_sharedMaterials({material});
        item->transform()->set_rotation(engine::Quaternion::Euler(20, 30, 0));

        auto* setup = root->AddComponent<ItemPreviewRenderSetup>();
        setup->Camera = camera;
        setup->ItemHost = host->transform();
        setup->PositionNode = position->transform();
        setup->RotationNode = rotation->transform();
        setup->Item = item;
        root->SetActive(true);
        return setup;
    }

    engine::MeshRenderer* cube_ = nullptr;
};

}  // namespace fox::rendering::testing

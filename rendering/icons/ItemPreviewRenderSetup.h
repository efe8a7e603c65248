#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "rendering/icons/RenderIconPreviewDollView.h"
#include "rendering/icons/TestRenderRecords.h"

namespace fox::rendering {

// The camera rig of icon rendering (template "Prefabs/UI/RenderSetup/ItemPreviewRenderSetup"): where
// the item is placed, the doll for body parts and a camera that renders only when asked.
class ItemPreviewRenderSetup : public core::View {
    FOX_CLASS(ItemPreviewRenderSetup, "ItemPreviewRenderSetup", core::View)
public:
    static constexpr const char* kResourcePath = "Prefabs/UI/RenderSetup/";
    static constexpr const char* kResourceName = "ItemPreviewRenderSetup";

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Transform> ItemHost;
    engine::Ref<engine::Transform> PositionNode;
    engine::Ref<engine::Transform> RotationNode;
    engine::Ref<RenderIconPreviewDollView> Doll;
    float BaseCameraFOV = 0;
    engine::Ref<engine::RenderTexture> DummyRT;
    engine::Vector2 BaseShift{0, 0};
    engine::Vector3 BaseCameraRotation{0, 0, 0};
    engine::Ref<engine::GameObject> Item;

    // The rig's third child, which carries the camera.
    engine::Transform* CameraArm() const;

    // Switches the camera off and keeps what it had at creation.
    void Awake() override;
    // Renders the camera once into the target, then gives it its own target back.
    void Render(engine::RenderTexture* target);
    void SetCameraFOV(float fov);
    // Adds the offset to the item's local position and sets its local rotation.
    void SetItemOffset(const ItemRenderOffset& offset);
    // The arm's local rotation becomes the Euler rotation (vertical, horizontal, 0).
    void SetCameraArmRotation(float horizontal, float vertical);
    // The item host back to no world rotation, the camera to its own field of view.
    void ResetSetup();

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::rendering

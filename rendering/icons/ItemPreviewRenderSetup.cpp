/*
 * Drives the icon camera and places the item in front of it. Awake has to come first, because it
 * records the target and field of view that Render and ResetSetup later put back. Between the two,
 * callers adjust the item, the arm and the field of view, then call Render for a single picture.
 */
#include "rendering/icons/ItemPreviewRenderSetup.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::rendering {

engine::Transform* ItemPreviewRenderSetup::CameraArm() const {
    // Found by index, so reordering the template's children would make SetCameraArmRotation turn
    // another node.
    return transform()->GetChild(2);
}

void ItemPreviewRenderSetup::Awake() {
    engine::Camera* camera = Camera.get();
    if (!camera) return;
    // A disabled camera draws nothing on its own but still answers an explicit Render call.
    camera->set_enabled(false);
    DummyRT = engine::Ref<engine::RenderTexture>(camera->targetTexture());
    BaseShift = camera->lensShift();
    BaseCameraFOV = camera->fieldOfView();
    BaseCameraRotation = camera->transform()->localRotation().eulerAngles();
}

void ItemPreviewRenderSetup::Render(engine::RenderTexture* target) {
    engine::Camera* camera = Camera.get();
    if (!camera) return;
    camera->set_targetTexture(target);
    camera->Render();
    // Without this the camera would go on pointing at a temporary target after its release to the
    // pool.
    camera->set_targetTexture(DummyRT.get());
}

void ItemPreviewRenderSetup::SetCameraFOV(float fov) {
    if (Camera) Camera->set_fieldOfView(fov);
}

void ItemPreviewRenderSetup::SetItemOffset(const ItemRenderOffset& offset) {
    engine::GameObject* item = Item.get();
    if (!item) return;
    engine::Transform* t = item->transform();
    // The position adds up while the rotation is replaced: two calls with an x offset of 1 move
    // the item by 2 but leave it rotated as after one.
    t->set_localPosition(t->localPosition() + offset.Offset);
    t->set_localRotation(engine::Quaternion::Euler(offset.RotationEuler));
}

void ItemPreviewRenderSetup::SetCameraArmRotation(float horizontal, float vertical) {
    if (engine::Transform* arm = CameraArm())
        arm->set_localRotation(engine::Quaternion::Euler(vertical, horizontal, 0));
}

void ItemPreviewRenderSetup::ResetSetup() {
    // Only the host's rotation and the field of view are reset; the item's offset and the arm's
    // rotation stay.
    if (ItemHost) ItemHost->set_rotation(engine::Quaternion::identity);
    SetCameraFOV(BaseCameraFOV);
}

void ItemPreviewRenderSetup::RemapReferences(const engine::ObjectRemap& remap) {
    // A new reference to an object inside the rig needs a line here, or a copied rig would keep
    // pointing into its source.
    remap(Camera);
    remap(ItemHost);
    remap(PositionNode);
    remap(RotationNode);
    remap(Doll);
    remap(Item);
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::ItemPreviewRenderSetup)

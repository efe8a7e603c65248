#include "engine/render/Camera.h"

#include "engine/render/SceneRasterizer.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

float Camera::aspect() const {
    if (aspect_set_) return aspect_;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    Matrix4x4 worldToLocal =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse() : Matrix4x4::identity;
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * worldToLocal;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographic_size_, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(field_of_view_, aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    ProjectionCache& c = projection_cache_;
    const Transform* t = transform();
    const Vector3 p = t ? t->position() : Vector3{};
    const Quaternion q = t ? t->rotation() : Quaternion::identity;
    const float a = aspect();
    // Exact comparisons: the engine's == on vectors and rotations is approximate.
    const bool samePose = c.position.x == p.x && c.position.y == p.y && c.position.z == p.z &&
                          c.rotation.x == q.x && c.rotation.y == q.y && c.rotation.z == q.z &&
                          c.rotation.w == q.w;
    if (!c.valid || !samePose || c.fov != field_of_view_ || c.aspect != a || c.near != near_ ||
        c.far != far_ || c.size != orthographic_size_ || c.orthographic != orthographic_) {
        c = {p,
             q,
             field_of_view_,
             a,
             near_,
             far_,
             orthographic_size_,
             orthographic_,
             true,
             worldToCameraMatrix(),
             projectionMatrix()};
    }
    const Vector3 view = c.view.MultiplyPoint3x4(position);
    const Vector3 ndc = c.projection.MultiplyPoint(view);
    return Vector3((ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z);
}

void Camera::Render() {
    ++render_count_;
    RenderTexture* target = target_.get();
    if (!target) return;  // headless there is no screen to draw on
    target->Clear(background_);
    RasterizeScene(*this, *target);
}

Camera* Camera::main() {
    for (Camera* c : Object::FindObjectsOfType<Camera>()) {
        if (c->enabled() && c->CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Camera)

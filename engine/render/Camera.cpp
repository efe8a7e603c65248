/*
 * Turns a camera's transform and lens settings into matrices, projects points with them, and
 * renders the scene through a chain of image effects. Enabled cameras are listed in the engine,
 * and that list is where main() looks. The projection cache is separate from rendering and serves
 * only WorldToViewportPoint.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SceneRasterizer.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

// An explicitly set aspect wins. Otherwise it is width over height, so 200 by 100 pixels gives 2,
// and a height of zero gives 1 instead of a division by zero.
float Camera::aspect() const {
    if (aspect_set_) return aspect_;
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// Scale is fixed at one so that the object's own scale cannot distort the view. The z flip makes
// the camera look down negative z: a point 5 units ahead gets view z -5.
Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    Matrix4x4 worldToLocal =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one).inverse() : Matrix4x4::identity;
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * worldToLocal;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        // The orthographic size is half the visible height: size 5 with aspect 2 spans -10 to 10
        // across and -5 to 5 up.
        const float h = orthographic_size_, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(field_of_view_, aspect(), near_, far_);
}

namespace {

// The matrices of the last projection and everything they were made from: a camera that has not
// moved projects many points a frame (the markers) without rebuilding them. Compared exactly (the
// engine's == on vectors and rotations is approximate), so a hit gives the very same matrices.
struct CameraProjectionCache {
    const Camera* camera = nullptr;
    Vector3 position;
    Quaternion rotation;
    float fov = 0, aspect = 0, nearPlane = 0, farPlane = 0, size = 0;
    bool orthographic = false;
    Matrix4x4 view;
    Matrix4x4 projection;

    // Any new input to the view or projection matrix must be compared here and stored by
    // WorldToViewportPoint, or stale matrices will be reused.
    bool Matches(const Camera& c, const Vector3& p, const Quaternion& q, float a) const {
        return camera == &c && position.x == p.x && position.y == p.y && position.z == p.z &&
               rotation.x == q.x && rotation.y == q.y && rotation.z == q.z && rotation.w == q.w &&
               fov == c.fieldOfView() && aspect == a && nearPlane == c.nearClipPlane() &&
               farPlane == c.farClipPlane() && size == c.orthographicSize() &&
               orthographic == c.orthographic();
    }
};

}  // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    // One entry per thread, shared by all cameras: projecting through two cameras in turn rebuilds
    // it each time.
    thread_local CameraProjectionCache cache;
    const Transform* t = transform();
    const Vector3 p = t ? t->position() : Vector3{};
    const Quaternion q = t ? t->rotation() : Quaternion::identity;
    const float a = aspect();
    if (!cache.Matches(*this, p, q, a))
        cache = {this,
                 p,
                 q,
                 field_of_view_,
                 a,
                 near_,
                 far_,
                 orthographic_size_,
                 orthographic_,
                 worldToCameraMatrix(),
                 projectionMatrix()};
    const Vector3 view = cache.view.MultiplyPoint3x4(position);
    const Vector3 ndc = cache.projection.MultiplyPoint(view);
    // Maps -1..1 to 0..1, so an ndc x of 0.5 becomes 0.75. The returned z is the distance ahead of
    // the camera, negative behind it.
    return Vector3((ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z);
}

// Keeps entries sorted by event. Inserting before the first later event leaves buffers of the same
// event in the order they were added; a null buffer or a repeated pair is ignored.
void CameraCommandBuffers::Add(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (!buffer) return;
    for (const Entry& e : entries_)
        if (e.first == event && e.second == buffer) return;
    auto at =
        std::find_if(entries_.begin(), entries_.end(), [event](const Entry& e) { return e.first > event; });
    entries_.insert(at, {event, std::move(buffer)});
}

// Drops only this pairing; the same buffer under another event stays.
void CameraCommandBuffers::Remove(CameraEvent event, const CommandBuffer* buffer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == event && e.second.get() == buffer; });
}

namespace {

template <class T>
std::vector<T*> EnabledCameraComponents(const Camera& camera) {
    std::vector<T*> found;
    GameObject* object = camera.gameObject();
    if (!object) return found;
    for (T* component : object->GetComponents<T>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        // A component that is not a Behaviour has no enabled flag and counts as enabled.
        if (!behaviour || behaviour->enabled()) found.push_back(component);
    }
    return found;
}

}  // namespace

void Camera::Render() {
    ++render_count_;
    // Listeners run before the target and effects are read, so their changes to either apply to
    // this render, and they run even without a target.
    for (ICameraPreRender* listener : EnabledCameraComponents<ICameraPreRender>(*this))
        listener->OnPreRender();
    RenderTexture* target = target_.get();
    if (!target) return;  // headless there is no screen to draw on
    const std::vector<IImageEffect*> effects = EnabledCameraComponents<IImageEffect>(*this);
    if (effects.empty()) {
        target->Clear(background_);
        RasterizeScene(*this, *target);
        return;
    }
    RenderTexture* source =
        RenderTexture::GetTemporary(target->width(), target->height(), target->depth(), target->format());
    source->Clear(background_);
    RasterizeScene(*this, *source);
    // With two effects, the scene is in temporary A, the first effect draws A into B, and the
    // second draws B into the target. Each source is released once read; the target only ever
    // becomes source after the last pass, so it is never released.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        RenderTexture* destination =
            i + 1 == effects.size()
                ? target
                : RenderTexture::GetTemporary(target->width(), target->height(), 0, target->format());
        effects[i]->OnRenderImage(source, destination);
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
}

namespace {

void LeaveEnabledCameras(Camera* camera) {
    if (Engine* engine = camera->engine()) std::erase(engine->enabledCameras(), camera);
}

}  // namespace

// The engine's list holds raw pointers, so a destroyed camera must leave it. Leaving again after
// OnDisable is harmless, as erase then finds nothing.
Camera::~Camera() {
    LeaveEnabledCameras(this);
}

void Camera::OnEnable() {
    if (Engine* engine = this->engine()) engine->enabledCameras().push_back(this);
}

void Camera::OnDisable() {
    LeaveEnabledCameras(this);
}

// The earliest enabled camera with the tag wins; disabling and enabling one again moves it to the
// back.
Camera* Camera::main() {
    Engine* engine = detail::EngineOf(nullptr);
    if (!engine) return nullptr;
    for (Camera* c : engine->enabledCameras()) {
        if (c->CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Camera)

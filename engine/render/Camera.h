#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace fox::engine {

// A camera as the engine's projection state: field of view, clip planes, aspect and target.
// Rendering fills the target with the background colour and draws the scene into it on the CPU
// (engine/render/SceneRasterizer.h); renders are counted. What code reads (matrices, frustum,
// pixel size) is exact.
class Camera final : public Behaviour {
    FOX_CLASS(Camera, "Engine.Camera", Behaviour)
public:
    // The pixel size without a target texture (the screen the device would have).
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical field of view in degrees.
    float fieldOfView() const { return field_of_view_; }
    void set_fieldOfView(float degrees) { field_of_view_ = degrees; }
    float nearClipPlane() const { return near_; }
    void set_nearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void set_farClipPlane(float v) { far_ = v; }
    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool v) { orthographic_ = v; }
    // Half the vertical size of the view in world units, for orthographic cameras.
    float orthographicSize() const { return orthographic_size_; }
    void set_orthographicSize(float v) { orthographic_size_ = v; }
    // Width over height: the pixel size's unless set; ResetAspect goes back to that.
    float aspect() const;
    void set_aspect(float v) { aspect_ = v, aspect_set_ = true; }
    void ResetAspect() { aspect_set_ = false; }
    // The layers the camera draws, one bit per layer; everything by default.
    int cullingMask() const { return culling_mask_; }
    void set_cullingMask(int mask) { culling_mask_ = mask; }
    // The physical lens's shift, as state: the projection does not use it.
    Vector2 lensShift() const { return lens_shift_; }
    void set_lensShift(Vector2 shift) { lens_shift_ = shift; }
    // As state: headless nothing is occlusion-culled.
    bool useOcclusionCulling() const { return occlusion_culling_; }
    void set_useOcclusionCulling(bool value) { occlusion_culling_ = value; }
    Color backgroundColor() const { return background_; }
    void set_backgroundColor(const Color& c) { background_ = c; }

    // DepthTextureMode flags; headless renders keep no depth picture, so this is state for effects.
    int depthTextureMode() const { return depth_texture_mode_; }
    void set_depthTextureMode(int mode) { depth_texture_mode_ = mode; }

    RenderTexture* targetTexture() const { return target_.get(); }
    void set_targetTexture(RenderTexture* target) { target_ = Ref<RenderTexture>(target); }
    int pixelWidth() const { return target_ ? target_->width() : kScreenWidth; }
    int pixelHeight() const { return target_ ? target_->height() : kScreenHeight; }

    // Camera space looks down -Z (the world's forward is flipped), as the engine's does.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // (0, 0) bottom left to (1, 1) top right of the view; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& position) const;

    // Buffers that draw at an event of each render; the same buffer at one event is attached once.
    void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
        command_buffers_.Add(event, std::move(buffer));
    }
    void RemoveCommandBuffer(CameraEvent event, const CommandBuffer* buffer) {
        command_buffers_.Remove(event, buffer);
    }
    // By event, in the order the render runs them.
    const std::vector<CameraCommandBuffers::Entry>& commandBuffers() const {
        return command_buffers_.entries();
    }

    // Renders once into the target, also while the camera is disabled; without a target (the
    // screen, which a headless run has not) only the count moves. The object's enabled
    // ICameraPreRender components are told first; its enabled IImageEffect components then work on
    // the drawn picture in order, the last into the target.
    void Render();
    int renderCount() const { return render_count_; }

    // The first enabled camera tagged "MainCamera" on an active object, or null; of several, the
    // one enabled first.
    static Camera* main();

    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;
    Camera& operator=(const Camera&) = delete;

    void OnEnable() override;
    void OnDisable() override;

private:
    float field_of_view_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographic_size_ = 5.0f;
    float aspect_ = 1.0f;
    bool aspect_set_ = false;
    int culling_mask_ = -1;
    int depth_texture_mode_ = DepthTextureNone;
    Vector2 lens_shift_{0, 0};
    Color background_{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
    bool occlusion_culling_ = true;
    Ref<RenderTexture> target_;
    CameraCommandBuffers command_buffers_;
    int render_count_ = 0;
};

}  // namespace fox::engine

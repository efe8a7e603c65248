#pragma once

namespace fox::engine {
class Camera;
class Renderer;
}  // namespace fox::engine

namespace fox::core {

struct RenderUtils {
    // True when the renderer's world box is inside the camera's view or crosses it.
    static bool IsRendererInCameraFrustum(const engine::Renderer* renderer, const engine::Camera* camera);
};

}  // namespace fox::core

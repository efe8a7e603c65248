#include "core/helpers/RenderUtils.h"

#include <array>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Renderer.h"

namespace fox::core {

namespace {
// Shared by every call (main thread only), so the test allocates nothing.
std::array<engine::Plane, 6> _Planes;
}  // namespace

bool RenderUtils::IsRendererInCameraFrustum(const engine::Renderer* renderer, const engine::Camera* camera) {
    if (!renderer || !camera) return false;
    engine::GeometryUtility::CalculateFrustumPlanes(*camera, _Planes);
    return engine::GeometryUtility::TestPlanesAABB(_Planes, renderer->bounds());
}

}  // namespace fox::core

/*
 * Flips clip-space y for renders into a texture by scaling on the left, which negates the
 * projection's second row.
 */
#include "engine/render/CameraEffects.h"

#include "engine/math/Vector3.h"

namespace fox::engine {

Matrix4x4 GL::GetGPUProjectionMatrix(const Matrix4x4& projection, bool renderIntoTexture) {
    return renderIntoTexture ? Matrix4x4::Scale(Vector3(1, -1, 1)) * projection : projection;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::IImageEffect)
FOX_TYPE(fox::engine::ICameraPreRender)

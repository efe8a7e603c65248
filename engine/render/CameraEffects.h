#pragma once

#include "engine/math/Matrix4x4.h"
#include "runtime/Object.h"

namespace fox::engine {

class RenderTexture;

// A component on a camera's object that works on the camera's finished picture: after the scene is
// drawn, each enabled one (in component order) gets the picture so far and a target to fill; the
// last fills the camera's own target.
class IImageEffect {
    FOX_INTERFACE(IImageEffect, "Engine.IImageEffect")
public:
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

// A component on a camera's object told before each render of that camera, while enabled.
class ICameraPreRender {
    FOX_INTERFACE(ICameraPreRender, "Engine.ICameraPreRender")
public:
    virtual void OnPreRender() = 0;
};

// Which extra buffers a camera's render is asked to keep for its effects, as flags.
enum DepthTextureMode {
    DepthTextureNone = 0,
    DepthTextureDepth = 1,
    DepthTextureDepthNormals = 2,
    DepthTextureMotionVectors = 4
};

class GL {
public:
    // The projection as the graphics device takes it. The device's clip space is the engine's, so
    // only a render into a texture differs: its rows run top down, so y is flipped.
    static Matrix4x4 GetGPUProjectionMatrix(const Matrix4x4& projection, bool renderIntoTexture);
};

}  // namespace fox::engine

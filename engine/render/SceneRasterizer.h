#pragma once

namespace fox::engine {

class Camera;
class RenderTexture;

// A camera's picture of its engine's scene on the CPU, into a target already cleared: every enabled
// MeshRenderer and SkinnedMeshRenderer of an active object on a layer of the camera's culling mask,
// back faces culled, depth-tested (less or equal) when the target has depth bits. A pixel is the
// material's "_Color" (white when unset) times its "_MainTex" at uv0 (bilinear, repeating; white
// when unset) times the vertex colour, lit by the ambient light (the first spherical-harmonics set
// of the renderer's property block for custom-provided probes, else a flat grey) plus the key light's
// diffuse term (the first enabled directional light, while pixel lights are allowed), opaque.
// Everything is float32 in a fixed order, so the same scene gives the same pixels every run.
void RasterizeScene(const Camera& camera, RenderTexture& target);

}  // namespace fox::engine

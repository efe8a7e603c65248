#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace fox::engine {

class Material;
class Object;
class RenderTexture;

// A shader's fragment step on the CPU: the colour at a texture coordinate (0..1, row 0 at the
// bottom) from the material's properties.
using ShaderPass = std::function<Color(const Material& material, Vector2 uv)>;
// One numbered pass of a shader over whole images on the CPU: fills `dest` from `source` (null when
// the blit has none) and the material's properties; the source is also the material's "_MainTex".
using ImagePass =
    std::function<void(const Material& material, const RenderTexture* source, RenderTexture& dest)>;

// Full-screen draws into render textures, headless: every destination pixel is computed at its
// centre on the CPU.
class Graphics {
public:
    // Draws `source` into `dest` through the material: the source becomes the material's "_MainTex"
    // and each pixel is the pass registered for the material's shader. Without a material or a pass
    // the source is copied to the destination's size: along an axis that shrinks each pixel is the
    // mean of the source texels it covers (a box filter), along one that grows the nearest texel; no
    // source leaves transparent black. Without a destination nothing is drawn.
    static void Blit(RenderTexture* source, RenderTexture* dest, Material* material = nullptr);
    // The same through one pass of the material's shader: the image pass registered for that index
    // (-1, every pass, runs pass 0's), else for -1 and 0 the per-pixel pass, else a plain copy.
    static void Blit(RenderTexture* source, RenderTexture* dest, Material* material, int pass);
    // Process-wide, by shader name and pass index; an empty pass removes that index's.
    static void SetImagePass(std::string_view shaderName, int pass, ImagePass run);
    static bool HasImagePass(std::string_view shaderName, int pass);
    // Process-wide, by shader name; an empty pass removes the name's.
    static void SetShaderPass(std::string_view shaderName, ShaderPass pass);
    static bool HasShaderPass(std::string_view shaderName);
    // A Texture2D or RenderTexture at a coordinate, nearest pixel, clamped to the edges;
    // (0, 0, 0, 0) for anything else or null.
    static Color Sample(const Object* texture, Vector2 uv);
};

}  // namespace fox::engine

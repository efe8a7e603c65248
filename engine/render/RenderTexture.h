#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace fox::engine {

// An off-screen colour target as a CPU image: 8-bit RGBA pixels, row 0 at the bottom. Cameras
// render into it; Texture2D::ReadPixels copies from the active one. Owned by its creator
// (std::shared_ptr); cameras and the active slot hold it weakly.
class RenderTexture final : public Object {
    FOX_CLASS(RenderTexture, "Engine.RenderTexture", Object)
public:
    // Largest side accepted; larger sizes are clamped so that a bad size cannot exhaust memory.
    static constexpr int kMaxSize = 16384;

    RenderTexture(int width, int height, int depth = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }

    void Clear(const Color& color);
    // Outside the image reads as (0, 0, 0, 0) and writes are ignored.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    const std::vector<Color32>& pixels() const { return pixels_; }

    // The target ReadPixels reads from; null when none (or when it was destroyed).
    static RenderTexture* active();
    static void set_active(RenderTexture* target);

private:
    int width_;
    int height_;
    int depth_;
    std::vector<Color32> pixels_;
};

}  // namespace fox::engine

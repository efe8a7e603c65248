#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace fox::engine {

// Colour formats of render targets, numbered as the engine numbers them. Headless every target
// keeps 8-bit RGBA pixels; the format is state that pools and descriptors match on.
enum class RenderTextureFormat { ARGB32 = 0, Default = 7, DefaultHDR = 9 };

// How a texture is sampled between texels; headless it is state.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// What a render target is made from: its size, colour format and depth-buffer bits.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    int depthBufferBits = 0;

    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int width_, int height_,
                            RenderTextureFormat format = RenderTextureFormat::Default, int depth = 0)
        : width(width_), height(height_), colorFormat(format), depthBufferBits(depth) {}
    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

// An off-screen colour target as a CPU image: 8-bit RGBA pixels, row 0 at the bottom. Cameras
// render into it (depth-tested when it has depth bits); Texture2D::ReadPixels copies from the
// active one. Owned by its creator (std::shared_ptr) or, for temporaries, by the pool; cameras and
// the active slot hold it weakly.
class RenderTexture final : public Object {
    FOX_CLASS(RenderTexture, "Engine.RenderTexture", Object)
public:
    // Largest side accepted; larger sizes are clamped so that a bad size cannot exhaust memory.
    static constexpr int kMaxSize = 16384;
    // Released temporaries kept for reuse; beyond it the oldest is freed.
    static constexpr int kMaxPooledTemporaries = 8;

    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor)
        : RenderTexture(descriptor.width, descriptor.height, descriptor.depthBufferBits,
                        descriptor.colorFormat) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    RenderTextureDescriptor descriptor() const { return {width_, height_, format_, depth_}; }

    void Clear(const Color& color);
    // Outside the image reads as (0, 0, 0, 0) and writes are ignored.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Row by row from the bottom, width() a row: for passes that fill the whole image.
    Color32* data() { return pixels_.data(); }
    FilterMode filterMode() const { return filter_mode_; }
    void set_filterMode(FilterMode mode) { filter_mode_ = mode; }

    // The target ReadPixels reads from; null when none (or when it was destroyed).
    static RenderTexture* active();
    static void set_active(RenderTexture* target);

    // A target of the description from the pool of this client of the process: a released one of
    // the same description again (pixels as they were left), else a new one. It stays the pool's;
    // give it back with ReleaseTemporary.
    static RenderTexture* GetTemporary(const RenderTextureDescriptor& descriptor);
    static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default) {
        return GetTemporary(RenderTextureDescriptor(width, height, format, depth));
    }
    // A target that is no temporary in use is refused with a console error.
    static void ReleaseTemporary(RenderTexture* target);
    // Temporaries taken and not yet released.
    static int temporariesInUse();

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    FilterMode filter_mode_ = FilterMode::Bilinear;
    std::vector<Color32> pixels_;
};

}  // namespace fox::engine

#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace fox::engine {

namespace {
Ref<RenderTexture>& ActiveSlot() {
    static Ref<RenderTexture> slot;  // main thread only, like the engine's
    return slot;
}
int ClampSize(int v) {
    return std::clamp(v, 0, RenderTexture::kMaxSize);
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(ClampSize(width)), height_(ClampSize(height)), depth_(depth) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32());
}

void RenderTexture::Clear(const Color& color) {
    std::fill(pixels_.begin(), pixels_.end(), Color32(color));
}

Color32 RenderTexture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void RenderTexture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

RenderTexture* RenderTexture::active() {
    return ActiveSlot().get();
}
void RenderTexture::set_active(RenderTexture* target) {
    ActiveSlot() = Ref<RenderTexture>(target);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::RenderTexture)

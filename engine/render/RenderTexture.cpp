/*
 * Implements a render target as a plain vector of pixels, plus a pool that hands such targets out
 * and takes them back. GetTemporary looks for a released entry of the same description and makes a
 * new one when none fits; ReleaseTemporary moves the entry to the end of the pool, so pool order
 * doubles as release order. The pool is separate for each client, while the active slot is one
 * static for the whole process.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "runtime/ClientLocal.h"

namespace fox::engine {

namespace {
Ref<RenderTexture>& ActiveSlot() {
    static Ref<RenderTexture> slot;  // main thread only, like the engine's
    return slot;
}
// A negative size becomes 0, which gives a target with no pixels instead of a huge allocation.
int ClampSize(int v) {
    return std::clamp(v, 0, RenderTexture::kMaxSize);
}

struct Temporary {
    std::shared_ptr<RenderTexture> target;
    bool inUse = false;
};
// In the order they were made or last released, so the first free one is the longest unused.
using TemporaryPool = std::vector<Temporary>;
rt::ClientLocal<TemporaryPool>& Pool() {
    static auto* pool = new rt::ClientLocal<TemporaryPool>();  // may be asked during static destruction
    return *pool;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(ClampSize(width)), height_(ClampSize(height)), depth_(depth), format_(format) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32());
}

void RenderTexture::Clear(const Color& color) {
    std::fill(pixels_.begin(), pixels_.end(), Color32(color));
}

Color32 RenderTexture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // At width 4, pixel (2, 1) is element 1 * 4 + 2 = 6.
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

RenderTexture* RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor) {
    TemporaryPool& pool = Pool().Get();
    // Pooled targets report their clamped size, so the request has to be clamped too: one for
    // 20000 pixels would otherwise never match the 16384 target made for it.
    const RenderTextureDescriptor wanted(ClampSize(descriptor.width), ClampSize(descriptor.height),
                                         descriptor.colorFormat, descriptor.depthBufferBits);
    for (Temporary& t : pool) {
        if (!t.inUse && t.target->descriptor() == wanted) {
            t.inUse = true;
            t.target->set_name("TempBuffer");
            return t.target.get();
        }
    }
    auto target = std::make_shared<RenderTexture>(wanted);
    target->set_name("TempBuffer");
    pool.push_back({target, true});
    return target.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* target) {
    if (!target) return;
    TemporaryPool& pool = Pool().Get();
    auto it = std::find_if(pool.begin(), pool.end(),
                           [&](const Temporary& t) { return t.target.get() == target && t.inUse; });
    if (it == pool.end()) {
        Debug::LogError("Attempting to release RenderTexture that was not gotten as a temp buffer");
        return;
    }
    // Taken out before the erase, so that the shared pointer keeps the target alive while its
    // entry moves to the back.
    Temporary released = std::move(*it);
    released.inUse = false;
    pool.erase(it);
    pool.push_back(std::move(released));
    const auto free = std::count_if(pool.begin(), pool.end(), [](const Temporary& t) { return !t.inUse; });
    // One release adds one free entry, so dropping one is enough: a ninth free target pushes out
    // the first free one in the pool, and raw pointers to that one are dead afterwards.
    if (free > kMaxPooledTemporaries) {
        pool.erase(std::find_if(pool.begin(), pool.end(), [](const Temporary& t) { return !t.inUse; }));
    }
}

int RenderTexture::temporariesInUse() {
    const TemporaryPool& pool = Pool().Get();
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](const Temporary& t) { return t.inUse; }));
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::RenderTexture)

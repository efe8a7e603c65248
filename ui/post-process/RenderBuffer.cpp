/*
 * Keeps one pooled render target matched to a scaled size, replacing it on a size change and
 * returning it on release.
 */
#include "ui/post-process/RenderBuffer.h"

#include "engine/render/Camera.h"

namespace fox::ui {

bool RenderBuffer::RefreshRT(int width, int height, engine::Camera* camera) {
    const float factor = Downsample();
    // The cast truncates: at factor 0.15, 1366 x 768 becomes 204 x 115.
    const int scaledWidth = static_cast<int>(factor * static_cast<float>(width));
    const int scaledHeight = static_cast<int>(factor * static_cast<float>(height));
    if (_RenderTexture && _RenderTexture->width() == scaledWidth && _RenderTexture->height() == scaledHeight)
        return false;
    engine::RenderTexture* next =
        engine::RenderTexture::GetTemporary(scaledWidth, scaledHeight, RequireDepth() ? 16 : 0, Format());
    next->set_filterMode(engine::FilterMode::Bilinear);
    next->set_name(Name);
    if (camera) camera->set_targetTexture(next);
    // Pointers fetched before this call are stale from here on, so callers read RenderTexture()
    // again after a refresh.
    if (_RenderTexture) engine::RenderTexture::ReleaseTemporary(_RenderTexture);
    _RenderTexture = next;
    return true;
}

void RenderBuffer::ReleaseRT() {
    if (!_RenderTexture) return;
    engine::RenderTexture::ReleaseTemporary(_RenderTexture);
    // Cleared so that a second call can't return the same target twice.
    _RenderTexture = nullptr;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::RenderBuffer)

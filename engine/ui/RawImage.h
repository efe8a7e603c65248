/*
 * Keeps the picture source and UV rectangle of an image, where the source is either a texture or a
 * render target.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace fox::engine {

// An interface image showing a whole texture (or a render target) through a UV rectangle.
class RawImage final : public Graphic {
    FOX_CLASS(RawImage, "Engine.UI.RawImage", Graphic)
public:
    Texture2D* texture() const { return texture_.get(); }
    // Each source setter drops the other source, so at most one is held. The reset is
    // unconditional: passing null here also lets go of the render target.
    void set_texture(Texture2D* t) {
        texture_ = Ref<Texture2D>(t);
        render_texture_.reset();
    }
    RenderTexture* renderTexture() const { return render_texture_.get(); }
    void set_renderTexture(RenderTexture* t) {
        render_texture_ = Ref<RenderTexture>(t);
        texture_.reset();
    }
    Rect uvRect() const { return uv_rect_; }
    void set_uvRect(Rect r) { uv_rect_ = r; }

private:
    Ref<Texture2D> texture_;
    Ref<RenderTexture> render_texture_;
    // The whole texture, in fractions of its size.
    Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace fox::engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace fox::engine {

// Shows a sprite in the world's x-y plane, its pivot at the object. Cameras do not draw it headless;
// its bounds are what tools measure.
class SpriteRenderer final : public Renderer {
    FOX_CLASS(SpriteRenderer, "Engine.SpriteRenderer", Renderer)
public:
    Sprite* sprite() const { return sprite_.get(); }
    void set_sprite(Sprite* sprite) { sprite_ = Ref<Sprite>(sprite); }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    // The sprite's rectangle (pixels over pixels per unit, flat in z) around the pivot, through the
    // transform; without a sprite a zero box at the object.
    Bounds bounds() const override;

private:
    Ref<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
};

}  // namespace fox::engine

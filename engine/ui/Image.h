/*
 * Keeps what an interface image shows and how it is filled, on top of the tint, material and mesh
 * of its base. The setters only store: none of them calls SetVerticesDirty, so a change here does
 * not queue a rebuild by itself. Rebuild is not overridden either, so the mesh starts as the
 * base's full quad whatever the type or fill.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace fox::engine {

// An interface image: a sprite (or an override sprite) with a tint and a fill.
class Image : public Graphic {
    FOX_CLASS(Image, "Engine.UI.Image", Graphic)
public:
    // The values are written out, so reordering the names leaves the numbers as they are.
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Sprite* sprite() const { return sprite_.get(); }
    void set_sprite(Sprite* s) { sprite_ = Ref<Sprite>(s); }
    // The sprite drawn: the override when set, else the sprite.
    Sprite* overrideSprite() const { return override_sprite_ ? override_sprite_.get() : sprite_.get(); }
    void set_overrideSprite(Sprite* s) { override_sprite_ = Ref<Sprite>(s); }

    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fill_method_; }
    void set_fillMethod(FillMethod m) { fill_method_ = m; }
    // Starts at 1; the setter turns 1.5 into 1 and -0.2 into 0.
    float fillAmount() const { return fill_amount_; }
    // Clamped to [0, 1], as the engine clamps it.
    void set_fillAmount(float v) { fill_amount_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    int fillOrigin() const { return fill_origin_; }
    // A plain number, not checked against the fill method.
    void set_fillOrigin(int v) { fill_origin_ = v; }
    bool fillClockwise() const { return fill_clockwise_; }
    void set_fillClockwise(bool v) { fill_clockwise_ = v; }
    bool preserveAspect() const { return preserve_aspect_; }
    void set_preserveAspect(bool v) { preserve_aspect_ = v; }
    float alphaHitTestMinimumThreshold() const { return alpha_hit_threshold_; }
    // Not clamped, unlike the fill amount.
    void set_alphaHitTestMinimumThreshold(float v) { alpha_hit_threshold_ = v; }

private:
    Ref<Sprite> sprite_;
    Ref<Sprite> override_sprite_;
    Type type_ = Type::Simple;
    FillMethod fill_method_ = FillMethod::Radial360;
    float fill_amount_ = 1.0f;
    int fill_origin_ = 0;
    bool fill_clockwise_ = true;
    bool preserve_aspect_ = false;
    float alpha_hit_threshold_ = 0.0f;
};

}  // namespace fox::engine

#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace fox::engine {

// A named rectangle of a texture that images show (in pixels; `pivot` a fraction of it). In the
// world it is `pixelsPerUnit` pixels to a unit. Owned by its creator.
class Sprite final : public Object {
    FOX_CLASS(Sprite, "Engine.Sprite", Object)
public:
    Sprite() = default;
    explicit Sprite(std::string name, Rect rect = {0, 0, 1, 1}, Vector2 pivot = {0.5f, 0.5f},
                    Texture2D* texture = nullptr, float pixelsPerUnit = 100.0f)
        : rect_(rect), pivot_(pivot), pixels_per_unit_(pixelsPerUnit), texture_(texture) {
        set_name(std::move(name));
    }

    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixels_per_unit_; }
    Texture2D* texture() const { return texture_.get(); }

private:
    Rect rect_{0, 0, 1, 1};
    Vector2 pivot_{0.5f, 0.5f};
    float pixels_per_unit_ = 100.0f;
    Ref<Texture2D> texture_;
};

}  // namespace fox::engine

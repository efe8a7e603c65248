#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace fox::engine {

// A named rectangle of a texture that images show. Owned by its creator.
class Sprite final : public Object {
    FOX_CLASS(Sprite, "Engine.Sprite", Object)
public:
    Sprite() = default;
    explicit Sprite(std::string name, Rect rect = {0, 0, 1, 1}, Vector2 pivot = {0.5f, 0.5f},
                    Texture2D* texture = nullptr)
        : rect_(rect), pivot_(pivot), texture_(texture) {
        set_name(std::move(name));
    }

    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    Texture2D* texture() const { return texture_.get(); }

private:
    Rect rect_{0, 0, 1, 1};
    Vector2 pivot_{0.5f, 0.5f};
    Ref<Texture2D> texture_;
};

}  // namespace fox::engine

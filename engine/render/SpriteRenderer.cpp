/*
 * Works out a sprite's flat local box from its pixel size, pixels per unit and pivot, and passes
 * it through WorldBoundsOf.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Transform.h"

namespace fox::engine {

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = sprite_.get();
    // The negated comparison also turns away NaN, which "<= 0" would let through.
    if (!s || !(s->pixelsPerUnit() > 0.0f)) return WorldBoundsOf(Bounds());
    const Vector2 size = s->rect().size();
    const float w = size.x / s->pixelsPerUnit(), h = size.y / s->pixelsPerUnit();
    const Vector2 pivot = s->pivot();
    // A 100 by 50 sprite at 100 pixels per unit with pivot (0, 0) is 1 by 0.5, centred at (0.5,
    // 0.25).
    return WorldBoundsOf(Bounds(Vector3((0.5f - pivot.x) * w, (0.5f - pivot.y) * h, 0), Vector3(w, h, 0)));
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::SpriteRenderer)

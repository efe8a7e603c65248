/*
 * Samples the colliders over a sprite with vertical rays and stores the edge heights in two
 * curves, then rebuilds an outline from those curves on request. Both curves run from 0 to 1
 * across the width, and both heights are measured up from the sprite's bottom.
 */
#include "scene-scripts/sprite-shapes/CurveSpriteShapeGenerator.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

void CurveSpriteShapeGenerator::OnValidate() {
    if (!Generate) return;
    GenerateShapes();
}

void CurveSpriteShapeGenerator::GenerateShapes() {
    Generate = false;
    TopShape.ClearKeys();
    BottomShape.ClearKeys();
    const auto* sprite = GetComponentInChildren<engine::SpriteRenderer>();
    // A step of 1 / 0 would place every sample at infinity.
    if (!sprite || StepCount < 1) return;
    const engine::Bounds bounds = sprite->bounds();
    const float width = bounds.size().x, height = bounds.size().y;
    const engine::Vector3 min = bounds.min();
    // With a StepCount of 10 the step is 0.1, so sample 3 has the key 0.3 and lies three tenths of
    // the width from the left edge.
    const float a = 1.0f / static_cast<float>(StepCount);
    for (int i = 0; i <= StepCount; ++i) {
        const float t = a * static_cast<float>(i);
        const float x = min.x + width * a * static_cast<float>(i);
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast({x, min.y + height}, {0, -1}, height);
        // The fraction is measured down from the top, so it is inverted: a hit 1 unit below the
        // top of a sprite 4 high gives 0.25 and stores 0.75. A miss becomes an ordinary key, which
        // nothing later tells apart from a measured height.
        TopShape.AddKey(t, hit ? 1.0f - hit.fraction : EmptyValue);
    }
    for (int i = 0; i <= StepCount; ++i) {
        const float t = a * static_cast<float>(i);
        const float x = min.x + width * a * static_cast<float>(i);
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast({x, min.y}, {0, 1}, height);
        // This ray starts at the bottom, so its fraction already is the height.
        BottomShape.AddKey(t, hit ? hit.fraction : EmptyValue);
    }
}

std::vector<engine::Vector3> CurveSpriteShapeGenerator::OutlinePoints() const {
    std::vector<engine::Vector3> points;
    const auto* sprite = GetComponentInChildren<engine::SpriteRenderer>();
    if (!sprite) return points;
    const engine::Bounds bounds = sprite->bounds();
    const engine::Vector3 size = bounds.size();
    const engine::Transform* place = sprite->transform();
    const auto at = [&](const engine::AnimationCurve& curve, float t) {
        return place->TransformPoint(engine::Vector3(size.x * t, size.y * curve.Evaluate(t), 0) -
                                     bounds.extents);
    };
    // Two runs of 101 points each.
    points.reserve(202);
    for (int i = 0; i <= 100; ++i) points.push_back(at(TopShape, static_cast<float>(i) * 0.01f));
    // Runs backwards so that the last top point, at t = 1, is followed by the bottom point at the
    // same t, and the path does not jump across the sprite.
    for (int i = 100; i >= 0; --i) points.push_back(at(BottomShape, static_cast<float>(i) * 0.01f));
    return points;
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::CurveSpriteShapeGenerator)

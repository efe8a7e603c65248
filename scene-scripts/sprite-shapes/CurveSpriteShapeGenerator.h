#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// Authoring: measures the outline of the 2D colliders over the sprite below it as two curves across its
// width, the heights of the top and bottom edges as fractions of its height.
class CurveSpriteShapeGenerator final : public engine::MonoBehaviour {
    FOX_CLASS(CurveSpriteShapeGenerator, "CurveSpriteShapeGenerator", engine::MonoBehaviour)
public:
    bool Generate = false;
    // Intervals across the width: StepCount + 1 samples a curve.
    int StepCount = 10;
    // The value where a column finds no outline.
    float EmptyValue = 0.0f;
    engine::AnimationCurve TopShape;
    engine::AnimationCurve BottomShape;

    // The toggle measures once and goes off again.
    void OnValidate();
    // Empties both curves, then casts one ray a sample down from the sprite's top and one up from its
    // bottom, each the sprite's height long, against every 2D collider. Without a sprite renderer below,
    // or with a StepCount below 1, the curves stay empty.
    void GenerateShapes();
    // The outline shown while selected: 101 points along the top curve left to right, then 101 along
    // the bottom one back, in the world; red lines join neighbours (the ends are not joined). Empty
    // without a sprite renderer below.
    std::vector<engine::Vector3> OutlinePoints() const;
};

}  // namespace fox::scenescripts

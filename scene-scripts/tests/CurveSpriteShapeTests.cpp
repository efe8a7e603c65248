/*
 * Checks a generator that measures colliders in columns across a sprite and keeps the top and
 * bottom heights as two curves, both axes scaled to the sprite's size. The tests place box
 * colliders to stand for the sprite's outline, then fill the curves through OnValidate or
 * GenerateShapes. OutlinePoints turns the curves back into points in units around the sprite's
 * centre.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "scene-scripts/sprite-shapes/CurveSpriteShapeGenerator.h"

namespace fox::scenescripts {
namespace {

using engine::Vector2;
using engine::Vector3;

// A sprite 4 × 2 units with its lower left corner at the origin, under a generator.
class CurveSpriteShapeTest : public core::testing::CoreEngineTest {
protected:
    // Neither object is moved from the origin, so the world coordinates given to Solid are also
    // the sprite's own.
    CurveSpriteShapeTest() {
        engine::GameObject* root = engine::GameObject::Create("Shape");
        generator_ = root->AddComponent<CurveSpriteShapeGenerator>();
        engine::GameObject* sprite = engine::GameObject::Create("Sprite", root->transform());
        sprite->AddComponent<engine::SpriteRenderer>()->set_sprite(&sprite_);
    }
    // A box collider from (x0, y0) to (x1, y1).
    static void Solid(Vector2 lo, Vector2 hi) {
        auto* box = engine::GameObject::Create("Collider")->AddComponent<engine::BoxCollider2D>();
        // The box is placed by its middle and sized by its full extent: (0, 0.5) to (2.5, 1.5)
        // gives the centre (1.25, 1) and the size 2.5 × 1.
        box->transform()->set_position({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
        box->set_size({hi.x - lo.x, hi.y - lo.y});
    }
    static std::vector<float> Times(const engine::AnimationCurve& curve) {
        std::vector<float> out;
        for (const auto& key : curve.keys()) out.push_back(key.time);
        return out;
    }
    static std::vector<float> Values(const engine::AnimationCurve& curve) {
        std::vector<float> out;
        for (const auto& key : curve.keys()) out.push_back(key.value);
        return out;
    }

    // 400 × 200 pixels come out as 4 × 2 units, at 100 pixels a unit.
    engine::Sprite sprite_{"Shape", engine::Rect(0, 0, 400, 200), Vector2(0, 0)};
    CurveSpriteShapeGenerator* generator_ = nullptr;
};

TEST_F(CurveSpriteShapeTest, EachColumnMeasuresTheOutlineAndAnEmptyOneTakesTheEmptyValue) {
    // A body from x 0 to 2.5 between heights 0.5 and 1.5; the columns at x 3 and 4 find nothing.
    Solid({0, 0.5f}, {2.5f, 1.5f});
    // Four steps make five columns, at x 0, 1, 2, 3 and 4, which the curves keep as times 0 to 1.
    generator_->StepCount = 4;
    generator_->EmptyValue = -1.0f;
    // A leftover key at a time that no column has: it would turn up among the times below if
    // generating did not clear the curve first.
    generator_->TopShape.AddKey(0.3f, 9.0f);
    generator_->Generate = true;
    generator_->OnValidate();
    EXPECT_FALSE(generator_->Generate);

    EXPECT_EQ(Times(generator_->TopShape), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(Times(generator_->BottomShape), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    // Heights are divided by the sprite's height of 2: 1.5 becomes 0.75 and 0.5 becomes 0.25. The
    // empty value goes in as it is, undivided, in both curves.
    EXPECT_EQ(Values(generator_->TopShape), (std::vector<float>{0.75f, 0.75f, 0.75f, -1, -1}));
    EXPECT_EQ(Values(generator_->BottomShape), (std::vector<float>{0.25f, 0.25f, 0.25f, -1, -1}));

    // The outline runs along the top curve, then back along the bottom one, less the extents.
    const std::vector<Vector3> outline = generator_->OutlinePoints();
    // Each curve gives 101 points, so the bottom one starts at index 101.
    ASSERT_EQ(outline.size(), 202u);
    EXPECT_EQ(outline[0], Vector3(-2, 0.5f, 0));
    // The way back begins at time 1, where the bottom curve is -1: x is 1 × 4 - 2 = 2 and y is -1
    // × 2 - 1 = -3.
    EXPECT_EQ(outline[101], Vector3(2, -3, 0));
    EXPECT_EQ(outline[201], Vector3(-2, -0.5f, 0));
}

TEST_F(CurveSpriteShapeTest, NoStepsOrNoSpriteLeaveTheCurvesEmpty) {
    Solid({0, 0}, {4, 2});
    // The collider fills the sprite, so only the step count can explain an empty curve.
    generator_->StepCount = 0;
    generator_->GenerateShapes();
    EXPECT_EQ(generator_->TopShape.length(), 0);
    // This generator has no sprite beneath it, so there is no size to measure against.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<CurveSpriteShapeGenerator>();
    bare->GenerateShapes();
    EXPECT_EQ(bare->BottomShape.length(), 0);
    EXPECT_TRUE(bare->OutlinePoints().empty());
}

}  // namespace
}  // namespace fox::scenescripts

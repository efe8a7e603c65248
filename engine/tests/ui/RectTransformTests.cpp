/*
 * Checks how a child rectangle stretched over its parent gets its size, offsets and world corners
 * from the anchors.
 */
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"

namespace fox::engine::testing {
namespace {

class RectTransformTest : public EngineTest {};

TEST_F(RectTransformTest, StretchedAnchorsOffsetsAndCorners) {
    auto* parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
    parent->set_sizeDelta({200, 100});
    auto* child = GameObject::Create("Child", parent->transform())->AddComponent<RectTransform>();
    child->set_anchorMin({0, 0});
    child->set_anchorMax({1, 1});
    // With anchors on opposite corners the size delta is added to the parent's size: 200 - 20 =
    // 180 and 100 - 20 = 80.
    child->set_sizeDelta({-20, -20});
    EXPECT_EQ(child->rect().width, 180.0f);
    EXPECT_EQ(child->rect().height, 80.0f);

    child->set_offsetMin({10, 5});
    child->set_offsetMax({-30, -5});
    EXPECT_EQ(child->offsetMin(), Vector2(10, 5));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -5));
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -5 - 5 = -10.
    EXPECT_EQ(child->sizeDelta(), Vector2(-40, -10));

    std::array<Vector3, 4> corners;
    parent->transform()->set_position({100, 50, 0});
    child->GetWorldCorners(corners);
    // The parent spans (0, 0) to (200, 100) in the world; the offsets inset the child.
    EXPECT_EQ(corners[0], Vector3(10, 5, 0));
    EXPECT_EQ(corners[1], Vector3(10, 95, 0));
    EXPECT_EQ(corners[2], Vector3(170, 95, 0));
    EXPECT_EQ(corners[3], Vector3(170, 5, 0));

    child->set_anchoredPosition3D({1, 2, 3});
    EXPECT_EQ(child->anchoredPosition(), Vector2(1, 2));
    EXPECT_EQ(child->transform()->localPosition().z, 3.0f);
}

}  // namespace
}  // namespace fox::engine::testing

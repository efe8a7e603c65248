/*
 * Scrolls a wide content inside a narrower view by normalised position, by direct moves and by
 * pointer drags, and checks both where the content lands and which change events come out. The
 * content can travel 400 - 100 = 300 units, so a normalised position p puts its anchored x at
 * -300p; most numbers in the scroll tests come from that. Two further tests deal with materials:
 * the copying of their properties, and the default that graphics share.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace fox::engine::testing {
namespace {

// A 100 x 100 view centred on the origin over a 400 x 100 content whose left edge starts at the view's.
class ScrollRectTest : public EngineTest {
protected:
    ScrollRectTest() {
        view_ = GameObject::Create("Scroll");
        view_->AddComponent<RectTransform>()->set_sizeDelta({100, 100});
        auto* contentObject = GameObject::Create("Content", view_->transform());
        content_ = contentObject->AddComponent<RectTransform>();
        // Anchor and pivot both lie on the left edge, so the anchored x is directly the distance
        // between the content's left edge and the view's.
        content_->set_anchorMin({0, 0.5f});
        content_->set_anchorMax({0, 0.5f});
        content_->set_pivot({0, 0.5f});
        content_->set_sizeDelta({400, 100});
        content_->set_anchoredPosition({0, 0});
        scroll_ = view_->AddComponent<ScrollRect>();
        scroll_->set_content(content_);
        scroll_->set_vertical(false);
        // Added last, after the content is in place, so the setup leaves no events in the list.
        // Only x is kept, as vertical scrolling is off.
        scroll_->onValueChanged.Add([this](Vector2 v) { events_.push_back(v.x); });
    }

    GameObject* view_ = nullptr;
    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    std::vector<float> events_;
};

// A position change is reported once, whoever makes it: at once when it goes through the scroll
// rectangle, and by the next step when the content was moved directly.
TEST_F(ScrollRectTest, TheNormalisedPositionPlacesTheContentAndReportsEachMove) {
    EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0.0f);
    struct Case {
        float position;
        float anchoredX;
    };
    for (const Case c : {Case{1.0f, -300.0f}, Case{0.5f, -150.0f}, Case{0.25f, -75.0f}}) {
        scroll_->set_horizontalNormalizedPosition(c.position);
        EXPECT_FLOAT_EQ(content_->anchoredPosition().x, c.anchoredX) << c.position;
        EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), c.position);
    }
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_FLOAT_EQ(events_.back(), 0.25f);
    scroll_->set_horizontalNormalizedPosition(0.25f);
    EXPECT_EQ(events_.size(), 3u) << "no move, no event";

    // Someone else moving the content is reported at the end of the frame.
    content_->set_anchoredPosition({-30, 0});
    step().Step();
    ASSERT_EQ(events_.size(), 4u);
    EXPECT_FLOAT_EQ(events_.back(), 0.1f);
    step().Step();
    EXPECT_EQ(events_.size(), 4u);

    // A content no wider than the view cannot scroll.
    content_->set_sizeDelta({80, 100});
    content_->set_anchoredPosition({0, 0});
    EXPECT_EQ(scroll_->horizontalNormalizedPosition(), 0.0f);
}

// A clamped drag stops at both ends of the travel, at -300 and 0, while an unrestricted one
// follows the pointer the whole way. The y offset of the first case must have no effect.
TEST_F(ScrollRectTest, DragsMoveTheContentByThePointersTravelWithinItsMovementType) {
    struct Case {
        ScrollRect::MovementType type;
        float dx, dy;
        float anchoredX;
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, -120, 30, -120},  // the vertical axis is off
        {ScrollRect::MovementType::Clamped, -1000, 0, -300},  // stops at the right edge
        {ScrollRect::MovementType::Clamped, 500, 0, 0},       // and at the left
        {ScrollRect::MovementType::Unrestricted, -1000, 0, -1000},
    };
    for (const Case& c : cases) {
        // Each case starts from the left end again, otherwise the travel of one drag would add to
        // the next.
        content_->set_anchoredPosition({0, 0});
        scroll_->set_movementType(c.type);
        PointerEventData data;
        data.position = {10, 10};
        // Plays a whole gesture, from press to release, which is why dragging() must be false
        // straight afterwards.
        EventSystem::DragBy(view_, data, {c.dx, c.dy});
        EXPECT_FLOAT_EQ(content_->anchoredPosition().x, c.anchoredX) << c.dx;
        EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0.0f);
        EXPECT_FALSE(scroll_->dragging());
    }
    // The very first event belongs to the first case: 120 of 300 units is 0.4.
    EXPECT_FLOAT_EQ(events_.at(0), 0.4f);
}

// Needs no engine, so it is a plain TEST. A property that was not set reads as 0 and is reported
// as absent, and a copy carries the name, shader, colour and floats but shares none of its floats
// with the original.
TEST(MaterialProperties, FloatsAreKeptByIdAndCopiedWithTheMaterial) {
    Material original("UI/Grey");
    original.set_name("Icons");
    original.SetFloat("_Desaturation", 0.25f);
    original.set_color(Color::red);
    EXPECT_TRUE(original.HasProperty("_Desaturation"));
    EXPECT_FALSE(original.HasProperty("_Other"));
    EXPECT_EQ(original.GetFloat("_Other"), 0.0f);

    Material copy(original);
    // Written after the copy was made, so the original's unchanged 0.25 shows that the two keep
    // separate values.
    copy.SetFloat("_Desaturation", 1.0f);
    EXPECT_EQ(copy.name(), "Icons");
    EXPECT_EQ(copy.shaderName(), "UI/Grey");
    EXPECT_EQ(copy.color(), Color::red);
    EXPECT_EQ(copy.GetFloat("_Desaturation"), 1.0f);
    EXPECT_EQ(original.GetFloat("_Desaturation"), 0.25f);
}

// Both images must return the same material object, not two equal ones. Setting null does not
// leave a graphic without a material: it goes back to the shared default.
TEST_F(ScrollRectTest, GraphicsDrawWithTheSharedDefaultUntilGivenAMaterial) {
    auto* a = GameObject::Create("A")->AddComponent<Image>();
    auto* b = GameObject::Create("B")->AddComponent<Image>();
    ASSERT_NE(a->material(), nullptr);
    EXPECT_EQ(a->material(), b->material());
    auto own = std::make_shared<Material>();
    a->set_material(own);
    EXPECT_EQ(a->material(), own);
    a->set_material(nullptr);
    EXPECT_EQ(a->material(), Graphic::defaultGraphicMaterial());
}

}  // namespace
}  // namespace fox::engine::testing

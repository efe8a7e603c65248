/*
 * Tests small components that copy or correct something from another object: slot positions, a
 * mirrored scale, an image's colour and fill, a label's text and place, a target's position. The
 * common pattern is to build the objects, step one frame so the components start and update, and
 * then read the result from the transform, image or text. Several checks without a step in between
 * show which calls take effect at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Transform.h"
#include "ui/components/ColoredImage.h"
#include "ui/components/FilledImage.h"
#include "ui/components/ResetInverseScale.h"
#include "ui/layout/Anchor2d.h"
#include "ui/layout/SlotItemAligner.h"
#include "ui/layout/TextClone.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

using engine::Transform;
using engine::Vector3;

class SmallComponentsTest : public UiTest {
protected:
    // An aligner with `children` children and `slots` slot markers at x = 10, 20, ...
    SlotItemAligner* MakeAligner(int children, int slots) {
        auto* root = engine::GameObject::Create("Aligner");
        // Children are left at x = 0, so in the checks a 0 means "not moved".
        for (int i = 0; i < children; ++i) engine::GameObject::Create("Child", root->transform());
        auto* aligner = root->AddComponent<SlotItemAligner>();
        for (int i = 0; i < slots; ++i) {
            auto* slot = engine::GameObject::Create("Slot");
            // Slot i stands at 10 * (i + 1), which starts at 10 so that no slot shares the
            // children's starting place.
            slot->transform()->set_position({10.0f * static_cast<float>(i + 1), 0, 0});
            aligner->_slots.emplace_back(slot->transform());
        }
        return aligner;
    }
    static std::vector<float> ChildXs(const SlotItemAligner* aligner) {
        std::vector<float> xs;
        for (int i = 0; i < aligner->transform()->childCount(); ++i) {
            xs.push_back(aligner->transform()->GetChild(i)->position().x);
        }
        return xs;
    }
};

// The number moved is the smaller of the two counts: 3 children on 5 slots fill the first three,
// and 5 children on 3 slots leave the last two at 0.
TEST_F(SmallComponentsTest, AlignerMovesAsManyChildrenAsThereAreSlots) {
    auto* fewChildren = MakeAligner(3, 5);
    auto* fewSlots = MakeAligner(5, 3);
    step().Step();
    EXPECT_EQ(ChildXs(fewChildren), (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(ChildXs(fewSlots), (std::vector<float>{10, 20, 30, 0, 0}));

    auto* other = engine::GameObject::Create("Other");
    other->transform()->set_position({99, 0, 0});
    // The override applies at once, without a frame. It has one slot, so the first child goes to
    // 99 and the others keep 20 and 30.
    fewChildren->OverrideSlots({engine::Ref<Transform>(other->transform())});
    EXPECT_EQ(ChildXs(fewChildren), (std::vector<float>{99, 20, 30}));
    fewChildren->OverrideSlots({});
    EXPECT_EQ(ChildXs(fewChildren), (std::vector<float>{10, 20, 30})) << "an empty override falls back";
}

TEST_F(SmallComponentsTest, ResetInverseScaleCancelsAMirroringParent) {
    auto* parent = engine::GameObject::Create("Mirror");
    parent->transform()->set_localScale({-1, 1, 1});
    auto* child = engine::GameObject::Create("Child", parent->transform());
    child->transform()->set_localScale({2, 2, 2});
    child->AddComponent<ResetInverseScale>();
    step().Step();
    const Vector3 s = child->transform()->localScale();
    // Just the mirrored axis flips: x becomes 2 * -1 = -2, and under the parent's -1 that shows as
    // +2 again. The size of 2 is kept.
    EXPECT_EQ(s, Vector3(-2, 2, 2));
}

TEST_F(SmallComponentsTest, ImagesTakeColourAndFillOnlyOnceStarted) {
    auto* go = engine::GameObject::Create("Image");
    auto* image = go->AddComponent<engine::Image>();
    auto* colored = go->AddComponent<ColoredImage>();
    auto* filled = go->AddComponent<FilledImage>();
    // Set too early, the colour is dropped and not saved for later: the image is still white here,
    // and the call has to be repeated after the first frame.
    colored->SetColor(engine::Color::red);
    EXPECT_TRUE(SameColor(image->color(), engine::Color::white)) << "before its first frame it has no image";
    step().Step();
    // The calls go through the interfaces to check that callers who know just those reach the same
    // image.
    static_cast<IColoredElement*>(colored)->SetColor(engine::Color::red);
    static_cast<IFilledElement*>(filled)->SetFill(0.25f);
    EXPECT_TRUE(SameColor(image->color(), engine::Color::red));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}

TEST_F(SmallComponentsTest, TextCloneWithAnUnknownTagGoesToTheSceneRootAndFollowsTheLabel) {
    auto* holder = engine::GameObject::Create("Holder");
    auto* labelObject = engine::GameObject::Create("Label", holder->transform());
    auto* label = labelObject->AddComponent<engine::Text>();
    label->set_text("one");
    labelObject->transform()->set_position({5, 6, 0});
    auto* clone = labelObject->AddComponent<TextClone>();
    clone->_text = engine::Ref<engine::Text>(label);
    clone->_textCanvasCustomTag = "NoSuchCanvas";
    step().Step();
    // The warning already comes with the first frame, before Clone is called, and the missing
    // canvas does not stop the copy from being made.
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Can't find object with custom tag = NoSuchCanvas"));
    engine::GameObject* copy = clone->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // The copy must not carry a TextClone of its own, or it could be cloned in turn.
    EXPECT_EQ(copy->GetComponent<TextClone>(), nullptr);
    // The original label is switched off so the text is not drawn twice; it still serves as the
    // source of text and position.
    EXPECT_FALSE(label->enabled());

    labelObject->transform()->set_position({7, 8, 0});
    label->set_text("two");
    // Text and position reach the copy with the next frame, not at the moment they change.
    step().Step();
    EXPECT_EQ(copy->GetComponent<engine::Text>()->text(), "two");
    EXPECT_EQ(copy->transform()->position(), Vector3(7, 8, 0));
    // Disabling the component hides the copy at once, without a step.
    clone->set_enabled(false);
    EXPECT_FALSE(copy->activeSelf());

    // The anchor follows the original label object, which stands at (7, 8, 0) by now, and reaches
    // it within one frame.
    auto* follower = engine::GameObject::Create("Follower")->AddComponent<Anchor2d>();
    follower->_target = engine::Ref<Transform>(labelObject->transform());
    step().Step();
    EXPECT_EQ(follower->transform()->position(), Vector3(7, 8, 0));
}

}  // namespace
}  // namespace fox::ui::testing

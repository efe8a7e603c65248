/*
 * Checks the width and colour of a bar that shows a change against a stat line. The width is the x
 * scale of the bar's transform: a loss fills its size divided by the stat's value, and a gain
 * leaves it at zero. The sign of the change picks the colour through DeltaColorView, independently
 * of the width. Where a stat line is attached, its value is set first, so the delta's update reads
 * the current one.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/tests/UiTest.h"
#include "ui/views/PictureViews.h"
#include "ui/views/progress/DeltaProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::ui::testing {
namespace {

class DeltaProgressLineTest : public UiTest {};

TEST_F(DeltaProgressLineTest, ALossFillsItsShareOfTheStatLineAndAGainLeavesItEmpty) {
    auto* root = engine::GameObject::Create("Stat");
    auto* stat = engine::GameObject::Create("Line", root->transform())->AddComponent<SimpleProgressLine>();
    stat->_Image = engine::Ref<engine::Graphic>(stat->gameObject()->AddComponent<engine::Image>());
    auto* deltaObject = engine::GameObject::Create("Delta", root->transform());
    auto* delta = deltaObject->AddComponent<DeltaProgressLine>();
    auto* rect = deltaObject->AddComponent<engine::RectTransform>();
    auto* image = deltaObject->AddComponent<engine::Image>();
    delta->_Image = engine::Ref<engine::Graphic>(image);
    auto* colour = deltaObject->AddComponent<DeltaColorView>();
    colour->_PositiveColor = std::make_shared<PalleteColor>("C");
    // With no negative colour assigned a loss shows magenta, which the checks below use as its
    // mark.
    colour->_NegativeColor = nullptr;
    colour->_Graphic = engine::Ref<engine::Graphic>(image);
    delta->_DeltaColorView = engine::Ref<DeltaColorView>(colour);

    // Without a stat line the ratio is the delta itself.
    delta->set_Progress({-0.3f, 0.0f});
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 0.3f);
    EXPECT_EQ(image->color(), engine::Color::magenta) << "the negative colour";

    delta->_StatLine = engine::Ref<SimpleProgressLine>(stat);
    stat->set_Progress({0.5f, 0.0f});
    delta->set_Progress({-0.2f, 0.0f});
    // A loss of 0.2 from a stat of 0.5 fills 0.2 / 0.5 = 0.4 of the line.
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 0.4f);
    delta->set_Progress({0.2f, 0.0f});
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 0.0f);
    EXPECT_EQ(image->color(), engine::Color(1, 0, 0, 1)) << "the positive colour";
    EXPECT_FLOAT_EQ(delta->Progress().Value, 0.2f);

    // Against a stat of nothing the bar stays empty, coloured by the delta's sign alone.
    stat->set_Progress({0.0f, 0.0f});
    // A stat of 0 would make the ratio a division by zero, so the width is 0 for either sign.
    for (const auto& [value, colour] :
         {std::pair{-0.2f, engine::Color::magenta}, std::pair{0.2f, engine::Color(1, 0, 0, 1)}}) {
        delta->set_Progress({value, 0.0f});
        EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 0.0f) << value;
        EXPECT_EQ(image->color(), colour) << value;
    }
}

}  // namespace
}  // namespace fox::ui::testing

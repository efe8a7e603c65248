/*
 * Tests widgets that turn a value into something visible: a slider with a mapped range, a toggle
 * that can be inverted, and progress lines with an overlay for the full state. The two fixtures
 * build the widgets and keep pointers to the parts that tests read back. Slider and toggle tests
 * compare the inner control with the value reported to listeners, as the two use different scales
 * or signs. Progress tests step frames to catch fills and fades partway, so their run times depend
 * on the durations passed in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "ui/tests/UiTest.h"
#include "ui/views/controls/FGSliderView.h"
#include "ui/views/controls/FGToggleView.h"
#include "ui/views/progress/ProgressSingleLineView.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::ui::testing {
namespace {

using engine::Color;

class ValueWidgetsTest : public UiTest {
protected:
    // The first two arguments are the range callers see, the last two the range of the inner
    // slider. A second call redirects the fixture's pointers to the new slider, while reports from
    // both go into the same vector.
    FGSliderView* MakeSlider(float mapMin, float mapMax, float min, float max) {
        auto* go = engine::GameObject::Create("Slider");
        // Inactive until the references and ranges are set, because the view wakes with them.
        go->SetActive(false);
        slider = go->AddComponent<engine::Slider>();
        slider->set_minValue(min);
        slider->set_maxValue(max);
        counter = go->AddComponent<engine::Text>();
        plus = engine::GameObject::Create("Plus", go->transform())->AddComponent<engine::Button>();
        auto* view = go->AddComponent<FGSliderView>();
        view->_Slider = engine::Ref<engine::Slider>(slider);
        view->_Counter = engine::Ref<engine::Text>(counter);
        view->_PlusButton = engine::Ref<engine::Button>(plus);
        view->_MinMapValue = mapMin;
        view->_MaxMapValue = mapMax;
        view->OnSliderValueChange.Add([this](float v) { reported.push_back(v); });
        go->SetActive(true);
        return view;
    }

    engine::Slider* slider = nullptr;
    engine::Text* counter = nullptr;
    engine::Button* plus = nullptr;
    std::vector<float> reported;
};

TEST_F(ValueWidgetsTest, SliderMapsItsValueIntoTheSlidersRangeAndBack) {
    FGSliderView* view = MakeSlider(0, 5, 25, 300);
    // 2.5 is half of 0..5, so the slider stands at 25 + 0.5 * 275 = 162.5. The counter shows this
    // inner value, while listeners get the mapped 2.5.
    view->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 162.5f);
    EXPECT_EQ(counter->text(), "162.5");
    EXPECT_EQ(reported, std::vector<float>{2.5f});

    reported.clear();
    // A mapped range that does not start at 0 reveals a missing offset: (3 - 1) / 4 = 0.5 sets the
    // slider to 50, and 1 + 0.5 * 4 leads back to 3.
    FGSliderView* shifted = MakeSlider(1, 5, 0, 100);
    shifted->SetValue(3.0f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], 3.0f);
}

TEST_F(ValueWidgetsTest, PlusAtTheMaximumRaisesNothing) {
    FGSliderView* view = MakeSlider(0, 5, 0, 10);
    view->SetValue(5.0f);
    // SetValue reports as well, so its entry is dropped before the click is judged.
    reported.clear();
    engine::PointerEventData click;
    engine::EventSystem::PointerClick(plus->gameObject(), click);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_TRUE(reported.empty());

    view->SetValue(0.0f);
    reported.clear();
    // From the bottom, one click adds 1 to the inner slider, which is 1 / 10 of 0..5 and is
    // reported as 0.5.
    engine::EventSystem::PointerClick(plus->gameObject(), click);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(reported, std::vector<float>{0.5f});
}

TEST_F(ValueWidgetsTest, AnEmptyMappedRangeSetsTheStartWithAWarning) {
    FGSliderView* view = MakeSlider(2, 2, 10, 20);
    // Moved off the minimum first, so that 10 afterwards is the work of SetValue.
    slider->set_value(15);
    view->SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "empty mapped range"));
    // Mapping back over a range of width 0 would divide 0 by 0, so whatever was reported must
    // still be a number.
    for (float v : reported) EXPECT_FALSE(std::isnan(v));
}

class SoundToggleView : public FGToggleView {
    FOX_INLINE_CLASS(SoundToggleView, "Tests.SoundToggleView", FGToggleView)
public:
    std::string Id() const override { return "Sound"; }
};

TEST_F(ValueWidgetsTest, AnInvertedToggleReportsAndTakesTheOpposite) {
    auto* go = engine::GameObject::Create("Toggle");
    go->SetActive(false);
    auto* toggle = engine::GameObject::Create("Box", go->transform())->AddComponent<engine::Toggle>();
    auto* view = go->AddComponent<SoundToggleView>();
    view->_Inverted = true;
    go->SetActive(true);
    std::vector<bool> clicks;
    view->OnToggleClicked.Add([&](bool v) { clicks.push_back(v); });

    // The second argument decides whether listeners hear of the change. The caller's true becomes
    // off in the inner toggle because of the inversion.
    view->SetValue(true, false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(clicks.empty());
    engine::PointerEventData click;
    // The click turns the inner toggle on, and listeners receive the opposite, false.
    engine::EventSystem::PointerClick(toggle->gameObject(), click);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(clicks, std::vector<bool>{false});
    view->SetValue(true, true);
    EXPECT_EQ(clicks, (std::vector<bool>{false, true}));
    // Drops the listener, so the notifying call that follows adds nothing to the two entries.
    view->ClearSubs();
    view->SetValue(false, true);
    EXPECT_EQ(clicks.size(), 2u);
}

// Sets up a line whose fill is the x scale of its bar, with a separate overlay that is faded
// through a canvas group.
class ProgressTest : public UiTest {
protected:
    SimpleProgressLine* MakeLine() {
        auto* go = engine::GameObject::Create("Line");
        auto* bar = engine::GameObject::Create("Bar", go->transform());
        barRect = bar->AddComponent<engine::RectTransform>();
        bar->transform()->set_localScale({0, 1, 1});
        auto* image = bar->AddComponent<engine::Image>();
        auto* overlayObject = engine::GameObject::Create("Full", go->transform());
        // Held inactive so that the canvas group exists before the overlay view wakes.
        overlayObject->SetActive(false);
        overlayObject->AddComponent<engine::CanvasGroup>();
        overlay = overlayObject->AddComponent<FullLineView>();
        overlayObject->SetActive(true);  // awakes hidden
        auto* line = go->AddComponent<SimpleProgressLine>();
        line->_Image = engine::Ref<engine::Graphic>(image);
        line->OnValidate();
        return line;
    }
    float Fill() const { return barRect->transform()->localScale().x; }
    float OverlayAlpha() const { return overlay->CanvasGroup()->alpha(); }

    engine::RectTransform* barRect = nullptr;
    FullLineView* overlay = nullptr;
};

TEST_F(ProgressTest, AnEmptyLineKeepsASliverAndHidesTheOverlay) {
    SimpleProgressLine* line = MakeLine();
    line->set_Progress({1.0f, 0.0f});
    // Shown by hand, because a line filled at once does not bring the overlay up itself.
    overlay->SetActive(true, 0.0f);
    step().Step();
    ASSERT_EQ(OverlayAlpha(), 1.0f);
    // The stored value becomes the sliver immediately; the bar reaches it within the 0.2 second
    // fill, and the overlay is gone 0.6 seconds after the call.
    line->set_Progress({0.0f, 0.2f});
    EXPECT_FLOAT_EQ(line->Progress().Value, SimpleProgressLine::kEmptySliver);
    step().RunFor(0.3, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Fill(), SimpleProgressLine::kEmptySliver);
    step().RunFor(0.3, 1.0 / 60.0);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
}

TEST_F(ProgressTest, AFullFillFadesTheOverlayInAfterItEnds) {
    SimpleProgressLine* line = MakeLine();
    line->set_Progress({1.0f, 0.5f});
    // The fill takes 0.5 seconds: at 0.45 the overlay has not begun, at 0.55 it is on its way, and
    // at 0.8 it is fully visible.
    step().RunFor(0.45, 1.0 / 60.0);
    EXPECT_LT(Fill(), 1.0f);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
    step().RunFor(0.1, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_LT(OverlayAlpha(), 1.0f);
    step().RunFor(0.25, 1.0 / 60.0);
    EXPECT_EQ(OverlayAlpha(), 1.0f);
}

TEST_F(ProgressTest, AFullLineAtOnceLeavesTheOverlay) {
    SimpleProgressLine* line = MakeLine();
    line->set_Progress({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    step().RunFor(0.5, 1.0 / 60.0);
    EXPECT_EQ(OverlayAlpha(), 0.0f);
}

TEST_F(ProgressTest, TheControllerSetsAnUntimedFillAtOnceAndCompletesTheLastTimedOne) {
    MakeLine();
    ProgressLineController controller(barRect);
    int fulls = 0;
    // 1.5 is limited to a full bar of 1.
    controller.SetProgress(1.5f, 0.0f, [&] { ++fulls; });
    EXPECT_EQ(barRect->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(fulls, 0) << "an untimed fill calls nothing";

    std::vector<float> completedAt;
    // Records the bar's scale at the moment of completion, which shows whether the bar had reached
    // its end when the callback ran.
    controller.SetProgress(0.2f, 0.3f, [&] { completedAt.push_back(Fill()); });
    step().RunFor(0.1, 1.0 / 60.0);
    // Replaces the first fill after 0.1 of its 0.3 seconds. That fill is finished before the new
    // one starts, so its callback sees 0.2 and is not lost.
    controller.SetProgress(0.6f, 0.3f, [&] { completedAt.push_back(Fill()); });
    EXPECT_EQ(completedAt, std::vector<float>{0.2f}) << "the first fill jumps to its end and reports";
    step().RunFor(0.4, 1.0 / 60.0);
    EXPECT_EQ(completedAt.size(), 2u);
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
}

TEST_F(ProgressTest, SingleLineTakesTheColourOfItsWholeLevel) {
    auto* go = engine::GameObject::Create("Levels");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* line = go->AddComponent<ProgressSingleLineView>();
    line->_Image = engine::Ref<engine::Graphic>(image);
    line->_PalleteColors = {std::make_shared<PalleteColor>("X"), std::make_shared<PalleteColor>("C"),
                            std::make_shared<PalleteColor>("Y")};
    // The whole part of 1.5 is 1, which picks the second colour; the fill is limited to 1 and does
    // not show the remaining half.
    line->set_Progress({1.5f});
    EXPECT_TRUE(SameColor(image->color(), Color(1, 0, 0, 1)));
    step().RunFor(0.6, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(rect->transform()->localScale().x, 1.0f);
    // Level 7 lies beyond the three colours. The colour is set at once, so no frame is stepped
    // before the check.
    line->set_Progress({7.0f});
    EXPECT_TRUE(SameColor(image->color(), Color(0.4f, 0.5f, 0.6f, 1))) << "the last colour for higher levels";
}

}  // namespace
}  // namespace fox::ui::testing

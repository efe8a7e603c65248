/*
 * Tests the control point markers at two levels: the border handler alone with given heights, and
 * whole widgets spawned from the prefab, each following a provider in front of a test camera. The
 * fixture creates widget and provider in pairs, and Place steps frames and returns the resulting
 * screen positions. The widgets share a static left and right handler, so tests that create
 * several also check which widget runs them. Most checks come after many frames because positions
 * and fill approach their targets gradually.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/common/modes/ControlPointControllers.h"
#include "battle/hud/markers/ControlPointMarkerWidgets.h"
#include "content/tests/HudMarkerTestSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"

// The control points' screen markers: the spreading at the side edges, the border clamp, the top
// padding, the captured animation and the death panel's hiding.
namespace fox::content {
namespace {

using battle::hud::BorderDeclampHandler;
using battle::hud::ControlPointMarkerWidget;
using hudtest::HudCamera;

class ControlPointMarkerTest : public core::testing::CoreEngineTest {
protected:
    ControlPointMarkerTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterMarkerPrefabs(engine().resources());
    }
    // The handlers are reached through static functions, so widgets left alive would carry their
    // trackers into the next test.
    ~ControlPointMarkerTest() override {
        // The pair belongs to the scene: gone with its widgets.
        for (auto* widget : widgets_) engine::Object::DestroyImmediate(widget->gameObject());
    }
    // A point's widget following its provider at `point`, as the canvas hands it out.
    ControlPointMarkerWidget* Widget(engine::Vector3 point = {0, 0, 10}) {
        auto* widget = hudtest::SpawnPrefab<ControlPointMarkerWidget>(
            engine().resources(), "Prefabs/UI/Marker/ControlPointMarker", camera_.screen->transform());
        widget->SetupCamera(camera_.camera);
        auto* holder = engine::GameObject::Create("MarkerProvider for CP");
        // The holder's position is the marked point in the world. Moving this object later is how
        // a test moves the marker's target.
        holder->transform()->set_position(point);
        auto* provider = holder->AddComponent<battle::modes::ControlPointMarkerProvider>();
        provider->ControlledData = std::make_shared<battle::modes::ControlPointViewData>(1, "A");
        widget->AssignProvider(provider);
        widgets_.push_back(widget);
        providers_.push_back(holder);
        return widget;
    }
    // The index is the order of creation and fits both lists only while nothing is erased. The
    // last test drops a widget from its list and does not call this afterwards.
    void MoveTo(std::size_t widget, engine::Vector3 point) {
        providers_[widget]->transform()->set_position(point);
    }
    // Frames of every widget placing itself at its point each late frame; where they stand.
    std::vector<engine::Vector2> Place(int frames = 90) {
        // The default of 90 frames gives the smoothing time to settle. Positions are relative to
        // the screen's centre, with the side borders at 800 and the top at 450.
        step().StepFrames(frames);
        std::vector<engine::Vector2> at;
        for (auto* widget : widgets_) {
            const engine::Vector3 p = widget->transform()->localPosition();
            at.emplace_back(p.x, p.y);
        }
        return at;
    }

    HudCamera camera_;
    std::vector<ControlPointMarkerWidget*> widgets_;
    std::vector<engine::GameObject*> providers_;
};

TEST_F(ControlPointMarkerTest,
       TheBorderHandlerStacksOverlappingTrackersBottomUpAndLeavesOthersWhereTheyWant) {
    struct Tracker {
        float position, width, expected;
    };
    struct Case {
        const char* name;
        std::vector<Tracker> trackers;
    };
    // Each row gives the wanted height, the width and the expected height. In the chain of three,
    // 100 stays, 110 is pushed to 100 + 40 = 140, and 130 would then overlap that one and goes to
    // 180. In the two batches, 110 is registered last but still stacks on 100, while 200 lies
    // clear above 140 + 40 and stays.
    const Case cases[] = {
        {"away from the edge", {{100, 0, 100}, {200, 0, 200}, {300, 0, 300}}},
        {"two overlap, one away", {{100, 40, 100}, {110, 40, 140}, {300, 0, 300}}},
        {"a chain of three", {{100, 40, 100}, {110, 40, 140}, {130, 40, 180}}},
        {"two batches, sorted by height", {{100, 40, 100}, {200, 40, 200}, {110, 40, 140}}},
        {"equal heights keep their order", {{100, 40, 100}, {100, 40, 140}, {500, 40, 500}}},
        {"below the middle, alone or stacked", {{-100, 40, -100}, {-300, 40, -300}, {-290, 40, -260}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BorderDeclampHandler handler;
        // Trackers are addressed by their order of registration, so index i below means row i of
        // the case.
        for (std::size_t i = 0; i < c.trackers.size(); ++i) handler.Register(0, 0);
        // Every tracker states its wish anew in each frame before Process runs once over them all.
        // Repeating this lets the adjusted heights settle to within the tolerance.
        for (int frame = 0; frame < 120; ++frame) {
            step().Step();
            for (std::size_t i = 0; i < c.trackers.size(); ++i)
                handler.GetAdjustedPosition(static_cast<int>(i), c.trackers[i].position, c.trackers[i].width);
            handler.Process();
        }
        for (std::size_t i = 0; i < c.trackers.size(); ++i) {
            // Results are read by registration index, not by height, so stacking must not reorder
            // the list.
            EXPECT_NEAR(handler.Trackers()[i].AdjustedPosition(), c.trackers[i].expected, 0.01f) << i;
        }
    }
}

TEST_F(ControlPointMarkerTest, APointBehindTheCameraIsClampedToTheBorderWithItsArrowPointingOut) {
    auto* widget = Widget({0.5f, 0, -10});
    const auto at = Place();
    // Either side is accepted, but the marker must stand its outer radius inside the border.
    EXPECT_NEAR(std::fabs(at[0].x), 800 - widget->_OuterRadius, 0.01f);
    EXPECT_NEAR(std::fabs(widget->_Pivot->Rotation()), 90, 0.01f);
    // At 180 the arrow points down, so at 0 it points up, at -90 right and at 90 left. The sign
    // has to match the side the marker was clamped to.
    EXPECT_EQ(widget->_Pivot->Rotation(), at[0].x > 0 ? -90.0f : 90.0f);
    // In front and on screen: the arrow points down at the point.
    MoveTo(0, {0, 0, 10});
    // One frame is enough, because the arrow turns at once and is not smoothed.
    Place(1);
    EXPECT_EQ(widget->_Pivot->Rotation(), 180.0f);
}

TEST_F(ControlPointMarkerTest, MarkersAtOneEdgeAreStackedWithoutOverlapAndOneAloneKeepsItsHeight) {
    const engine::Vector3 right(30, -2, 10);  // beyond the right edge, below the horizon
    auto* alone = Widget(right);
    const float own = Place()[0].y;
    EXPECT_TRUE(alone->IAmBoss());
    EXPECT_LT(own, 0.0f);
    // With no neighbour to avoid, the adjusted height must equal the wanted one.
    EXPECT_NEAR(own, ControlPointMarkerWidget::Right()->Trackers()[0].DesiredPosition, 0.5f);

    // Only slightly higher than the first, so both want nearly the same place at the edge and have
    // to be spread.
    auto* second = Widget(right + engine::Vector3(0, 0.2f, 0));
    const auto both = Place();
    EXPECT_FALSE(second->IAmBoss());
    const float extent = alone->_InnerRadius * ControlPointMarkerWidget::kSpreadWidth;
    // The absolute difference leaves open which one ends on top. The half unit allows for
    // smoothing that has not quite finished.
    EXPECT_GE(std::fabs(both[1].y - both[0].y), extent - 0.5f);
    EXPECT_NEAR(both[0].x, both[1].x, 0.01f);
}

TEST_F(ControlPointMarkerTest, APointFarAboveTheScreenStaysTheTopPaddingAndOuterRadiusBelowTheTop) {
    auto* widget = Widget({0, 1000, 10});
    const auto at = Place();
    EXPECT_NEAR(at[0].y, 450 - widget->_TopPadding - widget->_OuterRadius, 0.01f);
}

TEST_F(ControlPointMarkerTest, TheCapturedAnimationPlaysOnceWhenFullAndAgainOnlyAfterTheOwnerSideChanges) {
    auto* widget = Widget();
    // A reference into the data the widget already follows, so the changes below reach it without
    // assigning the provider again.
    auto& point = *providers_[0]->GetComponent<battle::modes::ControlPointMarkerProvider>()->ControlledData;
    point.ControlPointsFillAmount = 1;
    point.AllyTeamId = 0;
    point.Descriptor = std::make_shared<matchnet::protocol::OwnedByTeamStateDescriptor>(0);
    Place(20);
    EXPECT_LT(widget->Fill(), 0.999f);  // the fill is smoothed towards full
    EXPECT_EQ(widget->CapturedAnimationsPlayed(), 0);
    Place(100);
    EXPECT_GT(widget->Fill(), 0.999f);
    EXPECT_EQ(widget->CapturedAnimationsPlayed(), 1);
    // The fill stays full for these frames, which shows that the animation is tied to reaching
    // full and not to being full.
    Place(30);
    EXPECT_EQ(widget->CapturedAnimationsPlayed(), 1);
    // The owner changes from the ally team 0 to team 1 while the fill is still full, so the
    // animation plays again without a new fill.
    point.Descriptor = std::make_shared<matchnet::protocol::CapturedByTeamStateDescriptor>(1);
    Place(5);
    EXPECT_EQ(widget->CapturedAnimationsPlayed(), 2);
    // The descriptor's type changes but the team stays 1. The count must hold, since only a change
    // of side allows a replay.
    point.Descriptor = std::make_shared<matchnet::protocol::OwnedByTeamStateDescriptor>(1);  // the same side
    Place(5);
    EXPECT_EQ(widget->CapturedAnimationsPlayed(), 2);
    EXPECT_EQ(widget->_CheckpointStatusWidget->_Text->text(), "A");
}

TEST_F(ControlPointMarkerTest, TheScreenMarkerHidesWhileThePushedUnitsHideFlagIsSet) {
    auto* holder = engine::GameObject::Create("MarkerProvider for CP 1");
    auto* provider = holder->AddComponent<battle::modes::ControlPointMarkerProvider>();
    provider->ControlledData = std::make_shared<battle::modes::ControlPointViewData>(1, "A");
    EXPECT_TRUE(provider->GetVisibility());  // no unit pushed: always shown
    auto group = std::make_shared<battle::HealthDataGroup>();
    group->UIScaleData = std::make_shared<matchnet::protocol::UIScaleData>();
    provider->ControlledData->PushData(group);
    EXPECT_TRUE(provider->GetVisibility());
    // The flag is set after the group was pushed. The provider must read it on each call, as a
    // value kept from the push would still say visible.
    group->UIScaleData->HideCPMarker = true;
    EXPECT_FALSE(provider->GetVisibility());
    EXPECT_EQ(provider->RequiredMarkerType(), rt::TypeOf<ControlPointMarkerWidget>());
}

TEST_F(ControlPointMarkerTest, AWidgetOutlivingThePairJoinsTheNextOne) {
    auto* first = Widget();
    auto* later = Widget();
    Place(2);
    ASSERT_TRUE(first->IAmBoss());
    engine::Object::DestroyImmediate(first->gameObject());
    // The widget is already destroyed, so it has to leave the list before Place or the destructor
    // uses it.
    widgets_.erase(widgets_.begin());
    // The pair goes with the widget that ran it, even though the second one is still alive.
    EXPECT_EQ(ControlPointMarkerWidget::Left(), nullptr);
    Place(2);
    EXPECT_TRUE(later->IAmBoss());
    ASSERT_NE(ControlPointMarkerWidget::Left(), nullptr);
    // The new pair starts empty and holds the survivor alone, without a tracker left from the
    // destroyed widget.
    EXPECT_EQ(ControlPointMarkerWidget::Left()->Trackers().size(), 1u);
}

}  // namespace
}  // namespace fox::content

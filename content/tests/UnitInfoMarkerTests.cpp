/*
 * Runs the marker controller against a real widget built by BuildUnitInfoView and reads the result
 * back as part opacities. A test sets flags on a HudUnit, Marker builds a widget and a controller
 * around that unit, Frames advances time, and ExpectAlphas compares what the widget then shows.
 * The controller reads the unit live, so flags may also change between calls to Frames. The
 * fixture remembers a single widget, the one from the latest Marker call, and its checks look only
 * at that one.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/hud/markers/UnitInfoMarker.h"
#include "content/tests/HudMarkerTestSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/battle/UnitInfoView.h"
#include "engine/log/CaptureLogSink.h"

// The over-head widget of a remote unit on the shipped widget: which parts show for which flags, how
// they fade, and how the widget scales with distance.
namespace fox::content {
namespace {

using battle::hud::UnitInfoMarkerViewController;
using hudtest::HudCamera;
using hudtest::HudUnit;

class UnitInfoMarkerTest : public core::testing::CoreEngineTest {
protected:
    UnitInfoMarkerTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }
    // Builds a new widget on each call and repoints widget_ to it, so a marker made earlier can
    // still be stepped but its opacities can no longer be read through Alphas. The unit must
    // outlive the returned marker, since tests go on changing it to drive the marker.
    std::unique_ptr<UnitInfoMarkerViewController> Marker(const HudUnit& unit) {
        auto* object = engine::GameObject::Create("UnitInfoView");
        BuildUnitInfoView(*object);
        widget_ = object->GetComponent<core::UnitInfoView>();
        // Copied to a local so that the lambda captures the camera pointer itself and not the
        // fixture.
        engine::Camera* camera = camera_.camera;
        return std::make_unique<UnitInfoMarkerViewController>(
            unit.Group(), unit.sight, [camera] { return camera; }, nullptr, widget_,
            camera_.screen->transform(), false);
    }
    // Frames of the service's walk: the frame step, then the late step.
    void Frames(UnitInfoMarkerViewController& marker, int frames = 12) {
        // The default of 12 frames has to be enough for a fade to settle within the 1e-4 tolerance
        // of ExpectAlphas. Tests pass 5 where they expect the opacities to stay as they are.
        for (int i = 0; i < frames; ++i) {
            step().Step();
            marker.Update();
            marker.LateUpdate();
        }
    }
    // The parts' alphas: arrow, avatar, health, name.
    std::array<float, 4> Alphas() const {
        // The order here must match the parameter order of Shown, because ExpectAlphas compares by
        // index and reports a mismatch only as a part number.
        return {widget_->GetView<ui::ArrowView>()->CanvasGroup->alpha(),
                widget_->GetView<ui::AvatarView>()->CanvasGroup->alpha(),
                widget_->GetView<ui::HealthView>()->CanvasGroupHolder->alpha(),
                widget_->GetView<ui::UnitNameView>()->CanvasGroupHolder->alpha()};
    }
    void ExpectAlphas(const std::array<float, 4>& expected) const {
        const auto alphas = Alphas();
        for (std::size_t i = 0; i < alphas.size(); ++i) {
            EXPECT_NEAR(alphas[i], expected[i], 1e-4f) << "part " << i;
        }
    }
    // Builds the expected array: Shown(true, false, false, false) gives {1, 0, 0, 0}, the arrow
    // alone.
    static std::array<float, 4> Shown(bool arrow, bool avatar, bool health, bool name, float alpha = 1) {
        return {arrow ? alpha : 0, avatar ? alpha : 0, health ? alpha : 0, name ? alpha : 0};
    }

    HudCamera camera_;
    // Null until Marker is called, so Alphas must not be used before that. Not owned by the
    // fixture.
    core::UnitInfoView* widget_ = nullptr;
};

// Four flags give 16 rows, 8 listed and 8 not. Each row gets its own unit and marker, so no
// opacity carries over from the row before.
TEST_F(UnitInfoMarkerTest, EachOfTheSixteenFlagCombinationsShowsItsPartsOrIsReportedAndFreezes) {
    struct Case {
        bool enemy, visible, hpBar, direct;
        // True when the controller is expected to know the combination; false expects exactly one
        // error in the log.
        bool listed;
        std::array<float, 4> parts;
    };
    const auto all = Shown(true, true, true, true), none = Shown(false, false, false, false);
    const Case cases[] = {
        {true, true, true, true, true, all},
        {true, true, false, true, true, Shown(true, false, false, false)},
        {true, false, false, false, true, none},
        {true, false, true, false, true, none},
        {true, true, true, false, true, none},
        {true, true, false, false, true, none},
        {false, true, false, true, true, all},
        {false, false, false, false, true, Shown(false, false, false, true)},
        // Not in the table: reported, every part keeps its opacity (0 from the start).
        {true, false, false, true, false, none},
        {true, false, true, true, false, none},
        {false, false, false, true, false, none},
        {false, false, true, false, false, none},
        {false, false, true, true, false, none},
        {false, true, false, false, false, none},
        {false, true, true, false, false, none},
        {false, true, true, true, false, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.enemy << c.visible << c.hpBar << c.direct);
        // The second argument marks an ally, hence the negation of enemy.
        HudUnit unit(20, !c.enemy, false, {0, 0, 10});
        unit.Sees(c.visible, c.direct);
        unit.scale->HPBarVisible = c.hpBar;
        auto marker = Marker(unit);
        // The log keeps growing over the rows, so only the difference counts. It is taken after
        // Marker, which leaves errors from construction out.
        const std::size_t errors = log().Count(engine::LogType::Error);
        Frames(*marker);
        ExpectAlphas(c.parts);
        EXPECT_EQ(log().Count(engine::LogType::Error) - errors, c.listed ? 0u : 1u);  // once, not per frame
    }
}

// Starts from fully shown parts, because a freeze at zero opacity would look the same as parts
// that are hidden.
TEST_F(UnitInfoMarkerTest, AMissingCombinationIsReportedAsJsonOncePerChangeAndKeepsTheOpacities) {
    HudUnit ally(20, true, false, {0, 0, 10});
    ally.Sees(true, true);
    auto marker = Marker(ally);
    Frames(*marker);
    ExpectAlphas(Shown(true, true, true, true));
    ally.scale->HPBarVisible = true;  // an ally as the aim's focus has no row
    Frames(*marker, 5);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "There is no state for marker with: {\"IsAutoAimTarget\":true,\"IsEnemy\":false,"
                       "\"IsVisible\":true,\"IsDirectVision\":true}"));
    ExpectAlphas(Shown(true, true, true, true));
    ally.Sees(false, false);  // another missing combination: reported again
    // Counted after the first report, so the 5 frames below must add exactly one error for the new
    // combination.
    const std::size_t errors = log().Count(engine::LogType::Error);
    Frames(*marker, 5);
    EXPECT_EQ(log().Count(engine::LogType::Error), errors + 1);
}

// Takes one enemy marker through a chain of states, so parts have to fade both in and out and each
// step starts from the opacities the last one left.
TEST_F(UnitInfoMarkerTest, SightFocusKillerAndDeathDecideWhatShows) {
    HudUnit enemy(20, false, false, {0, 0, 10});
    enemy.Sees(true, true);
    auto marker = Marker(enemy);
    Frames(*marker);
    ExpectAlphas(Shown(true, false, false, false));  // seen directly: the arrow
    enemy.scale->HPBarVisible = true;
    Frames(*marker);
    ExpectAlphas(Shown(true, true, true, true));  // the aim's focus: everything
    enemy.scale->HPBarVisible = false;
    Frames(*marker);
    ExpectAlphas(Shown(true, false, false, false));

    enemy.Sees(false, false);
    // By flags alone an unseen enemy without the health bar shows nothing, so the full widget
    // expected here can come only from IsKiller.
    enemy.scale->IsKiller = true;  // the killer shows in the cone, seen or not
    Frames(*marker);
    ExpectAlphas(Shown(true, true, true, true));
    enemy.scale->IsKiller = false;
    Frames(*marker);
    ExpectAlphas(Shown(false, false, false, false));

    // These flags would show every part for a living enemy, which leaves IsDead as the only reason
    // for the zeros.
    enemy.Sees(true, true);
    enemy.scale->HPBarVisible = true;
    enemy.death->IsDead = true;  // dead: fades out whatever the flags
    Frames(*marker);
    ExpectAlphas(Shown(false, false, false, false));

    HudUnit ally(30, true, false, {0, 0, 10});
    // From here on widget_ is the ally's, and the checks below no longer see the enemy's widget.
    auto allyMarker = Marker(ally);
    ally.Sees(true, true);
    Frames(*allyMarker);
    ExpectAlphas(Shown(true, true, true, true));
    ally.Sees(false, false);
    Frames(*allyMarker);
    ExpectAlphas(Shown(false, false, false, true));  // out of sight: only the name
}

TEST_F(UnitInfoMarkerTest, DistanceScalesAndFadesTheWidgetAndBehindTheCameraItFadesOut) {
    struct Case {
        float z, maxOpacity, scale, alpha;
    };
    // At 80 the cap of 0.3 lies below the 0.4 reached at 40, and the cap wins. Scale stops at both
    // ends: 5 gives the same 1 as 10, and 80 the same 0.5 as 40.
    const Case cases[] = {
        {10, 1, 1, 1},        // at the full-size distance
        {5, 0.7f, 1, 0.7f},   // nearer: opacity capped by MaxOpacity
        {40, 1, 0.5f, 0.4f},  // at the smallest size: MinUISize, MinOpacity
        {80, 0.3f, 0.5f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        HudUnit ally(20, true, false, {0, 0, c.z});
        ally.Sees(true, true);
        ally.scale->MaxOpacity = c.maxOpacity;
        auto marker = Marker(ally);
        Frames(*marker);
        EXPECT_NEAR(widget_->transform()->localScale().x, c.scale, 1e-4f);
        // Index 3 is the name, one of the parts a directly seen ally shows, so its opacity carries
        // the distance fade.
        EXPECT_NEAR(Alphas()[3], c.alpha, 1e-4f);
    }
    // An enemy in focus and in direct sight would show everything in front of the camera, so only
    // the negative z can hide it.
    HudUnit behind(30, false, false, {0, 0, -10});
    behind.Sees(true, true);
    behind.scale->HPBarVisible = true;
    auto marker = Marker(behind);
    Frames(*marker);
    EXPECT_TRUE(marker->IsDisabling());
    ExpectAlphas(Shown(false, false, false, false));
}

}  // namespace
}  // namespace fox::content

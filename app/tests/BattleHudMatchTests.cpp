/*
 * Steps a client through a match and measures the HUD against the state behind it: widget
 * positions against the camera's projection, the bar's pixels against its scale, icon counts
 * against the units' data. The first two tests let PlayHudMatchInto bring them to a running battle
 * and resolve the HUD services from the container it returns. The third steps the client itself,
 * because it has to feed a clock to the picture writer on each frame. Parts of the HUD fade, so
 * the bar and minimap checks first run frames until what they measure is at rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/HudPictures.h"
#include "app/SteppedGame.h"
#include "app/tests/LoadedScope.h"
#include "app/tests/TempFolder.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/HealthViewUpdateController.h"
#include "battle/hud/health/HealthViewsContextService.h"
#include "battle/hud/minimap/MiniMapMarkers.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRasterizer.h"
#include "match-network/state/GameStartedSignal.h"
#include "ui/markers/QMMarkerCanvas.h"
#include "ui/panels/PanelClasses.h"

// The battle HUD in a match played in this process, five a side: the over-head widgets stand over
// their units, the health panel's bar is drawn as long as the share it shows, and the minimap holds an
// icon for every living ally and every enemy the side sees.
namespace fox::app {
namespace {

namespace fs = std::filesystem;
using battle::hud::HealthViewsContextService;
using battle::hud::MiniMapUnitInfoMarkerProvider;
using battle::hud::MiniMapUnitMarkerWidget;
using battle::hud::UnitInfoMarkerViewController;
using fox::app::testing::TempFolder;

// Plays until `seconds` of the match have passed since its start; the battle scope, or null.
std::shared_ptr<core::GameContainer> PlayHudMatchInto(SteppedGame& run, double seconds, bool& started) {
    // Holds the scope last subscribed for. Comparing with it makes the loop subscribe once per new
    // battle scope instead of once per frame.
    std::shared_ptr<core::GameContainer> battle;
    double since = -1;
    for (int frame = 0; frame < 30 * 240; ++frame) {
        run.Frame();
        auto now = testing::LoadedScope<core::GameContainer>();
        auto root = core::ContainerHolder::Container();
        if (now && now != battle && root->IsRegistred<core::SignalBus>()) {
            battle = now;
            root->Resolve<core::SignalBus>()->Subscribe<matchnet::GameStartedSignal>(
                [&started](const std::shared_ptr<matchnet::GameStartedSignal>&) { started = true; },
                &started);
        }
        // The time stays at -1 until the start signal has set the flag, then grows by 1/30 a
        // frame. With seconds = 20 the function returns about 600 frames after the start, however
        // long the loading took.
        if (started && since < 0) since = 0;
        if (since >= 0 && (since += 1.0 / 30.0) >= seconds) return battle;
    }
    // Reached when 7200 frames went by without enough match time. The flag tells the caller
    // whether the match had started at all.
    return nullptr;
}

// The number of players covers both sides together: 10 means nine remote units, 12 means eleven.
// The content and data folders are made here, before a client is built on them.
SteppedGame::Options HudMatchOptions(const TempFolder& folder, int players) {
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 60);
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.players = players;
    return options;
}

// A unit without id data is reported as -1, so a failure message can still be printed for it.
std::int32_t HudUnitIdOf(const battle::HealthDataGroup& group) {
    return group.IdData ? group.IdData->Id : -1;
}

TEST(BattleHudMatchTest, OverHeadWidgetsHealthBarAndMinimapIconsFollowThePlayedMatch) {
    TempFolder folder;
    SteppedGame run(HudMatchOptions(folder, 10));
    bool started = false;
    auto battle = PlayHudMatchInto(run, 20, started);
    ASSERT_TRUE(battle && started);
    ASSERT_TRUE(battle->IsRegistred<HealthViewsContextService>());
    auto service = battle->Resolve<HealthViewsContextService>();
    auto ui = battle->Resolve<battle::GameUiService>();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    // Every remote unit has its widget; each one its flags show stands 1.8 over its unit (checked over
    // a few seconds of play: at one moment every unit may be out of sight, or the player dead).
    int widgets = 0, shown = 0;
    const auto* panel = ui->GetPanel<ui::MarkerManagerPanel>();
    const engine::Rect screen = panel->GetComponent<engine::RectTransform>()->rect();
    const auto checkWidgets = [&] {
        // Reset on each pass, so the count checked at the end belongs to the last pass alone,
        // while shown adds up over all passes.
        widgets = 0;
        // The walk relies on unit ids being multiples of 10: with ten players, 0, 10 and so on up
        // to 90. Controllers of other kinds are skipped by the cast.
        for (std::int32_t id = 0; id < 100; id += 10) {
            for (const auto& controller : service->ControllersOf(id)) {
                const auto* marker = dynamic_cast<const UnitInfoMarkerViewController*>(controller.get());
                if (!marker) continue;
                // In a lambda a failed ASSERT ends this pass and not the whole test, though the
                // test still counts as failed.
                ASSERT_NE(marker->Widget(), nullptr);
                ++widgets;
                float alpha = 0;
                for (auto* group :
                     marker->Widget()->gameObject()->GetComponentsInChildren<engine::CanvasGroup>())
                    alpha = std::max(alpha, group->alpha());
                auto view = marker->Unit()->ViewData->CastView<battle::UnitViewData>();
                const engine::Vector3 head =
                    view->Root->transform()->position() + engine::Vector3(0, 1.8f, 0);
                const engine::Vector3 v = camera->WorldToViewportPoint(head);
                // A hidden widget has no position worth comparing, and a unit behind the camera
                // (v.z not above 0) has no meaningful point on the screen.
                if (alpha < 0.01f || v.z <= 0) continue;
                ++shown;
                const engine::Vector3 at = marker->Widget()->transform()->localPosition();
                // Viewport coordinates run from 0 to 1 across the screen, while the widget's
                // position is measured from the panel's centre, hence the 0.5. On a panel 1920
                // wide, v.x = 0.75 puts the widget at x = 480.
                EXPECT_NEAR(at.x, (v.x - 0.5f) * screen.width, 2.0f) << id;
                EXPECT_NEAR(at.y, (v.y - 0.5f) * screen.height, 2.0f) << id;
            }
        }
    };
    // Checks once every 30 frames, up to 450 frames. If the pass at frame 0 sees a widget, the
    // loop runs on to frame 30 and stops there; if not, frame 30 checks again. The call after the
    // loop makes the last pass.
    for (int frame = 0; frame < 30 * 15 && (frame == 0 || shown == 0 || frame % 30 != 0); ++frame) {
        if (frame % 30 == 0) checkWidgets();
        run.Frame();
    }
    checkWidgets();
    EXPECT_EQ(widgets, 9);
    EXPECT_GT(shown, 0);

    // The health bar: drawn as wide as the share its controller gives it.
    battle::HealthViewUpdateController* bars = service->LocalHpController();
    ASSERT_NE(bars, nullptr);
    auto* healthView =
        ui->GetPanel<ui::HealthPanel>()->gameObject()->GetComponentInChildren<ui::HealthView>(true);
    auto* bar = healthView->GetViews<ui::ProgressView>()[0]->ProgressImage.get();
    // The panel fades out while the player is dead and in again at the respawn: picture it at rest,
    // which a death and its respawn delay may put twenty seconds away.
    const auto panelFading = [&] {
        // A canvas group on any parent dims the bar as well, and the pixel comparison below needs
        // its full colour, so all of them must have reached 1.
        for (auto* g : bar->gameObject()->GetComponentsInParent<engine::CanvasGroup>())
            if (g->alpha() < 1.0f) return true;
        return false;
    };
    for (int frame = 0; frame < 30 * 20 && panelFading(); ++frame) run.Frame();
    ASSERT_FALSE(panelFading());
    const auto& group = *bars->DataGroup();
    const float max = battle::HealthViewUpdateController::MaxHealthOf(group);
    // The share is worked out from the health data, apart from the view: 75 of 100 gives 0.75,
    // health below zero gives 0 and health above the maximum gives 1.
    const float share = std::clamp(std::max(group.Health(), 0.0f) / max, 0.0f, 1.0f);
    // The view's own change threshold is the tolerance, so a bar that lags by less than that
    // passes.
    EXPECT_NEAR(bar->transform()->localScale().x, share, ui::ProgressView::kChangeThreshold);
    auto* healthPanel = ui->GetPanel<ui::HealthPanel>();
    const auto picture = engine::ImageConversion::DecodePNG(
        engine::EncodeToPNG(*engine::RenderCanvas(*healthPanel->GetComponent<engine::Canvas>())));
    ASSERT_TRUE(picture);
    const engine::Vector3 centre = bar->transform()->position() - healthPanel->transform()->position();
    // Positions grow upwards from the panel's centre, but picture rows are counted from the top,
    // so y is subtracted. With a height of 1080 and centre.y = -400 the row is 540 - 1 + 400 =
    // 939.
    const int row = picture->height / 2 - 1 - static_cast<int>(std::lround(centre.y));
    const engine::Color colour = bar->color();
    int drawn = 0;
    for (int x = 0; x < picture->width; ++x) {
        // Pixels take four bytes each and rows follow one another: in a picture 1920 wide, x = 10
        // in row 2 starts at (2 * 1920 + 10) * 4 = 15400.
        const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(picture->width) +
                               static_cast<std::size_t>(x)) *
                              4u;
        // The small margin absorbs rounding to bytes, and the alpha limit leaves out pixels the
        // bar covers only in part.
        if (std::abs(picture->pixels[i] - colour.r * 255) < 3 &&
            std::abs(picture->pixels[i + 1] - colour.g * 255) < 3 &&
            std::abs(picture->pixels[i + 2] - colour.b * 255) < 3 && picture->pixels[i + 3] > 250)
            ++drawn;
    }
    const float width = bar->GetComponent<engine::RectTransform>()->rect().width;
    // A bar 200 wide at scale 0.5 should colour 100 pixels of the row, give or take one at its
    // edge.
    EXPECT_NEAR(drawn, bar->transform()->localScale().x * width, 1.0f);

    // The minimap: the player, and an icon for every living ally and every enemy the side sees (but
    // for the lingering ones: a lost enemy fading, a dead ally's kill icon).
    auto* canvas =
        ui->GetPanel<ui::MiniMapPanel>()->gameObject()->GetComponentInChildren<ui::GroupedMarkerCanvas>(true);
    ASSERT_NE(canvas, nullptr);
    // Icons fade in: on a loaded machine the widgets may have been made a moment ago. Let the
    // player's own icon finish its fade (two seconds at most) before counting.
    const auto playerIconShown = [&] {
        // The same four icon indices are read here and in count below, so the two lists have to
        // change together.
        for (const auto& w : canvas->Group("Player")->Widgets())
            if (auto* widget = dynamic_cast<MiniMapUnitMarkerWidget*>(w.get()))
                for (int icon : {0, 1, 4, 5})
                    if (widget->Alpha(icon) > 0.999f) return true;
        return false;
    };
    for (int frame = 0; frame < 60 && !playerIconShown(); ++frame) run.Frame();
    // Returns the fully shown icons of a group and sets expected to the number of its units that
    // pass wanted. Both come from one walk over the same widgets with no frame in between, so the
    // match cannot move on between them.
    const auto count = [&](const char* groupName, auto wanted, int& expected) {
        int icons = 0;
        expected = 0;
        for (const auto& w : canvas->Group(groupName)->Widgets()) {
            auto* widget = dynamic_cast<MiniMapUnitMarkerWidget*>(w.get());
            auto* provider =
                widget ? dynamic_cast<MiniMapUnitInfoMarkerProvider*>(widget->Provider()) : nullptr;
            if (!provider || widget->Lingering() != MiniMapUnitMarkerWidget::Linger::None) continue;
            const auto& unit = *provider->HealthDataGroup;
            // Missing data has a fixed meaning: no death data counts as alive, no sight data as
            // unseen. An ally without either is expected to have an icon, an enemy is not.
            const bool alive = !(unit.DeathData && unit.DeathData->IsDead);
            if (wanted(alive, provider->Sight ? provider->Sight->IsVisible : false)) ++expected;
            for (int icon : {0, 1, 4, 5})
                if (widget->Alpha(icon) > 0.999f) ++icons;
        }
        return icons;
    };
    int expected = 0;
    EXPECT_EQ(count(
                  "Player", [](bool, bool) { return true; }, expected),
              1);
    // EXPECT_EQ takes both arguments by reference, so expected is read after count has set it,
    // whichever argument is evaluated first.
    EXPECT_EQ(count(
                  "Ally", [](bool alive, bool) { return alive; }, expected),
              expected);
    EXPECT_EQ(count(
                  "Hostile", [](bool alive, bool seen) { return alive && seen; }, expected),
              expected);
    // Here lingering widgets count too: the nine remote units each keep a widget, whether dead,
    // lost from sight or neither.
    EXPECT_EQ(canvas->Group("Ally")->Widgets().size() + canvas->Group("Hostile")->Widgets().size(), 9u);
}

// Twelve players leave eleven remote units, two more than the nine views made ahead. The count of
// 11 shows that the last two were served as well, and the logged warning that the supply had
// really run out.
TEST(BattleHudMatchTest, ARemoteUnitBeyondThePreWarmedNineStillGetsItsWidget) {
    TempFolder folder;
    SteppedGame run(HudMatchOptions(folder, 12));
    bool started = false;
    auto battle = PlayHudMatchInto(run, 2, started);
    ASSERT_TRUE(battle && started);
    auto service = battle->Resolve<HealthViewsContextService>();
    int widgets = 0;
    for (std::int32_t id = 0; id < 120; id += 10)
        for (const auto& controller : service->ControllersOf(id))
            if (const auto* marker = dynamic_cast<const UnitInfoMarkerViewController*>(controller.get())) {
                EXPECT_NE(marker->Widget(), nullptr) << HudUnitIdOf(*marker->Unit());
                ++widgets;
            }
    EXPECT_EQ(widgets, 11);
    EXPECT_TRUE(run.log().Contains(engine::LogType::Warning, "No pre-warmed unit info view is left"));
}

TEST(BattleHudMatchTest, HudPicturesAreWrittenEveryTenSecondsOfTheBattle) {
    TempFolder folder;
    SteppedGame run(HudMatchOptions(folder, 10));
    HudPictures pictures(folder.path() / "hud");
    double clock = 0;
    bool started = false;
    for (int frame = 0; frame < 30 * 40; ++frame) {
        run.Frame();
        // The picture writer gets its time from this counter, so the result does not depend on how
        // fast the machine steps the frames.
        clock += 1.0 / 30.0;
        pictures.Frame(clock);
        // Once true it stays true, even if the battle scope is gone again before the loop ends.
        started = started || testing::LoadedScope<core::GameContainer>() != nullptr;
    }
    ASSERT_TRUE(started);
    // Frames before the battle use up part of the forty seconds, so a minimum is asked for and not
    // an exact number.
    ASSERT_GE(pictures.Written(), 2);
    for (int i = 1; i <= pictures.Written(); ++i) {
        // Files are named by their seconds without gaps: the first is hud-10.png, the second
        // hud-20.png.
        const fs::path file = folder.path() / "hud" / ("hud-" + std::to_string(i * 10) + ".png");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_GT(fs::file_size(file), 0u);
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this line from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        EXPECT_TRUE(engine::ImageConversion::DecodePNG(bytes));
    }
}

}  // namespace
}  // namespace fox::app

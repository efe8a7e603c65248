/*
 * Drives minimap markers directly, without the minimap service. The fixture builds the panel and
 * its bounds by hand, and Marker ties a unit to a provider and the provider to a widget from the
 * shipped prefab. A test then changes the unit's sight, death flag or transform, steps the engine
 * so that the change passes through provider and widget, and reads back icon alpha, position and
 * rotation. The point marker is tested in the same way, with its data's descriptor swapped between
 * steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/hud/minimap/MiniMapMarkers.h"
#include "content/prefabs/MarkerPrefabs.h"
#include "content/tests/HudMarkerTestSupport.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/Panel.h"
#include "engine/ui/Canvas.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "ui/markers/QMMarkerCanvas.h"
#include "ui/panels/PanelClasses.h"

// The units' and points' markers on the shipped minimap: the icon of every flag combination, the
// lingering fade of a lost enemy, the kill icon, the edge clamp and the points' area colours.
namespace fox::content {
namespace {

using battle::hud::MiniMapUnitInfoMarkerProvider;
using battle::hud::MiniMapUnitMarkerState;
using battle::hud::MiniMapUnitMarkerWidget;
using hudtest::HudUnit;

// Indices into a marker's six icons, as taken by Alpha and Icon. Index 2 has no name here because
// no test expects it to show.
constexpr int kPlayerIcon = 0, kDirectionIcon = 1, kKillIcon = 3, kUnitIcon = 4, kUnitInviseIcon = 5;

class MiniMapMarkerTest : public core::testing::CoreEngineTest {
protected:
    // The panel is built before its MiniMapView is fetched, since that view comes with the build.
    // The view and the bounds must both exist before Marker is called, which hands them to the
    // provider.
    MiniMapMarkerTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterMarkerPrefabs(engine().resources());
        auto* panelObject = engine::GameObject::Create("MiniMapPanel");
        panelObject->AddComponent<engine::RectTransform>();
        panelObject->AddComponent<engine::Canvas>();
        BuildMiniMapPanel(*panelObject->AddComponent<ui::MiniMapPanel>());
        view_ = panelObject->GetComponent<ui::MiniMapView>();
        auto* boundsObject = engine::GameObject::Create("Bounds");
        bounds_ = boundsObject->AddComponent<ui::MinimapBounds>();
        bounds_->MinimapBoundsSize = 50;
        view_->DrawMiniMap(settings_->Scale * 50, 50);
        // The timed tests are written around these two seconds: a run of 1.0 ends halfway through
        // the sustain time and one of 2.5 safely after it.
        settings_->SustainTime = 2;
        // With no lerp time a marker goes straight to its place, so positions can be checked after
        // a few frames.
        settings_->MarkerLerpTime = 0;
    }
    // The unit's marker: its provider on the unit, its widget from the shipped prefab on the map.
    MiniMapUnitMarkerWidget* Marker(const HudUnit& unit) {
        // The provider's object is a child of the unit's root and so moves and turns with the
        // unit.
        auto* holder = engine::GameObject::Create("MarkerProvider", unit.root->transform());
        auto* provider = holder->AddComponent<MiniMapUnitInfoMarkerProvider>();
        provider->HealthDataGroup = unit.Group();
        provider->Sight = unit.sight;
        provider->Settings = settings_;
        provider->Init(bounds_, view_);
        // The true argument includes inactive objects in the search, so the marker canvas is found
        // whether or not it is active.
        auto* markers = view_->gameObject()->GetComponentInChildren<ui::GroupedMarkerCanvas>(true);
        auto* widget = hudtest::SpawnPrefab<MiniMapUnitMarkerWidget>(
            engine().resources(), "Prefabs/UI/Marker/UnitMarker", markers->transform());
        widget->AssignProvider(provider);
        return widget;
    }
    // Gives the icon at full alpha, or -1 when there is none. An icon halfway through a fade, at
    // 0.5, does not count as shown, so fades are checked through Alpha instead. Should two icons
    // be at full alpha, the higher index is returned.
    static int Shown(const MiniMapUnitMarkerWidget& widget) {
        int shown = -1;
        for (int i = 0; i < 6; ++i)
            if (widget.Alpha(i) > 0.999f) shown = i;
        return shown;
    }

    // Shared with the providers, so a test can still change a value for its markers. The
    // initializer runs before the constructor's body, which already uses the settings.
    std::shared_ptr<ui::MiniMapSettings> settings_ = std::make_shared<ui::MiniMapSettings>();
    ui::MiniMapView* view_ = nullptr;
    ui::MinimapBounds* bounds_ = nullptr;
};

TEST_F(MiniMapMarkerTest, EachOfTheThirtyTwoStatesHasItsIconOrNoEntry) {
    HudUnit unit(20, false, false, {0, 0, 0});
    auto* widget = Marker(unit);
    struct Row {
        bool ally, direct, alive, player, onMap;
        int icon;  // -1: listed, nothing shown
    };
    // The ten states that have an entry; the other 22 of the 32 must have none. The last two rows
    // do have an entry, but one whose six icons are all null.
    const Row rows[] = {
        {true, true, true, true, true, kPlayerIcon},  {true, true, true, false, true, kDirectionIcon},
        {true, true, false, false, true, kKillIcon},  {false, true, false, false, true, kKillIcon},
        {true, false, false, false, true, kKillIcon}, {false, false, false, false, true, kKillIcon},
        {false, true, true, false, true, kUnitIcon},  {false, false, true, false, true, kUnitInviseIcon},
        {false, false, true, false, false, -1},       {false, false, false, false, false, -1},
    };
    for (int slot = 0; slot < 32; ++slot) {
        // The slot's bits are the flags, from ally at 16 down to onMap at 1. Slot 13 is 8 + 4 + 1:
        // an enemy seen directly, alive and on the map, which gets kUnitIcon. The table must give
        // the same number back as its index.
        const MiniMapUnitMarkerState state((slot & 16) != 0, (slot & 8) != 0, (slot & 4) != 0,
                                           (slot & 2) != 0, (slot & 1) != 0);
        SCOPED_TRACE(slot);
        EXPECT_EQ(widget->Table().ConvertToIndex(state), static_cast<std::size_t>(slot));
        const battle::hud::MiniMapMarkerContainer* entry = nullptr;
        const Row* row = nullptr;
        for (const Row& r : rows)
            if (MiniMapUnitMarkerState(r.ally, r.direct, r.alive, r.player, r.onMap) == state) row = &r;
        // An assertion, because the entry is dereferenced below and is set only when the state is
        // found.
        ASSERT_EQ(widget->Table().TryGetValue(state, entry), row != nullptr);
        if (!row) continue;
        for (int i = 0; i < 6; ++i) {
            // For a row with icon -1 the right side is false at each index, so all six icons must
            // be null.
            EXPECT_EQ(entry->Icon(i) != nullptr, i == row->icon) << "icon " << i;
        }
    }
}

TEST_F(MiniMapMarkerTest, ThePlayersIconIsNeverTurnedAndStaysInsideTheWindow) {
    HudUnit player(10, true, true, {500, 0, 0});  // far east of the bounds
    player.root->transform()->set_rotation(engine::Quaternion::Euler(0, 70, 0));
    // Both the unit and the map image are turned, by different angles, so a marker that followed
    // either one would fail the check for no rotation.
    view_->SetImageRotation(30);
    auto* widget = Marker(player);
    step().StepFrames(3);
    EXPECT_EQ(Shown(*widget), kPlayerIcon);
    EXPECT_NEAR(engine::Quaternion::Angle(widget->transform()->localRotation(), engine::Quaternion::identity),
                0, 0.01f);
    // The farthest the marker's centre may lie from the middle: half the window less half the
    // icon's 10 units and the padding. A window 160 wide with no padding would give 80 - 5 = 75.
    const float inset = view_->ContainerWidth() / 2 - 10.0f / 2 - settings_->MarkerPadding;
    EXPECT_LE(std::fabs(widget->transform()->localPosition().x), inset + 0.01f);
    EXPECT_LE(std::fabs(widget->transform()->localPosition().y), inset + 0.01f);
}

TEST_F(MiniMapMarkerTest, ALostEnemyFadesWhereItWasLastSeenAndReturnsAtOnceWhenSeenAgain) {
    HudUnit enemy(20, false, false, {10, 0, 0});
    enemy.root->transform()->set_rotation(engine::Quaternion::Euler(0, 40, 0));
    enemy.Sees(true, true);
    auto* widget = Marker(enemy);
    step().StepFrames(3);
    EXPECT_EQ(Shown(*widget), kUnitIcon);
    // A heading of 40 degrees is clockwise seen from above, while a positive z turn on the canvas
    // is anticlockwise. The marker turns by -40, which Euler angles report as 320.
    EXPECT_NEAR(widget->transform()->localRotation().eulerAngles().z, 360 - 40, 0.1f);  // along its heading

    enemy.Sees(true, false);  // only team mates see it
    step().StepFrames(2);
    EXPECT_EQ(Shown(*widget), kUnitInviseIcon);

    const engine::Vector3 seenAt = widget->transform()->localPosition();
    enemy.Sees(false, false);
    // The marker must take in the loss while the unit is still in its old place; only then does
    // the unit move.
    step().Step();
    enemy.root->transform()->set_position({-20, 0, 5});  // moving on unseen
    // Halfway through the two seconds the alpha should be near 0.5, hence the wide limits of 0.3
    // and 0.7.
    step().RunFor(1.0);
    EXPECT_EQ(widget->Lingering(), MiniMapUnitMarkerWidget::Linger::Fade);
    EXPECT_GT(widget->Alpha(kUnitInviseIcon), 0.3f);
    EXPECT_LT(widget->Alpha(kUnitInviseIcon), 0.7f);
    EXPECT_EQ(widget->transform()->localPosition(), seenAt);

    enemy.Sees(true, true);  // seen directly again before the fade ends: back at once
    step().Step();
    EXPECT_EQ(widget->Lingering(), MiniMapUnitMarkerWidget::Linger::None);
    EXPECT_EQ(Shown(*widget), kUnitIcon);
    step().Step();  // and it follows the unit again
    EXPECT_NE(widget->transform()->localPosition(), seenAt);

    enemy.Sees(false, false);
    step().RunFor(2.5);  // the whole sustain time: gone
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(widget->Alpha(i), 0.01f) << i;
    }
}

TEST_F(MiniMapMarkerTest, ADeadAllyShowsTheKillIconForTheSustainTimeThenNothingUntilItLives) {
    HudUnit ally(20, true, false, {5, 0, 5});
    auto* widget = Marker(ally);
    step().StepFrames(2);
    EXPECT_EQ(Shown(*widget), kDirectionIcon);  // an ally, seen or not
    ally.death->IsDead = true;
    // Unlike a lost enemy's icon, the kill icon is still at full alpha halfway through, as Shown
    // requires.
    step().RunFor(1.0);
    EXPECT_EQ(Shown(*widget), kKillIcon);
    // Now 2.5 seconds after the death, past the sustain time of two.
    step().RunFor(1.5);
    EXPECT_EQ(Shown(*widget), -1);
    // Staying dead must not start the kill icon again.
    step().RunFor(3.0);
    EXPECT_EQ(Shown(*widget), -1);
    ally.death->IsDead = false;
    step().RunFor(2.5);
    EXPECT_EQ(Shown(*widget), kDirectionIcon);
}

TEST_F(MiniMapMarkerTest, AMarkerOutsideTheWindowSticksToItsEdgeInsetByHalfItsSizeAndThePadding) {
    // Set before the marker is made and stepped, so that its placing uses this padding.
    settings_->MarkerPadding = 3;
    HudUnit enemy(20, false, false, {0, 0, 49});  // north, beyond the window
    enemy.Sees(true, true);
    auto* widget = Marker(enemy);
    step().StepFrames(3);
    // This icon measures 8, not the player's 10. In a window 160 high the marker would stop at 80
    // - 4 - 3 = 73.
    EXPECT_NEAR(widget->transform()->localPosition().y, view_->ContainerHeight() / 2 - 8.0f / 2 - 3, 0.01f);
}

TEST_F(MiniMapMarkerTest, APointOwnedFromTheStartKeepsTheNeutralAreaColourUntilATeamCapturesIt) {
    auto data = std::make_shared<battle::modes::ControlPointViewData>(1, "A");
    // Team 0 is the ally in this test, so a descriptor for team 0 means allied and one for team 1
    // hostile.
    data->AllyTeamId = 0;
    data->ControlPointRadius = 6;
    data->Descriptor = std::make_shared<matchnet::protocol::OwnedByTeamStateDescriptor>(0);
    auto* provider = engine::GameObject::Create("MarkerProvider for CP 1")
                         ->AddComponent<battle::modes::MiniMapControlPointAreaMarkerProvider>();
    provider->ControlledData = data;
    auto* markers = view_->gameObject()->GetComponentInChildren<ui::GroupedMarkerCanvas>(true);
    auto* widget = hudtest::SpawnPrefab<battle::hud::MiniMapControlPointAreaMarkerWidget>(
        engine().resources(), "Prefabs/UI/Marker/MiniMapControlPointAreaMarker", markers->transform());
    widget->AssignProvider(provider);
    step().StepFrames(2);
    EXPECT_EQ(provider->Data.NormalizedState, 0.0f);  // owned, never captured
    // Reads the image anew at each call, so the checks after later steps see the current colour.
    const auto colour = [&] { return widget->_CheckpointStatusWidget->_Image->color(); };
    EXPECT_EQ(colour(), ui::PalleteColor::ToColor(widget->_NeutralColor));
    // The area is as wide as the point's diameter: a radius of 6 gives 12.
    EXPECT_NEAR(widget->_CheckpointStatusWidget->_RectTransform->sizeDelta().x, 12, 1e-4f);
    // The descriptor is replaced in the data the provider already holds, and the next step must
    // pick it up without a new assignment.
    data->Descriptor = std::make_shared<matchnet::protocol::CapturedByTeamStateDescriptor>(0);
    step().Step();
    EXPECT_EQ(provider->Data.NormalizedState, 1.0f);
    EXPECT_EQ(colour(), ui::PalleteColor::ToColor(widget->_AlliedColor));
    data->Descriptor = std::make_shared<matchnet::protocol::CapturedByTeamStateDescriptor>(1);
    step().Step();
    EXPECT_EQ(colour(), ui::PalleteColor::ToColor(widget->_HostileColor));
}

}  // namespace
}  // namespace fox::content

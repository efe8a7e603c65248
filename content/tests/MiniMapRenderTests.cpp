/*
 * Runs the minimap service inside a small hand-made game container and judges the result by
 * rendered pixels. The fixture builds the Lab map, loads the battle canvas, registers its panels
 * and loads the marker service and then the minimap service before switching to the live state. A
 * test announces a player through the signal bus, steps the engine and takes a picture of the
 * panel, in which At reads single pixels relative to the centre. The second test checks that the
 * marker canvases have joined the marker service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/hud/minimap/MiniMapService.h"
#include "battle/match-flow/spawn/MapSceneBuilder.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/battle/MarkerService.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRasterizer.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/data/ViewData.h"
#include "ui/markers/QMMarkerCanvas.h"
#include "ui/panels/PanelClasses.h"

// The shipped battle canvas's minimap on the Lab map, drawn as a picture (its east half painted red and
// its west half blue): the map turns so that the player's heading points up.
namespace fox::content {
namespace {

class MiniMapRenderTest : public core::testing::CoreEngineTest {
protected:
    MiniMapRenderTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterBattlePrefabs(engine().resources());
        // This container gets only the few services added below, and its parent is the global one,
        // in which it is registered in turn.
        auto& c = *game_;
        c.IgnoreResolveErrors = true;
        c.RegisterInstance(bus_);
        c.RegisterInstance(context_);
        c.RegisterInstance(ui_);
        c.RegisterInstance<core::IResourceLoaderService>(loader_);
        auto match = std::make_shared<matchnet::match::MatchData>();
        // The index and the layout name "Lab" below must mean the same map, as the match data and
        // the scene are set up separately.
        match->GameMapIndex = static_cast<std::uint8_t>(core::SceneType::Lab);
        c.RegisterInstance(match);
        auto* host = engine::GameObject::Create("Frame");
        c.RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        game_->ParentContainer = container_;
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(game_);

        // The map is built before the minimap service loads, because the service must come out of
        // its load with the bounds of that map.
        battle::MapSceneBuilder::Build(
            matchnet::match::MapLayout::Read(std::string(FOX_SOURCE_DIR) + "/content/maps", "Lab"));
        auto* canvas = loader_->LoadResourceOnScene<core::PanelsContainer>("Prefabs/UI/Builds/GameCanvas",
                                                                           nullptr, false);
        // The view list may hold empty entries, which are skipped. The panels must be added before
        // GetPanel or the state switch can reach them.
        for (const auto& panel : canvas->Views)
            if (panel) ui_->AddPanel(panel.get());
        // The marker service is loaded before the minimap service and before the panels wake, so
        // it is there for the marker canvases to join.
        core::ServiceInitializationExtensions::RegisterAndLoadService(*game_, markers_);
        core::ServiceInitializationExtensions::RegisterAndLoadService(*game_, service_);
        // The panels wake when the play state first shows them, after the services' load.
        ui_->SwitchToUIState<battle::LiveState>();
    }
    // Unloads in the destructor's body, while the services held by the members below are still
    // alive.
    ~MiniMapRenderTest() override { context_->UnloadService(); }

    // The local player's unit standing at the bounds' centre, facing `yaw`.
    engine::GameObject* Player(float yaw) {
        // The root is returned so that a test can turn the player later; the engine owns it. The
        // yaw is set before the unit is announced, so the service first meets it already facing
        // that way.
        auto* root = engine::GameObject::Create("Player");
        root->transform()->set_rotation(engine::Quaternion::Euler(0, yaw, 0));
        // The true in CurrentClientData marks this unit as the local player's own, the one whose
        // heading the map follows.
        auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(10),
            std::make_shared<shared::protocol::CurrentClientData>(true),
            std::make_shared<shared::protocol::ViewData>(std::make_shared<battle::UnitViewData>(root))});
        // The signal is the only link between the unit and the minimap service here. Without it
        // the service would not know of the player.
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(unit));
        return root;
    }
    // The minimap panel's picture, through its PNG file's bytes (top row first).
    engine::ImageConversion::Image Picture() {
        auto* panel = ui_->GetPanel<ui::MiniMapPanel>();
        auto target = engine::RenderCanvas(*panel->GetComponent<engine::Canvas>());
        auto decoded = engine::ImageConversion::DecodePNG(engine::EncodeToPNG(*target));
        // A picture that cannot be decoded comes back as an empty image. Callers must check its
        // size before using At, which does not test its index.
        return decoded ? *decoded : engine::ImageConversion::Image{};
    }
    // The colour at an offset from the screen's centre (y up).
    static std::array<int, 3> At(const engine::ImageConversion::Image& image, int dx, int dy) {
        // Rows count down from the top, so y is flipped. In a picture 160 high, dy 0 is row 79,
        // just above the middle, and dy 79 is row 0. Offsets from -80 to 79 are valid there.
        const int x = image.width / 2 + dx, y = image.height / 2 - 1 - dy;
        // Each pixel takes four bytes, and the alpha is left out of the result. At x 5, y 2 in a
        // picture 160 wide the index is (2 * 160 + 5) * 4 = 1300.
        const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)) *
                       4u;
        return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
    }
    // The limits leave room around the painted colours: red (220, 40, 40) and blue (40, 60, 230)
    // each pass their own check and fail the other.
    static bool Red(const std::array<int, 3>& c) { return c[0] > 200 && c[2] < 80; }
    static bool Blue(const std::array<int, 3>& c) { return c[2] > 200 && c[0] < 80; }

    std::shared_ptr<core::GameContainer> game_ = std::make_shared<core::GameContainer>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<battle::GameUiService> ui_ = std::make_shared<battle::GameUiService>();
    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    std::shared_ptr<core::MarkerService> markers_ = std::make_shared<core::MarkerService>();
    std::shared_ptr<battle::hud::MiniMapService> service_ = std::make_shared<battle::hud::MiniMapService>();
};

TEST_F(MiniMapRenderTest, TheWindowShowsTheEastOnTheRightAtYawZeroAndOnTopOnceTurnedEast) {
    ASSERT_NE(service_->_MinimapBounds.get(), nullptr);
    EXPECT_EQ(service_->_MinimapBounds->MinimapBoundsSize, 50.0f);
    engine::GameObject* player = Player(0);
    // The step lets the service take up the player before its current layer is read.
    step().Step();
    ASSERT_NE(service_->CurrentLayer(), nullptr);
    EXPECT_EQ(service_->CurrentLayer()->MinimapTex->width(), 256);
    // The baked picture shows walls; the turn reads best on a picture whose east half is red and west
    // half blue.
    engine::Texture2D& tex = *service_->CurrentLayer()->MinimapTex;
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x)
            tex.SetPixel32(
                x, y,
                x < tex.width() / 2 ? engine::Color32(40, 60, 230, 255) : engine::Color32(220, 40, 40, 255));

    // Gives 79, the last column or row inside a window 160 across, so the checks read right at its
    // rim. Two further, at 81, is outside the mask.
    const int edge = 160 / 2 - 1;
    auto picture = Picture();
    ASSERT_GT(picture.width, 0);
    EXPECT_TRUE(Red(At(picture, edge, 0)));
    EXPECT_TRUE(Blue(At(picture, -edge, 0)));
    EXPECT_EQ(At(picture, edge + 2, 0), (std::array<int, 3>{0, 0, 0}));  // the mask's edge

    player->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    // The long run gives the map time to finish its turn before the angle is compared.
    step().RunFor(40);
    EXPECT_NEAR(service_->Rotation(), 90.0f, 0.1f);
    // The first picture is a snapshot and does not follow the map, so a new one is taken after the
    // turn.
    picture = Picture();
    EXPECT_TRUE(Red(At(picture, 0, edge)));
    EXPECT_TRUE(Blue(At(picture, 0, -edge)));
}

TEST_F(MiniMapRenderTest, TheCanvasCarriesTheMiniMapsGroupedMarkerCanvas) {
    auto* panel = ui_->GetPanel<ui::MiniMapPanel>();
    auto* markers = panel->gameObject()->GetComponentInChildren<ui::GroupedMarkerCanvas>(true);
    ASSERT_NE(markers, nullptr);
    EXPECT_EQ(markers->Layer, ui::MarkerLayer::MiniMap);
    // The order of the groups is checked along with their names.
    EXPECT_EQ(markers->_GroupNames, (std::vector<std::string>{"ControlPoints", "Player", "Ally", "Hostile"}));
    // Both canvases stand in the global container, and woken after the marker service's load they
    // joined it.
    EXPECT_EQ(container().ResolveAll<core::MarkerCanvas>().size(), 2u);
    // The container and the marker service keep separate lists, so both are counted: a canvas
    // might be registered in one and still not have joined the other.
    EXPECT_EQ(markers_->Canvases().size(), 2u);
}

}  // namespace
}  // namespace fox::content

/*
 * Compares freshly baked minimaps with the files stored under content, and checks that the baked
 * picture shows what the map contains. Bake reads a map's layout and look, builds its scene, hands
 * the scene's minimap settings to MinimapBaker and destroys the scene again. The result is the
 * picture first and its configuration second, or nothing for a map without a minimap. The second
 * test decodes the picture, samples it at world positions and then loads it once more through the
 * configuration.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/match-flow/spawn/MapSceneBuilder.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/ImageConversion.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "rendering/baking/MinimapBaker.h"
#include "runtime/Json.h"
#include "ui/minimap/MinimapSceneConfig.h"
#include "ui/scene-settings/MinimapSettings.h"

namespace fox::rendering {
namespace {

const std::string kMinimapContent = std::string(FOX_SOURCE_DIR) + "/content";

class MinimapBakeTest : public core::testing::CoreEngineTest {
protected:
    // The configuration names its picture by a path, which is resolved against this root when
    // ReadJson loads it.
    MinimapBakeTest() { engine().resources().set_root(kMinimapContent); }

    std::vector<BakedFile> Bake(const std::string& scene) {
        const std::string maps = kMinimapContent + "/maps";
        const battle::MapScene built = battle::MapSceneBuilder::Build(
            matchnet::match::MapLayout::Read(maps, scene), battle::MapLook::Read(maps, scene));
        auto* settings = built.Root->GetComponentInChildren<ui::MinimapSettings>(true);
        // A scene without minimap settings is a normal case and gives an empty list, not an error.
        std::vector<BakedFile> files =
            settings ? MinimapBaker::Bake(scene, *settings) : std::vector<BakedFile>{};
        // The settings live in the built scene, so the scene may go only after the bake; the files
        // are held by value and outlast it.
        engine::Object::DestroyImmediate(built.Root.get());
        return files;
    }
    static std::vector<std::uint8_t> Committed(const std::string& path) {
        std::ifstream in(kMinimapContent + "/" + path, std::ios::binary);
        // A file that cannot be opened reads as an empty vector, which then fails the comparison
        // with any bake that has bytes.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The colour of the picture at a world point of the Lab (its minimap square: x and z from -50 to 50).
    static std::array<int, 3> LabAt(const engine::ImageConversion::Image& image, float x, float z) {
        // For a picture of 256 x 256, the point x = 0, z = 25.5 gives column 128 and row 62 (62.72
        // cut off), so the byte index is (62 * 256 + 128) * 4 = 64000. Keep x below 50 and z above
        // -50: the far borders themselves would land one column or row outside the picture.
        const int px = static_cast<int>((x + 50) / 100 * static_cast<float>(image.width));
        const int py = static_cast<int>((50 - z) / 100 * static_cast<float>(image.height));  // top row first
        const auto i = (static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(px)) *
                       4u;
        return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
    }
};

TEST_F(MinimapBakeTest, TheSampleMapsMinimapsAreCurrent) {
    for (const std::string scene : {"Lab", "Map2", "Shipment"}) {
        const auto files = Bake(scene);
        ASSERT_EQ(files.size(), 2u) << scene;
        for (const auto& file : files)
            EXPECT_TRUE(file.Bytes == Committed(file.Path))
                << file.Path << " is not current: run foxglove-mapbake --minimap";
    }
    EXPECT_TRUE(Bake("ShootingRange").empty());  // its look asks for no minimap
}

TEST_F(MinimapBakeTest, TheLabsPictureShowsItsWallsOverTheGround) {
    const auto files = Bake("Lab");
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0].Path, "SceneData/Lab/Lab_Minimap.png");
    const auto image = engine::ImageConversion::DecodePNG(files[0].Bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 256);
    const auto ground = LabAt(*image, 0, 20);
    const auto wall = LabAt(*image, 0, 25.5f);  // the north wall
    const auto block = LabAt(*image, -28, 0);   // the west cover
    const auto outside = LabAt(*image, 0, 40);  // beyond the map, the background too
    EXPECT_EQ(ground, outside);
    EXPECT_NE(wall, ground);
    EXPECT_EQ(block, wall);
    // A mere difference could be invisible to a player; the wall's red must exceed the ground's by
    // more than 40 of 255.
    EXPECT_GT(wall[0], ground[0] + 40);

    // The configuration names the picture, and reading it loads the picture.
    const std::string text(files[1].Bytes.begin(), files[1].Bytes.end());
    auto config = std::make_shared<ui::MinimapSceneConfig>();
    config->ReadJson(nlohmann::json::parse(text));
    ASSERT_EQ(config->MinimapLayers.size(), 1u);
    EXPECT_EQ(config->MinimapLayers[0].Altitude, 20.0f);
    EXPECT_EQ(config->MinimapLayers[0].MinimapTex->width(), 256);
    const engine::Color32 centre = config->MinimapLayers[0].MinimapTex->GetPixel32(128, 128);
    EXPECT_EQ((std::array<int, 3>{centre.r, centre.g, centre.b}), ground);
}

}  // namespace
}  // namespace fox::rendering

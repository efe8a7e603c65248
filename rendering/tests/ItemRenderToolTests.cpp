/*
 * Checks two tools behind the item icons: the export of baked light probes into the icon settings,
 * and the saving of a texture as a PNG file. The probe tests bake known probes, run SHExport on an
 * object and then read the result twice, from the exporter's own Output and from the shared
 * ItemPreviewConfig that the export fills. The texture tests give each test a temporary folder and
 * compare the file on disk, the log and the returned flag. Baked probes are global state and the
 * folder outlives the process, so both fixtures clean up when they are destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/render/LightProbes.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/render/GoldenImage.h"
#include "rendering/baking/SHExport.h"
#include "rendering/icons/CoreItemRenderTool.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/tests/IconPreviewTestSupport.h"

namespace fox::rendering {
namespace {

namespace fs = std::filesystem;
using engine::SphericalHarmonicsL2;
using lightprobes::SHExport;
using lightprobes::SHSerialized;

class ProbeExportTest : public testing::IconPreviewTest {
protected:
    // The baked probes belong to the engine and not to the fixture; left in place they would still
    // be there for whichever test runs next.
    ~ProbeExportTest() override { engine::LightProbes::SetBakedProbes({}, {}); }

    static SphericalHarmonicsL2 Probe(float base) {
        // Within one probe no two coefficients are equal, so a swapped channel or index shows up:
        // Probe(1)(2, 3) is 1 + 0.2 + 0.03 = 1.23.
        SphericalHarmonicsL2 sh;
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < SphericalHarmonicsL2::kCoefficients; ++k)
                sh(c, k) = base + c * 0.1f + k * 0.01f;
        return sh;
    }
};

TEST_F(ProbeExportTest, AGroupOfThreePlacesYieldsThreeRecordsInOrderAndTheIconSettingsTakeThem) {
    engine::LightProbes::SetBakedProbes({{0, 0, 0}, {0, 4, 0}, {4, 0, 0}}, {Probe(1), Probe(2), Probe(3)});
    auto* object = engine::GameObject::Create("Probes");
    // The group lists the baked places in another order, so the expected 3, 1, 2 shows that
    // records follow the group and not the bake.
    object->AddComponent<engine::LightProbeGroup>()->set_probePositions({{4, 0, 0}, {0, 0, 0}, {0, 4, 0}});
    auto* exporter = object->AddComponent<SHExport>();
    exporter->Export = true;
    // Export acts as a button: validation sees the flag, runs the export and clears the flag
    // again.
    exporter->OnValidate();
    EXPECT_FALSE(exporter->Export);
    ASSERT_EQ(exporter->Output.size(), 3u);
    EXPECT_EQ(exporter->Output[0].ExtractSH(), Probe(3));
    EXPECT_EQ(exporter->Output[1].ExtractSH(), Probe(1));
    EXPECT_EQ(exporter->Output[2].ExtractSH(), Probe(2));
    auto* config = ItemPreviewConfig::Instance();
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->SHSerialized());
    ASSERT_EQ(config->SHSerialized()->size(), 3u);
    EXPECT_EQ(config->GetSH(), (std::vector<SphericalHarmonicsL2>{Probe(3), Probe(1), Probe(2)}));
}

TEST_F(ProbeExportTest, AProbeToItsRecordAndBackKeepsItsTwentySevenCoefficients) {
    const SHSerialized record(Probe(-0.5f));
    ASSERT_EQ(record.Values.size(), 27u);
    // Values are stored channel after channel, nine to a channel, so index 13 is channel 1,
    // coefficient 4: -0.5 + 0.1 + 0.04 = -0.36.
    EXPECT_FLOAT_EQ(record.Values[9 + 4], Probe(-0.5f)(1, 4));
    EXPECT_EQ(record.ExtractSH(), Probe(-0.5f));
}

TEST_F(ProbeExportTest, WithoutAGroupTheExportHandsOnAnEmptyList) {
    auto* exporter = engine::GameObject::Create("Probes")->AddComponent<SHExport>();
    exporter->ExportSH();
    EXPECT_TRUE(exporter->Output.empty());
    // The settings must hold a list that is empty, which differs from holding no list at all.
    ASSERT_TRUE(ItemPreviewConfig::Instance()->SHSerialized());
    EXPECT_TRUE(ItemPreviewConfig::Instance()->SHSerialized()->empty());
}

class SaveTextureTest : public testing::IconPreviewTest {
protected:
    SaveTextureTest() {
        // The test's name is part of the path, so two tests never share a folder; removing it
        // first drops what an aborted run left behind.
        folder_ = fs::temp_directory_path() /
                  ("fox-save-texture-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
    }
    ~SaveTextureTest() override {
        std::error_code error;
        // The overload with an error code reports failure without throwing, which matters because
        // an exception leaving a destructor ends the process.
        fs::remove_all(folder_, error);
    }
    fs::path folder_;
};

TEST_F(SaveTextureTest, ATextureIsSavedAsPngIntoAFolderMadeForItWithItsSizeInWholeKilobytes) {
    auto texture = std::make_shared<engine::Texture2D>(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel32(
                x, y,
                engine::Color32(static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 8),
                                static_cast<std::uint8_t>((x * y) % 256), 255));
    // Neither folder_ nor the two folders below it exist yet; the save has to create all three.
    const fs::path file = folder_ / "new/deeper/icon.png";
    ASSERT_TRUE(CoreItemRenderTool::SaveTextureAsPNG(texture.get(), file.string()));
    const std::vector<std::uint8_t> bytes = engine::testing::ReadBytes(file);
    EXPECT_EQ(bytes, texture->EncodeToPNG());
    // Integer division drops the remainder: a file of 2500 bytes is logged as 2Kb.
    EXPECT_TRUE(log().Contains(std::to_string(bytes.size() / 1024) + "Kb was saved as: " + file.string()));
    const auto image = engine::ImageConversion::DecodePNG(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
}

TEST_F(SaveTextureTest, ATextureThatDoesNotEncodeWritesNothing) {
    auto empty = std::make_shared<engine::Texture2D>(0, 0);
    const fs::path file = folder_ / "empty.png";
    EXPECT_FALSE(CoreItemRenderTool::SaveTextureAsPNG(empty.get(), file.string()));
    EXPECT_FALSE(CoreItemRenderTool::SaveTextureAsPNG(nullptr, file.string()));
    EXPECT_FALSE(fs::exists(file));
    // One error for the texture of size 0 x 0 and one for the null pointer.
    EXPECT_EQ(log().Count(engine::LogType::Error), 2u);
    EXPECT_FALSE(log().Contains("Kb was saved as: "));
}

}  // namespace
}  // namespace fox::rendering

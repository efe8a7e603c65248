/*
 * Checks how light probes are packed into shader vectors, stored as flat coefficients and carried
 * between the render settings and an asset, and how a lightmap placement is copied from one
 * renderer to another. Most tests use a probe whose 27 coefficients all differ, so a swapped
 * channel or index shows up as a wrong number. The probes and the ambient mode are global state,
 * which the tests set freely and the fixture resets afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/tests/CoreEngineTest.h"
#include "engine/render/LightProbes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "scene-scripts/lighting/CopyLightmap.h"
#include "scene-scripts/lighting/ExportAmbientSH.h"
#include "scene-scripts/lighting/ImportAmbientSH.h"
#include "scene-scripts/lighting/LightProbeUtility.h"
#include "scene-scripts/lighting/SerailizedSH.h"

namespace fox::scenescripts {
namespace {

using engine::SphericalHarmonicsL2;
using engine::Vector4;

// Every coefficient distinct: channel × 100 + coefficient + 1.
SphericalHarmonicsL2 NumberedProbe() {
    SphericalHarmonicsL2 sh;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 9; ++k) sh(c, k) = static_cast<float>(c * 100 + k + 1);
    return sh;
}

class AmbientProbeTest : public core::testing::CoreEngineTest {
protected:
    ~AmbientProbeTest() override {
        // These are set through static calls and would otherwise carry over into the next test.
        engine::RenderSettings::set_ambientProbe({});
        engine::RenderSettings::set_ambientMode(engine::AmbientMode::Skybox);
        engine::LightProbes::SetBakedProbes({}, {});
    }

    static Vector4 Read(const engine::MaterialPropertyBlock& block, int i) {
        return block.GetVector(engine::Shader::PropertyToID(engine::LightProbes::kShaderVectorNames[i]));
    }
};

TEST_F(AmbientProbeTest, AProbePacksIntoTheSevenVectorsInTheirOrder) {
    engine::MaterialPropertyBlock block;
    LightProbeUtility::SetSHCoefficients(NumberedProbe(), block);
    // A of red, green, blue.
    EXPECT_EQ(Read(block, 0), Vector4(4, 2, 3, 1 - 7));
    // Each A vector holds coefficients 3, 1 and 2, counted from zero, then coefficient 0 less
    // coefficient 6: for green 104, 102, 103 and 101 - 107 = -6.
    EXPECT_EQ(Read(block, 1), Vector4(104, 102, 103, 101 - 107));
    EXPECT_EQ(Read(block, 2), Vector4(204, 202, 203, 201 - 207));
    // B: coefficient 6 in y, three times coefficient 5 in z.
    EXPECT_EQ(Read(block, 3), Vector4(5, 7, 3 * 6, 8));
    // Coefficients 4 and 7 fill x and w, so green reads 105, 107, 318, 108.
    EXPECT_EQ(Read(block, 4), Vector4(105, 107, 3 * 106, 108));
    EXPECT_EQ(Read(block, 5), Vector4(205, 207, 3 * 206, 208));
    // C: red, blue, green.
    EXPECT_EQ(Read(block, 6), Vector4(9, 209, 109, 1));

    // At a place: the baked probe there, onto a material as well.
    SphericalHarmonicsL2 far;
    // Only red's coefficient 0 is set, so a vector packed from this probe is easy to tell from the
    // numbered one: its first is 0, 0, 0, 50 - 0.
    far(0, 0) = 50;
    engine::LightProbes::SetBakedProbes({{0, 0, 0}, {100, 0, 0}}, {NumberedProbe(), far});
    engine::MaterialPropertyBlock near;
    LightProbeUtility::SetSHCoefficients(engine::Vector3(0, 0, 0), near);
    // 9, 209 and 109 are the numbered probe's last coefficients, which shows that the probe at the
    // origin was picked and not the far one.
    EXPECT_EQ(Read(near, 6), Vector4(9, 209, 109, 1));
    engine::Material material;
    LightProbeUtility::SetSHCoefficients(engine::Vector3(100, 0, 0), material);
    EXPECT_EQ(material.GetVector(LightProbeUtility::VectorIds()[0]), Vector4(0, 0, 0, 50));
}

TEST_F(AmbientProbeTest, StoredProbesRoundTripAndAWrongLengthIsRefused) {
    SerailizedSH stored;
    EXPECT_EQ(stored.LightCoeffs.size(), 27u);
    stored.Set(NumberedProbe());
    // Nine values a channel with red first put green's coefficient 4 at index 13, and its value is
    // 100 + 4 + 1 = 105.
    EXPECT_FLOAT_EQ(stored.LightCoeffs[9 + 4], 105) << "green's fifth, channel-major";
    ASSERT_TRUE(stored.Get());
    EXPECT_EQ(*stored.Get(), NumberedProbe());

    // One short of 3 × 9: Get then yields nothing and logs an error instead of handing out a
    // partial probe.
    stored.LightCoeffs.resize(26);
    EXPECT_FALSE(stored.Get());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "SerailizedSH holds 26 coefficients instead of 27"));
}

TEST_F(AmbientProbeTest, ExportKeepsTheAmbientProbeAndImportPutsItBack) {
    engine::RenderSettings::set_ambientProbe(NumberedProbe());
    auto asset = std::make_shared<LigthprobeContainer>();
    auto* exporter = engine::GameObject::Create("Export")->AddComponent<ExportAmbientSH>();
    exporter->LigthprobeContainer = asset;
    // The flag works as a button: OnValidate exports when it is set and clears it again, so one
    // tick makes one export.
    exporter->Export = true;
    exporter->OnValidate();
    EXPECT_FALSE(exporter->Export);
    EXPECT_EQ(*asset->LightProbe.Get(), NumberedProbe());

    // The probe is wiped and the mode changed, so what is found after the import can only have
    // come from the importer.
    engine::RenderSettings::set_ambientProbe({});
    engine::RenderSettings::set_ambientMode(engine::AmbientMode::Flat);
    auto* root = engine::GameObject::Create("Lit");
    auto* own = root->AddComponent<engine::MeshRenderer>();
    auto* below =
        engine::GameObject::Create("Below", root->transform())->AddComponent<engine::MeshRenderer>();
    auto* importer = root->AddComponent<ImportAmbientSH>();
    importer->LigthprobeContainer = asset;
    importer->ImportProbe();
    EXPECT_EQ(engine::RenderSettings::ambientMode(), engine::AmbientMode::Skybox);
    EXPECT_EQ(engine::RenderSettings::ambientProbe(), NumberedProbe());
    // Probe use goes off on the importer's own renderer and on the one in its child, so the whole
    // branch below it is covered and not just the object.
    EXPECT_EQ(own->lightProbeUsage(), engine::LightProbeUsage::Off);
    EXPECT_EQ(below->lightProbeUsage(), engine::LightProbeUsage::Off);

    // A damaged asset leaves the probe.
    asset->LightProbe.LightCoeffs.clear();
    // Emptied first: the numbered probe left from the import above would hide whether the second
    // import wrote anything.
    engine::RenderSettings::set_ambientProbe({});
    importer->ImportProbe();
    EXPECT_EQ(engine::RenderSettings::ambientProbe(), SphericalHarmonicsL2());
}

TEST_F(AmbientProbeTest, CopyLightmapTakesThePlaceOfItsParentsFirstChild) {
    auto* parent = engine::GameObject::Create("Baked");
    auto* first =
        engine::GameObject::Create("First", parent->transform())->AddComponent<engine::MeshRenderer>();
    first->set_lightmapIndex(3);
    first->set_lightmapScaleOffset({0.5f, 0.25f, 0.1f, 0.2f});
    // Created after First, so First stays the parent's first child and is the one copied from.
    auto* copy = engine::GameObject::Create("Copy", parent->transform());
    auto* renderer = copy->AddComponent<engine::MeshRenderer>();
    auto* action = copy->AddComponent<CopyLightmap>();
    // A frame passes before the call to show that copying happens in Copy and not by itself; -1 is
    // the index of a renderer without a lightmap.
    step().Step();
    EXPECT_EQ(renderer->lightmapIndex(), -1) << "nothing at creation";
    action->Copy();
    EXPECT_EQ(renderer->lightmapIndex(), 3);
    EXPECT_EQ(renderer->lightmapScaleOffset(), Vector4(0.5f, 0.25f, 0.1f, 0.2f));
    // Without a parent it does nothing.
    engine::GameObject::Create("Alone")->AddComponent<CopyLightmap>()->Copy();
}

}  // namespace
}  // namespace fox::scenescripts

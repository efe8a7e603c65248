/*
 * Checks the committed bundles against a fresh pack of their sources, and the start-up entries
 * against a fixed list of names. The packing tests write to a temporary folder that the fixture
 * removes, and read the committed content folder only for comparison. Others open the committed
 * bundles through the engine, feed the packer bad sources, and load the scene configuration and
 * bundle builder from the same content. Several expectations are literal lists, so a deliberate
 * change of content has to be made here as well.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/Hash128.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/tests/EngineTestSupport.h"
#include "services/assets/BundleArchiveReader.h"
#include "services/assets/BundleBuilder.h"
#include "services/assets/BundlePacker.h"
#include "services/resources/SceneResourcesConfig.h"
#include "services/startup/ServicesStartupEntries.h"

namespace fox::services::assets {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty vector, not as an error, so callers compare file
// names too.
std::vector<std::uint8_t> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Paths are relative to the folder and use forward slashes, so two trees can be compared wherever
// they lie. A missing folder throws, which fails the test, instead of passing for an empty one.
std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) out.insert(fs::relative(entry.path(), folder).generic_string());
    return out;
}

class BundlePackerTest : public engine::testing::EngineTest {
protected:
    // The engine needs the archive reader before a test calls LoadFromMemory, so every test of the
    // fixture gets it up front.
    BundlePackerTest() { InstallBundleArchiveReader(); }
    ~BundlePackerTest() override {
        // The error_code overload keeps the destructor from throwing, and a test that never
        // created the folder is no error.
        std::error_code ec;
        fs::remove_all(out_, ec);
    }
    fs::path content_ = fs::path(FOX_SOURCE_DIR) / "content";
    // The process id keeps test processes running side by side apart: process 4242 works in
    // "fox-packed-4242".
    fs::path out_ = fs::temp_directory_path() / ("fox-packed-" + std::to_string(::getpid()));
};

// foxglove-bundles pack content/bundle-sources content/bundles writes what is committed.
TEST_F(BundlePackerTest, TheContentsBundlesAreCurrent) {
    std::vector<fs::path> written;
    std::string error;
    // An assertion, not an expectation: after a failed pack the folders walked below may not
    // exist.
    ASSERT_TRUE(BundlePacker::Pack(content_ / "bundle-sources", out_ / "bundles", out_ / "StreamingAssets",
                                   written, error))
        << error;
    for (const char* folder : {"bundles", "StreamingAssets"}) {
        // Comparing the name sets catches files that exist only in the committed folder, which the
        // loop over the packed files would never visit.
        EXPECT_EQ(Files(out_ / folder), Files(content_ / folder)) << folder;
        for (const std::string& file : Files(out_ / folder))
            EXPECT_EQ(Read(out_ / folder / file), Read(content_ / folder / file))
                << "content/" << folder << "/" << file
                << " is stale: run foxglove-bundles pack content/bundle-sources content/bundles";
    }
    // The comparison above would still hold if the sources and the committed folder both gained a
    // shipped bundle, so the shipped names are spelled out.
    EXPECT_EQ(Files(content_ / "StreamingAssets"),
              (std::set<std::string>{"t_knife_fang_albedo", "t_rifle_ar_albedo"}));
}

TEST_F(BundlePackerTest, ThePackedBundlesOpenAndTheManifestHoldsTheirHashes) {
    // Opens the committed bundles and does not pack anything; that they match their sources is the
    // previous test's concern.
    const fs::path folder = content_ / "bundles" / "1";
    auto manifestBytes = Read(folder / "AssetBundleManifest");
    engine::AssetBundle* manifestBundle = engine::AssetBundle::LoadFromMemory(manifestBytes);
    ASSERT_NE(manifestBundle, nullptr);
    auto* manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    // A vector comparison, so the order of the names counts as well as the names.
    EXPECT_EQ(
        manifest->GetAllAssetBundles(),
        (std::vector<std::string>{"imagerenderers", "shipment", "t_knife_fang_albedo", "t_rifle_ar_albedo"}));
    // The hash covers the bundle file's whole bytes, so rewriting a bundle without renewing the
    // manifest fails here under that bundle's name.
    for (const std::string& name : manifest->GetAllAssetBundles())
        EXPECT_EQ(manifest->GetAssetBundleHash(name), engine::Hash128::Of(Read(folder / name))) << name;

    for (const char* texture : {"t_rifle_ar_albedo", "t_knife_fang_albedo"}) {
        // Each of these bundles holds a texture with the bundle's own name, so one string serves
        // for both the file and the asset.
        engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(Read(folder / texture));
        ASSERT_NE(bundle, nullptr) << texture;
        auto* image = bundle->LoadAsset<engine::Texture2D>(texture);
        ASSERT_NE(image, nullptr) << texture;
        // Reading the width shows that the asset arrived as a texture with its size, not just as
        // an entry in the bundle.
        EXPECT_EQ(image->width(), 32);
    }
    // The pre-rendered icons, each named after its item and type.
    engine::AssetBundle* icons = engine::AssetBundle::LoadFromMemory(Read(folder / "imagerenderers"));
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->GetAllAssetNames(),
              (std::vector<std::string>{"909257413_Small_2", "-1906759481_Small_2"}));
    // Both names listed above must also load as textures; an asset of another kind would leave the
    // count short of two.
    EXPECT_EQ(icons->LoadAllAssets<engine::Texture2D>().size(), 2u);
    engine::AssetBundle* scenes = engine::AssetBundle::LoadFromMemory(Read(folder / "shipment"));
    ASSERT_NE(scenes, nullptr);
    // The scene is "Shipment" while its bundle file is "shipment": the two names differ in case
    // and are not interchangeable.
    EXPECT_EQ(scenes->GetAllScenePaths(), (std::vector<std::string>{"Shipment"}));
    EXPECT_TRUE(scenes->isStreamedSceneAssetBundle());
}

TEST_F(BundlePackerTest, SourcesThatCannotBePackedSayWhy) {
    const fs::path sources = out_ / "sources";
    // Pack never gets far enough to be relied on for creating folders here, so the test makes the
    // source folder itself.
    fs::create_directories(sources);
    // Each case has one thing for the packer to reject: an upper-case name, a repeated name, a
    // version of "..", an unknown kind, and a scene with no builder. The last names Bundles.json
    // as its file because that file is sure to exist, so the refusal is about the builder.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"Version": "1", "Bundles": [{"Name": "A", "Assets": []}]})", "bad or repeated bundle name A"},
        {R"({"Version": "1", "Bundles": [{"Name": "a", "Assets": []}, {"Name": "a", "Assets": []}]})",
         "bad or repeated bundle name a"},
        {R"({"Version": "..", "Bundles": []})", "bad version .."},
        {R"({"Version": "1", "Bundles": [{"Name": "a", "Assets": [{"Name": "x", "Kind": "Model", "File": "x"}]}]})",
         "unknown asset kind Model"},
        {R"({"Version": "1", "Bundles": [{"Name": "a", "Assets": [{"Name": "x", "Kind": "Scene", "File": "Bundles.json"}]}]})",
         "bundle a: scene x without a builder"},
    };
    for (const auto& c : cases) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Pack reads the file. Truncating keeps a longer earlier case from leaving its tail
        // behind.
        std::ofstream(sources / "Bundles.json", std::ios::trunc) << c.json;
        std::vector<fs::path> written;
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(BundlePacker::Pack(sources, out_ / "out", out_ / "shipped", written, error)) << c.json;
        // Messages are compared whole, so rewording one in the packer means changing it here.
        EXPECT_EQ(error, c.error) << c.json;
    }
}

// Needs no engine fixture: the factories are called but the tasks they make are never run.
TEST(ServicesStartupEntriesTest, TheBundleSceneResourceAudioAnalyticsAndSettingsEntriesAreBound) {
    std::set<std::string> bound;
    // A name counts only if its factory yields a task, so an entry whose factory returns null
    // shows up as a missing name.
    for (const auto& [name, factory] : startup::Entries())
        if (factory()) bound.insert(name);
    EXPECT_EQ(bound, (std::set<std::string>{"AssetBundleService",
                                            "LoadingProgressService",
                                            "BundlePrioritizerService",
                                            "AssetBundleResourcesService",
                                            "LocalBundlesCachingTask",
                                            "AudioMixerService",
                                            "AudioService",
                                            "AppsflyerIntegrationService",
                                            "GameAnalyticsIntegrationService",
                                            "FlurryIntegrationService",
                                            "CommonAnalyticsEventDataAggregatorService",
                                            "AnalyticsService",
                                            "InMenuUserSettingsService",
                                            "InGameUserSettingsService",
                                            "GameAudioContextService",
                                            "HeatmapDataCollectorContextService",
                                            "BattleAnalyticEventsDataAggregatorService",
                                            "MusicAudioService",
                                            "MusicPartsAudioService",
                                            "MatchmakingMusicChangeTask",
                                            "load AudioSourcesHolder from Prefabs/Audio/AudioSources",
                                            "load SceneResourcesConfigProvider from Config/SceneResources",
                                            "SceneResourceLoadingService",
                                            "StatisticsService"}));
}

// The scene configuration the start-up loads names the app's scenes.
TEST_F(BundlePackerTest, TheSceneResourcesNameTheAppsScenes) {
    // Points resource loading at the committed content, so the test reads the real configuration;
    // it has to come before the Load.
    engine().resources().set_root(content_);
    auto* provider = engine::Resources::Load<services::resources::SceneResourcesConfigProvider>(
        services::resources::SceneResourcesConfigProvider::ResourcePath);
    ASSERT_NE(provider, nullptr);
    std::vector<std::string> names, bundled;
    for (const auto& scene : provider->Config.Configs) {
        names.push_back(core::SceneTypes::Name(scene.SceneName));
        // The flag must agree with the scene's number: a defined scene numbered 3 must be marked
        // as a game scene, one numbered 2 must not. An undefined number must not be marked,
        // however high it is.
        EXPECT_EQ(scene.GameScene,
                  core::SceneTypes::IsDefined(scene.SceneName) && static_cast<int>(scene.SceneName) > 2);
        // Uses the name pushed a few lines above, so that push has to come first; the bundle
        // "shipment" and the scene "Shipment" give "shipment Shipment".
        if (scene.UseBundles) bundled.push_back(scene.BundleName + " " + names.back());
    }
    // The order is part of the expectation, so moving a scene within the configuration fails here
    // too.
    EXPECT_EQ(names, (std::vector<std::string>{"Loading", "Menu", "Matchmaking", "Map2", "Lab",
                                               "ShootingRange", "Shipment"}));
    // The third map only in its scene bundle, which the bundle sources build.
    EXPECT_EQ(bundled, (std::vector<std::string>{"shipment Shipment"}));
}

// The start-up caches what the bundle build ships in the streaming assets.
TEST_F(BundlePackerTest, TheBundleBuilderListsTheShippedBundles) {
    engine().resources().set_root(content_);
    auto* builder = engine::Resources::Load<BundleBuilder>(BundleBuilder::ResourcePath);
    ASSERT_NE(builder, nullptr);
    std::set<std::string> shipped;
    // Lists only the top level of the folder, by bare file name, because that is the form the
    // builder's list is compared in.
    for (const auto& entry : fs::directory_iterator(content_ / "StreamingAssets"))
        shipped.insert(entry.path().filename().string());
    // Turned into a set because the directory iteration has no fixed order, so the order of the
    // builder's list does not matter.
    EXPECT_EQ(std::set<std::string>(builder->StreamingAssetsResources.begin(),
                                    builder->StreamingAssetsResources.end()),
              shipped);
}

}  // namespace
}  // namespace fox::services::assets

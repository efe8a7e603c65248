#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Hash128.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "peers/bundles/BundleServerPeer.h"
#include "services/assets/AssetBundleService.h"

// The client's start-up loads the asset bundle service, which takes the sample's bundles from the
// embedded bundle server peer and from the app's streaming assets, on a stepped clock.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::TempFolder;
using services::assets::AssetBundleService;

std::vector<std::uint8_t> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BundleStartupTest, TheSampleBundlesComeFromTheEmbeddedPeerAndTheStreamingAssets) {
    TempFolder folder;
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = std::string(FOX_SOURCE_DIR) + "/content";
    options.data = (folder.path() / "data").string();
    options.matches = 0;
    SteppedGame run(options);
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    ASSERT_TRUE(run.game().InMenu());
    auto service = core::ContainerHolder::Container()->Resolve<AssetBundleService>();
    ASSERT_TRUE(service);
    for (int frame = 0; frame < 300 && !service->ManifestAvailable(); ++frame) run.Frame();
    ASSERT_TRUE(service->ManifestAvailable());
    EXPECT_EQ(service->ServerURL(), run.peers().addresses().bundles);
    const fs::path bundles = fs::path(options.content) / "bundles" / "1";
    EXPECT_EQ(service->GetBundleHash("t_rifle_ar_albedo"),
              engine::Hash128::Of(Read(bundles / "t_rifle_ar_albedo")));

    // A shipped texture from the streaming assets, and the sample scene bundle's map from the peer.
    engine::Ref<engine::Texture2D> texture;
    service->CacheBundle(
        "t_knife_fang_albedo",
        [&](engine::AssetBundle* bundle) {
            texture = bundle->LoadAsset<engine::Texture2D>("t_knife_fang_albedo");
        },
        true, true);
    bool loaded = false;
    service->LoadSceneResourceAsync(
        "sample_range", "SampleRange", true, [&] { loaded = true; }, engine::LoadSceneMode::Additive);
    for (int frame = 0; frame < 300 && !(texture.get() && loaded); ++frame) run.Frame();
    ASSERT_NE(texture.get(), nullptr);
    EXPECT_EQ(texture->width(), 32);
    ASSERT_TRUE(loaded);
    const engine::Scene scene = engine::SceneManager::GetSceneByName("SampleRange");
    ASSERT_TRUE(scene.IsValid());
    EXPECT_FALSE(scene.GetRootGameObjects().empty());
    EXPECT_EQ(run.peers().bundles()->requestCount(), 2u);  // the manifest and the scene bundle
    EXPECT_TRUE(engine::BundleCache::Of(run.game().engine())
                    .IsVersionCached("sample_range", service->GetBundleHash("sample_range")));
}

}  // namespace
}  // namespace fox::app

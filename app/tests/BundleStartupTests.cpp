#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/startup/StartUpOutcome.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Hash128.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/ManualClock.h"
#include "peers/bundles/BundleServerPeer.h"
#include "services/assets/AssetBundleService.h"
#include "services/resources/ItemTexturesLoader.h"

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
    SteppedGame::Options options = testing::MenuRunOptions(folder.path());
    SteppedGame run(options);
    ASSERT_TRUE(testing::StepIntoMenu(run));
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
        "shipment", "Shipment", true, [&] { loaded = true; }, engine::LoadSceneMode::Additive);
    for (int frame = 0; frame < 300 && !(texture.get() && loaded); ++frame) run.Frame();
    ASSERT_NE(texture.get(), nullptr);
    EXPECT_EQ(texture->width(), 32);
    ASSERT_TRUE(loaded);
    const engine::Scene scene = engine::SceneManager::GetSceneByName("Shipment");
    ASSERT_TRUE(scene.IsValid());
    EXPECT_FALSE(scene.GetRootGameObjects().empty());
    // The manifest, the pre-rendered icons the icon service asks for at start-up, and the scene bundle.
    EXPECT_EQ(run.peers().bundles()->requestCount(), 3u);
    EXPECT_TRUE(engine::BundleCache::Of(run.game().engine())
                    .IsVersionCached("imagerenderers", service->GetBundleHash("imagerenderers")));
    EXPECT_TRUE(engine::BundleCache::Of(run.game().engine())
                    .IsVersionCached("shipment", service->GetBundleHash("shipment")));

    // An item model in the menu shows the texture its bundle brings (the rifle's body, and its magazine
    // through the body material's "LOW_" variant); the app's material keeps its own.
    auto* model = engine::Resources::Load<engine::GameObject>("Prefabs/Weapons/Models/RIFLE_AR");
    ASSERT_NE(model, nullptr);
    const auto shown = [](engine::GameObject* root, const char* part) -> engine::Object* {
        engine::Transform* found = root->transform()->Find(part);
        auto* renderer = found ? found->gameObject()->GetComponent<engine::Renderer>() : nullptr;
        return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->GetTexture("_MainTex")
                                                      : nullptr;
    };
    engine::Object* builtIn = shown(model, "Model");
    ASSERT_NE(builtIn, nullptr);

    auto* rifle = engine::Object::Instantiate(model);
    auto* loader = rifle->GetComponent<services::resources::ItemTexturesLoader>();
    ASSERT_NE(loader, nullptr);
    for (int frame = 0; frame < 300 && !loader->IsOk(); ++frame) run.Frame();
    ASSERT_TRUE(loader->IsOk());
    ASSERT_NE(shown(rifle, "Model"), nullptr);
    EXPECT_EQ(shown(rifle, "Model")->name(), "t_rifle_ar_albedo");
    ASSERT_NE(shown(rifle, "Magazine"), nullptr);
    EXPECT_EQ(shown(rifle, "Magazine")->name(), "t_rifle_ar_albedo");
    EXPECT_EQ(shown(model, "Model"), builtIn);
    auto* copy = rifle->transform()->Find("Model")->gameObject()->GetComponent<engine::Renderer>();
    const auto shared = copy->sharedMaterial();
    engine::Object::DestroyImmediate(rifle);
    // The menu's weapon preview holds the default rifle, whose loader shares the copy: it keeps the
    // bundle's texture until the last rifle goes.
    EXPECT_EQ(shared->GetTexture("_MainTex")->name(), "t_rifle_ar_albedo");
    // A knife's model asks for its own texture; a pistol's has none in bundles and is done at once.
    auto* knife = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("Prefabs/Weapons/Models/KNIFE_FANG"));
    auto* knifeLoader = knife->GetComponent<services::resources::ItemTexturesLoader>();
    auto* pistol = engine::Object::Instantiate(
        engine::Resources::Load<engine::GameObject>("Prefabs/Weapons/Models/PISTOL_HORNET"));
    EXPECT_TRUE(pistol->GetComponent<services::resources::ItemTexturesLoader>()->IsOk());
    for (int frame = 0; frame < 300 && !knifeLoader->IsOk(); ++frame) run.Frame();
    ASSERT_TRUE(knifeLoader->IsOk());
    EXPECT_EQ(shown(knife, "Model")->name(), "t_knife_fang_albedo");
}

// The bundle server comes 30 s after the client: the start-up waits at the shipped bundles, retrying
// the manifest, and goes on to the menu once the server answers.
TEST(BundleStartupTest, TheStartUpWaitsForABundleServerThatStartsLate) {
    TempFolder folder;
    fs::create_directories(folder.path() / "data");
    peers::BundleServerPeer::Options serve;
    serve.root = std::string(FOX_SOURCE_DIR) + "/content/bundles";
    // A free port for the server to come on later.
    int port = 0;
    {
        peers::BundleServerPeer probe(serve);
        port = probe.Start();
        probe.Stop();
    }
    SteppedGame::Options options;
    options.content = std::string(FOX_SOURCE_DIR) + "/content";
    options.data = (folder.path() / "data").string();
    options.matches = 0;
    options.bundles = "http://127.0.0.1:" + std::to_string(port);
    std::optional<peers::BundleServerPeer> late;  // outlives the client and its kept-alive connection
    SteppedGame run(options);
    auto waited = [&](const std::string& text) {
        for (const auto& line : run.log().Lines(engine::LogType::Error))
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    const double start = run.clock().MonotonicSeconds();
    while (run.clock().MonotonicSeconds() - start < 30) run.Frame();
    EXPECT_FALSE(run.game().InMenu());
    EXPECT_FALSE(run.game().outcome().IsComplete());
    EXPECT_TRUE(waited("failed to load manifest, attempts count 5 next in 6.0625 seconds"));
    EXPECT_EQ(run.game().IncompleteReason(), "waiting at LocalBundlesCachingTask");

    serve.port = port;
    late.emplace(serve);
    late->Start();
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    EXPECT_TRUE(run.game().InMenu());
    EXPECT_TRUE(run.game().outcome().IsComplete());
    EXPECT_GE(late->requestCount(), 1u);
}

}  // namespace
}  // namespace fox::app

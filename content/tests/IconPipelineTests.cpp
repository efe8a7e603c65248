/*
 * Sends icon requests over the signal bus and compares the rendered pictures with stored PNG
 * files, byte for byte. The fixture sets up the two icon services with an empty cache folder and
 * answers their texture requests from files on disk. A test fires a request with a callback from
 * Note, steps frames until the expected number of answers is in, and then looks at the answers and
 * the last result. When the environment variable FOX_WRITE_GOLDEN is set, the stored files are
 * rewritten just before they are compared, so such a run renews them and cannot find a difference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "content/prefabs/BattlePrefabs.h"
#include "content/prefabs/IconPrefabs.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/resources/MaterialTextures.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "rendering/icons/ItemModelRenderContextService.h"
#include "rendering/icons/ItemRenderHash.h"
#include "rendering/icons/ObjectIconRenderContextService.h"
#include "rendering/icons/RenderResultsCache.h"
#include "services/assets/AssetRequestSignals.h"

namespace fox::content {
namespace {

namespace fs = std::filesystem;
using matchnet::ItemRenderType;
using WeaponRequest = matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>;

// A file that cannot be opened gives an empty vector and no error, so a missing picture shows up
// as a failed comparison.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The icon services over the shipped content, with the item textures served from the bundle sources
// as the bundle service would serve them.
class IconPipelineTest : public core::testing::CoreEngineTest {
protected:
    IconPipelineTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterBattlePrefabs(engine().resources());
        RegisterIconPrefabs(engine().resources());
        // Named after the running test, so that different tests do not find each other's saved
        // icons.
        folder_ = fs::temp_directory_path() /
                  ("fox-icon-pipeline-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A folder left by an earlier run could hold a saved icon, which would be read in place of
        // a new rendering.
        fs::remove_all(folder_);
        engine().application().SetPersistentDataPath(folder_.string());
        // The cache is static, so it is cleared here and again in the destructor, apart from the
        // files in the folder.
        rendering::RenderResultsCache::Clear();
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        auto* host = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // Shares the pointer with an empty owner, so the container never deletes the component; it
        // belongs to its scene object.
        container().RegisterInstance<core::ICoroutineExecutor>(
            std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), host));
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        container().RegisterInstance(
            core::ShareEngineObject(engine::Resources::Load<core::MaterialTexturesMapSettings>(
                "Config/MaterialTexturesMapSettings")));
        // Stands in for the bundle service and answers within the signal. The bundle name is used
        // as the name of the PNG file.
        textures_ = bus_->SubscribeScoped<services::assets::GetAssetSignal>(
            [this](const services::assets::GetAssetSignal& s) {
                const fs::path png =
                    fs::path(FOX_SOURCE_DIR) / "content/bundle-sources/textures" / (s.BundleName + ".png");
                // The callback receives a bare pointer, so the texture is kept here for the rest
                // of the test.
                served_.push_back(engine::Texture2D::FromPNG(ReadFile(png)));
                if (s.Callback) s.Callback(served_.back().get());
            },
            this);
        // The services are loaded last, when the registrations above and the texture listener are
        // in place.
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            rendering::ItemModelRenderContextService>(container());
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            rendering::ObjectIconRenderContextService>(container());
    }
    ~IconPipelineTest() override {
        context_->UnloadService();
        rendering::RenderResultsCache::Clear();
        std::error_code error;
        // The form with an error code does not throw, which matters in a destructor: a file that
        // cannot be removed must not end the test program.
        fs::remove_all(folder_, error);
    }

    // Makes a callback that records an answer as its label with + for a result or - for none, in
    // order of arrival. An empty answer leaves the previous result in place.
    std::function<void(const rendering::RenderResultPtr&)> Note(std::string label) {
        return [this, label](const rendering::RenderResultPtr& r) {
            answers_.push_back(label + (r ? "+" : "-"));
            if (r) result_ = r;
        };
    }
    static matchnet::protocol::WeaponConstructData Weapon(const std::string& path) {
        matchnet::protocol::WeaponConstructData data(nullptr, {});
        data.BodyPath = path;
        return data;
    }
    // Stops as soon as enough answers are in, or after the limit: 100 frames of 0.1 s are 10 s of
    // engine time. Running out is not reported here, so the caller has to check the answers.
    void FramesUntil(std::size_t count, int limit) {
        for (int i = 0; i < limit && answers_.size() < count; ++i) step().Step(0.1);
    }

    fs::path folder_;
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context_ = std::make_shared<core::CoreContext>();
    rt::ScopedSubscription textures_;
    std::vector<std::shared_ptr<engine::Texture2D>> served_;
    std::vector<std::string> answers_;
    rendering::RenderResultPtr result_;
};

TEST_F(IconPipelineTest, ASampleWeaponWithItsBundleTextureBecomesItsGoldenIcon) {
    bus_->FireSignal(WeaponRequest{Weapon("Prefabs/Weapons/RIFLE_AR"), Note("rifle"), ItemRenderType::Big});
    FramesUntil(1, 100);
    // Has to stop the test on failure, because the lines below use the result, which is null
    // without an answer.
    ASSERT_EQ(answers_, (std::vector<std::string>{"rifle+"}));
    // Shows that a texture really was requested over the bus.
    EXPECT_FALSE(served_.empty());
    const std::vector<std::uint8_t> png = result_->Texture->EncodeToPNG();
    const fs::path golden = fs::path(FOX_SOURCE_DIR) / "content/tests/fixtures/icons/RIFLE_AR_Big.png";
    if (std::getenv("FOX_WRITE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    EXPECT_EQ(png, ReadFile(golden));
    // Saved: the next run of the app reads it instead of rendering.
    const std::string file = rendering::RenderResultsCache::Folder() +
                             rendering::RenderResultsCache::BuildObjectName(result_->Id, ItemRenderType::Big);
    EXPECT_TRUE(fs::is_regular_file(file));
}

// The pre-rendered icons of the bundle "imagerenderers" are two upgrades as the pipeline draws them.
TEST_F(IconPipelineTest, TheBundledIconsAreTheUpgradesAsRendered) {
    using UpgradeRequest = matchnet::RequestItemModelRenderSignal<matchnet::UpgradeConstructData>;
    const fs::path sources = fs::path(FOX_SOURCE_DIR) / "content/bundle-sources/icons";
    for (const char* upgrade : {"SCOPE_X4", "MAG_EXTENDED"}) {
        SCOPED_TRACE(upgrade);
        const matchnet::UpgradeConstructData data{std::string("Prefabs/Weapons/Upgrades/") + upgrade};
        // Emptied for each upgrade; otherwise the first one's answer would satisfy the wait for
        // the second.
        answers_.clear();
        bus_->FireSignal(UpgradeRequest{data, Note(upgrade), ItemRenderType::Small});
        FramesUntil(1, 100);
        ASSERT_EQ(answers_, (std::vector<std::string>{std::string(upgrade) + "+"}));
        const std::vector<std::uint8_t> png = result_->Texture->EncodeToPNG();
        // The file name is built from the item's hash and the icon size. If either naming rule
        // changes, the file is not found and the comparison fails, even when the picture is the
        // same.
        const fs::path file = sources / (rendering::RenderResultsCache::BuildObjectName(
                                             rendering::ItemRenderHash::Of(data), ItemRenderType::Small) +
                                         ".png");
        if (std::getenv("FOX_WRITE_GOLDEN")) {
            fs::create_directories(sources);
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        EXPECT_EQ(png, ReadFile(file));
    }
}

// A request that cannot be met still gets its answer, an empty one, and does not block the request
// behind it.
TEST_F(IconPipelineTest, AnItemWithoutAModelIsAnsweredEmptyAndTheNextOneStillRenders) {
    bus_->FireSignal(
        WeaponRequest{Weapon("Prefabs/Weapons/NO_SUCH_GUN"), Note("missing"), ItemRenderType::Small});
    bus_->FireSignal(
        WeaponRequest{Weapon("Prefabs/Weapons/KNIFE_FANG"), Note("knife"), ItemRenderType::Small});
    // The weapon constructor reports the absent model at once: the gun is answered empty first.
    FramesUntil(2, 100);
    EXPECT_EQ(answers_, (std::vector<std::string>{"missing-", "knife+"}));
}

}  // namespace
}  // namespace fox::content

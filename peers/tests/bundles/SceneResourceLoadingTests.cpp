/*
 * Drives the scene loading service by the signals a running game fires and checks which maps are
 * ready, which bundle is cached next and where a scene is loaded from. The fixture describes six
 * scenes through three settings objects and registers them before the services start. Start loads
 * the manifest, then brings up the bundle queue and the scene service on top of it. The finished
 * maps are kept in storage, so tests can prepare that data beforehand or read it back afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/save/UnsafeDataStorageService.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/scenes/LoadedSceneSignal.h"
#include "core/scenes/SceneTypeAccordingMap.h"
#include "core/scenes/UnitySceneLoadTask.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/PlayerPrefs.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "peers/tests/bundles/BundleServiceTest.h"
#include "services/assets/BundlePrioritizerService.h"
#include "services/resources/SceneResourceLoadingService.h"

// Scenes from the app and from bundles, and the bundle maps unlocked one at a time, on a stepped clock
// against the bundle server peer.
namespace fox::peers {
namespace {

using core::SceneType;
using services::resources::SceneResourceConfig;
using services::resources::SceneResourceLoadingService;
using services::resources::SceneResourcesConfigProvider;

class SceneResourceLoadingTest : public testing::BundleServiceTest {
protected:
    SceneResourceLoadingTest() {
        // Map2 and Lab are the app's; ShootingRange is the bundle's scene, Highraise another bundle;
        // Terminal is configured but not offered.
        for (const char* scene : {"Map2", "LabScene", "Terminal"})
            engine().scenes().Register(scene, [](engine::Scene) {});
        // Ties each scene type to the name the scene is loaded by. The two can differ:
        // ShootingRange is loaded as SampleRange and Lab as LabScene.
        map->AccordingMap = {{SceneType::Menu, "Menu"},           {SceneType::Map2, "Map2"},
                             {SceneType::Lab, "LabScene"},        {SceneType::ShootingRange, "SampleRange"},
                             {SceneType::Highraise, "Highraise"}, {SceneType::Terminal, "Terminal"}};
        levels->GameLevelsSettings->AvailableLevels = {SceneType::Map2, SceneType::Lab,
                                                       SceneType::ShootingRange, SceneType::Highraise};
        // The last flag is set for the two bundle scenes. Highraise borrows the t_rifle bundle,
        // which is enough because the tests cache that bundle but load no scene out of it.
        Configure({{SceneType::Menu, false, "", false},
                   {SceneType::Map2, true, "", false},
                   {SceneType::Lab, true, "", false},
                   {SceneType::ShootingRange, true, "sample_range", true},
                   {SceneType::Highraise, true, "t_rifle", true},
                   {SceneType::Terminal, true, "", false}});
        container().RegisterInstance(map);
        container().RegisterInstance(levels);
        container().RegisterInstance(storage);
    }
    void Configure(std::vector<SceneResourceConfig> configs) {
        config = engine::ScriptableObject::CreateInstance<SceneResourcesConfigProvider>();
        config->Config.Configs = std::move(configs);
        // The container gets a shared pointer to the settings, while config stays a plain pointer
        // for the fixture's use.
        container().RegisterInstance(core::ShareEngineObject(config));
    }
    SceneResourceLoadingService& Start() {
        // The manifest comes first, then the queue, then the scene service. A test that has to
        // cache a bundle before the scene service exists does these steps itself instead of
        // calling Start.
        EXPECT_TRUE(LoadManifest());
        queue = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            services::assets::BundlePrioritizerService>(container());
        scenes =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<SceneResourceLoadingService>(
                container());
        return *scenes;
    }
    // A game played to its end on the map, then back in the menu.
    void Play(SceneType map) {
        // The end signal carries no map, so the scene loaded before it tells which one was
        // finished. The menu comes last because a menu visit is what may start the next caching.
        bus->FireSignal(core::LoadedSceneSignal{map});
        bus->FireSignal(matchnet::protocol::EndGameSignal{});
        bus->FireSignal(core::LoadedSceneSignal{SceneType::Menu});
    }
    // Drops the hashes and keeps the service's order, so comparisons with this list check the
    // order too.
    std::vector<SceneType> Ready() const {
        std::vector<SceneType> out;
        for (const auto& [scene, hash] : scenes->GetReadyToPlayScenes()) out.push_back(scene);
        return out;
    }
    // Searches the whole log for a part of a line, so a match says that it was written at some
    // time, not that it was written just now.
    bool Logged(const std::string& text) const {
        for (const auto& line : log().Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    SceneResourcesConfigProvider* config = nullptr;
    std::shared_ptr<core::SceneTypeAccordingMap> map = std::make_shared<core::SceneTypeAccordingMap>();
    std::shared_ptr<core::MatchmakerConnectionSettings> levels =
        std::make_shared<core::MatchmakerConnectionSettings>();
    // Belongs to the fixture and not to the service, so a service created later in the same test
    // finds what was saved before.
    std::shared_ptr<backend::UnsafeDataStorageService> storage =
        std::make_shared<backend::UnsafeDataStorageService>();
    // Both are null until Start, or the test itself, has created the services.
    std::shared_ptr<services::assets::BundlePrioritizerService> queue;
    std::shared_ptr<SceneResourceLoadingService> scenes;
};

// No bundle map is cached before a game was finished on every ready map; then one map a menu visit,
// the repeated run going on past maps finished before; a map finished twice is noted once.
TEST_F(SceneResourceLoadingTest, BundleMapsUnlockOneAtATimeAfterEveryReadyMapWasFinished) {
    Start();
    EXPECT_TRUE(Logged("<color=red>service load</color>"));
    // Menu is ready although the offered levels do not list it; the two bundle maps are missing
    // because neither is cached yet.
    EXPECT_EQ(Ready(), (std::vector<SceneType>{SceneType::Menu, SceneType::Map2, SceneType::Lab}));
    bus->FireSignal(core::LoadedSceneSignal{SceneType::Menu});
    EXPECT_TRUE(Logged("<color=red>notAllGameMapsLoaded</color>True"));
    Play(SceneType::Map2);
    Play(SceneType::Map2);
    // Lab is ready but not finished, so the menu visits inside Play start no caching.
    EXPECT_EQ(scenes->SavedData().LoadedScenes, (std::vector<SceneType>{SceneType::Map2}));
    EXPECT_FALSE(scenes->SceneIsLoading());

    // Lab was the last ready map without a finished game, so the menu visit at the end of this
    // call starts caching the first bundle map.
    Play(SceneType::Lab);
    EXPECT_TRUE(Logged("<color=red>notAllGameMapsLoaded</color>False"));
    EXPECT_TRUE(Logged("<color=red>start cache operation sample_range ShootingRange</color>"));
    EXPECT_TRUE(scenes->SceneIsLoading());
    // A menu visit meanwhile only says so.
    bus->FireSignal(core::LoadedSceneSignal{SceneType::Menu});
    EXPECT_TRUE(Logged("<color=red>load unavailable already loading: True</color>"));
    ASSERT_TRUE(RunUntil([&] { return !scenes->SceneIsLoading(); }, 10));
    EXPECT_TRUE(Logged("<color=red>sample_range ShootingRange cached</color>"));
    const auto ready = scenes->GetReadyToPlayScenes();
    ASSERT_EQ(ready.size(), 4u);
    // The new map comes after Menu, Map2 and Lab, which hold the places 0 to 2.
    EXPECT_EQ(ready[3].first, SceneType::ShootingRange);
    EXPECT_EQ(ready[3].second, service->GetBundleHash("sample_range").ToString());
    EXPECT_EQ(ready[3].second.size(), 32u);
    // ShootingRange is now among the ready maps but has no finished game, which closes the gate
    // again for Highraise.
    EXPECT_EQ(ready[1].second, "");
    // The new map not finished yet: the next map waits.
    EXPECT_EQ(queue->QueuedCount(), 0u);
    EXPECT_FALSE(Logged("start cache operation t_rifle"));

    // Stored across runs.
    EXPECT_EQ(
        storage
            ->LoadData<services::resources::SceneLoadingSavedData>(SceneResourceLoadingService::SavedDataKey)
            .LoadedScenes,
        (std::vector<SceneType>{SceneType::Map2, SceneType::Lab}));
}

TEST_F(SceneResourceLoadingTest, AMapWithACachedVersionAtStartIsCachedFirst) {
    bool cached = false;
    ASSERT_TRUE(LoadManifest());
    // Done before the scene service exists, so that the service finds a cached version of this
    // bundle when it starts.
    service->CacheBundle(
        "t_rifle", [&](engine::AssetBundle*) { cached = true; }, false, true);
    ASSERT_TRUE(RunUntil([&] { return cached; }, 5));
    // Both app maps are stored as finished before the service reads its data, so the very first
    // menu visit may start caching.
    storage->SaveData(SceneResourceLoadingService::SavedDataKey,
                      services::resources::SceneLoadingSavedData{{SceneType::Map2, SceneType::Lab}});
    queue = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
        services::assets::BundlePrioritizerService>(container());
    scenes = core::ServiceInitializationExtensions::RegisterAndLoadNewService<SceneResourceLoadingService>(
        container());
    bus->FireSignal(core::LoadedSceneSignal{SceneType::Menu});
    // ShootingRange stands before Highraise in the settings and would be next by order; the
    // version already cached puts Highraise ahead.
    EXPECT_TRUE(Logged("<color=red>start cache operation t_rifle Highraise</color>"));
}

// A map the matchmaker settings do not offer has no descriptor and loads as an app scene by its file
// name; a bundle scene loads out of its bundle; a direct load of a bundle scene is refused.
TEST_F(SceneResourceLoadingTest, ScenesLoadFromTheAppOrFromTheirBundle) {
    Start();
    for (const auto& descriptor : scenes->AvailableScenes())
        EXPECT_NE(descriptor.SceneName, SceneType::Terminal);
    // The callbacks write to these locals by reference, so both loads have to end before the test
    // does; the wait below sees to that.
    bool appDone = false;
    scenes->LoadSceneResourceAsync(SceneType::Terminal, engine::LoadSceneMode::Additive,
                                   [&] { appDone = true; });
    bool bundleDone = false;
    // Asked for while the Terminal load may still be under way, so the two kinds of load run side
    // by side.
    scenes->LoadSceneResourceAsync(SceneType::ShootingRange, engine::LoadSceneMode::Additive,
                                   [&] { bundleDone = true; });
    ASSERT_TRUE(RunUntil([&] { return appDone && bundleDone; }, 10));
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Terminal").IsValid());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("SampleRange").IsValid());
    EXPECT_THROW(scenes->LoadSceneResource(SceneType::ShootingRange), std::logic_error);
    scenes->LoadSceneResource(SceneType::Lab);
    // A direct load is not finished inside the call; the scene is looked up after one more frame.
    Frame();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("LabScene").IsValid());
}

// The scene task goes through the service; for the active scene it skips the load but completes.
TEST_F(SceneResourceLoadingTest, TheSceneTaskLoadsThroughTheServiceAndSkipsTheActiveScene) {
    Start();
    // The routines' host outlives the single-mode load, as the app's does.
    engine::Object::DontDestroyOnLoad(provider->gameObject());
    // Registered under its interface so that BuildUp can hand the service to the task. Both tasks
    // have to be built up before they run.
    container().RegisterInstance<core::ISceneResourceLoadingService>(
        std::static_pointer_cast<core::ISceneResourceLoadingService>(scenes));
    auto task = std::make_shared<core::UnitySceneLoadTask>(SceneType::ShootingRange, true,
                                                           engine::LoadSceneMode::Single);
    container().BuildUp(task);
    int completed = 0;
    task->OnComplete.Add([&](core::Task&) { ++completed; });
    task->Run();
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, 10));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SampleRange");

    // The same scene again, now the active one. No frame is run after Run, so the count going from
    // 1 to 2 shows that the task completes within the call.
    auto again = std::make_shared<core::UnitySceneLoadTask>(SceneType::ShootingRange, true,
                                                            engine::LoadSceneMode::Single);
    container().BuildUp(again);
    again->OnComplete.Add([&](core::Task&) { ++completed; });
    again->Run();
    EXPECT_EQ(completed, 2);
}

TEST_F(SceneResourceLoadingTest, StoredDataThatDoesNotReadStartsEmpty) {
    // Written before Start, because the service reads its saved data as it loads.
    engine::PlayerPrefs::Current().SetString(SceneResourceLoadingService::SavedDataKey, "{not json");
    Start();
    EXPECT_TRUE(scenes->SavedData().LoadedScenes.empty());
    // 3 reads as Map2, while 99 belongs to no scene type and is dropped without losing the entry
    // beside it. A newly created service is needed to read the text.
    engine::PlayerPrefs::Current().SetString(SceneResourceLoadingService::SavedDataKey,
                                             R"({"LoadedScenes":[3,99]})");
    scenes = core::ServiceInitializationExtensions::RegisterAndLoadNewService<SceneResourceLoadingService>(
        container());
    EXPECT_EQ(scenes->SavedData().LoadedScenes, (std::vector<SceneType>{SceneType::Map2}));
}

}  // namespace
}  // namespace fox::peers

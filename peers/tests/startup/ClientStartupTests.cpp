#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/config/Config.h"
#include "backend/log/ServerLogSink.h"
#include "backend/login/LoginService.h"
#include "backend/save/StorageInitializer.h"
#include "backend/startup/BackendStartupEntries.h"
#include "backend/startup/StartupBindings.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/ClientScenes.h"
#include "core/scenes/SceneManagerService.h"
#include "core/startup/ApplicationInitializer.h"
#include "core/startup/InitializationParameters.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequests.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"
#include "shared-logic/engine/ISharedLogic.h"

namespace fox::peers::testing {
namespace {

namespace fs = std::filesystem;

// The client as the app starts it, from its start scene, against the back-end and log server
// peers on loopback, on the manual clock and the sample game's content.
class ClientStartupTest : public core::testing::CoreEngineTest {
protected:
    ClientStartupTest() : peer_(PeerOptions()) {
        peer_.Start();
        logs_.Start();
        engine().resources().set_root(fs::path(FOX_SOURCE_DIR) / "content");
        engine().application().SetPersistentDataPath(folder_.path());
        auto* config = engine::Resources::Load<backend::Config>(backend::Config::kResourcePath);
        EXPECT_NE(config, nullptr);
        if (config) {
            config->DynamicURL = peer_.baseUrl();
            config->LogServer = logs_.baseUrl();
            config->LogServerEnabled = true;
        }
        backend::startup::BindStartupEntries();
        core::ClientScenes::Register(engine().scenes(), [](engine::Scene) {
            engine::GameObject* go = engine::GameObject::Create("ApplicationInitializer");
            go->SetActive(false);
            go->AddComponent<core::ApplicationInitializer>();
            go->SetActive(true);
        });
    }
    ~ClientStartupTest() override {
        core::InitializerBase::ResetStartUp();
        // The login service holds the container that holds it.
        container().Unregister<backend::Login::LoginService>();
        for (auto& [name, factory] : backend::startup::Entries())
            core::InitializationParameters::Unbind(name);
        core::InitializationParameters::Unbind("InitialTutorialRunTask");
        backend::ServerLogSink::Set(nullptr);
        backend::SaveSystem::StorageInitializer::ReleaseStorage();
        // The engine first: it closes its kept-alive connections, which the peers would wait for.
        step_.reset();
        engine_.reset();
        logs_.Stop();
        peer_.Stop();
    }
    static BackendPeer::Options PeerOptions() {
        BackendPeer::Options options;
        options.definitionsDir = fs::path(FOX_SOURCE_DIR) / "content" / "definitions";
        return options;
    }
    // Frames until `done` holds; every frame first waits briefly for the transfers' sockets.
    bool Pump(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine().webRequests().Wait(10);
            step().Step(1.0 / 30.0);
        }
        return done();
    }

    backend::SaveSystem::testing::TempFolder folder_;
    BackendPeer peer_;
    LogServerPeer logs_;
};

TEST_F(ClientStartupTest, TheStartSceneLogsInBuildsTheRulesAndReachesTheMenu) {
    engine::SceneManager::LoadScene("Loading");
    ASSERT_TRUE(Pump([&] { return log().Contains("scene Menu successfully loaded"); }))
        << "the client did not reach the menu";
    EXPECT_TRUE(log().Contains("start-up list <b>BaseTasks</b>"));
    EXPECT_TRUE(log().Contains("start-up list <b>BackendWithServices</b>"));
    EXPECT_TRUE(log().Contains("Services initialization complete"));
    EXPECT_FALSE(log().Contains("Initialization task failed"));
    EXPECT_NE(container().Resolve<shared::ISharedLogic>(), nullptr);
    auto manager = container().Resolve<core::SceneManagerService>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->CurrentSceneType(), core::SceneType::Menu);
    EXPECT_TRUE(container().IsRegistred<core::MenuContainer>());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
}

}  // namespace
}  // namespace fox::peers::testing

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "backend/tests/save/SaveTestSupport.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/SceneManagerService.h"
#include "engine/scene/SceneManager.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"
#include "peers/tests/startup/HeadlessClient.h"
#include "shared-logic/engine/ISharedLogic.h"

namespace fox::peers::testing {
namespace {

// The client as the app starts it, from its start scene, against the back-end and log server
// peers on loopback, on the manual clock and the sample game's content.
class ClientStartupTest : public ::testing::Test {
protected:
    ClientStartupTest() : peer_(BackendPeer::ContentOptions(fs::path(FOX_SOURCE_DIR) / "content")) {
        peer_.Start();
        logs_.Start();
        WriteClientContent(folder_ / "content", peer_.baseUrl(), [&](nlohmann::json& config) {
            config["LogServer"] = logs_.baseUrl();
            config["LogServerEnabled"] = true;
        });
        fs::create_directories(folder_ / "data");
        client_.emplace(folder_ / "content", folder_ / "data");
    }
    ~ClientStartupTest() override {
        // The client first: its engine closes its kept-alive connections, which the peers would wait for.
        client_.reset();
        logs_.Stop();
        peer_.Stop();
    }

    backend::SaveSystem::testing::TempFolder folder_;
    BackendPeer peer_;
    LogServerPeer logs_;
    std::optional<HeadlessClient> client_;
};

TEST_F(ClientStartupTest, TheStartSceneLogsInBuildsTheRulesAndReachesTheMenu) {
    HeadlessClient& client = *client_;
    ASSERT_TRUE(client.Pump([&] { return client.InMenu(); })) << "the client did not reach the menu";
    EXPECT_TRUE(client.log().Contains("start-up list <b>BaseTasks</b>"));
    EXPECT_TRUE(client.log().Contains("start-up list <b>BackendWithServices</b>"));
    EXPECT_TRUE(client.log().Contains("Services initialization complete"));
    EXPECT_FALSE(client.log().Contains("Initialization task failed"));
    EXPECT_NE(client.container().Resolve<shared::ISharedLogic>(), nullptr);
    auto manager = client.container().Resolve<core::SceneManagerService>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->CurrentSceneType(), core::SceneType::Menu);
    EXPECT_TRUE(client.container().IsRegistred<core::MenuContainer>());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
}

}  // namespace
}  // namespace fox::peers::testing

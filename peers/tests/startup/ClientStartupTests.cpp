#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/requests/RequestQueue.h"
#include "backend/startup/StartupProgress.h"
#include "backend/tests/save/SaveTestSupport.h"
#include "cmake/TestPaths.h"
#include "core/di/MenuContainer.h"
#include "core/scenes/SceneManagerService.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/PlayerPrefs.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"
#include "peers/tests/startup/HeadlessClient.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::peers::testing {
namespace {

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

rt::Guid GuidOf(const rt::Nullable<rt::Bytes>& bytes) {
    if (!bytes || bytes->size() != 16) return rt::Guid::Empty();
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(bytes->data(), 16));
}

// The client as the app starts it, from its start scene, against the back-end and log server
// peers on loopback, on the manual clock and the sample game's content.
class ClientStartupTest : public ::testing::Test {
protected:
    ClientStartupTest() : peer_(BackendPeer::ContentOptions(fs::path(FOX_SOURCE_DIR) / "content")) {
        peer_.Start();
        logs_.Start();
    }
    ~ClientStartupTest() override {
        // The client first: its engine closes its kept-alive connections, which the peers would wait for.
        client_.reset();
        peer_.ReleaseHeld();
        logs_.Stop();
        peer_.Stop();
    }
    // A start of the client on this device, the one before it ended.
    HeadlessClient& StartClient(const std::string& backendUrl = {}) {
        client_.reset();
        client_ = std::make_unique<HeadlessClient>(
            fs::path(FOX_SOURCE_DIR) / "content", folder_.path(), [&](backend::Config& config) {
                config.DynamicURL = backendUrl.empty() ? peer_.baseUrl() : backendUrl;
                config.LogServer = logs_.baseUrl();
                config.LogServerEnabled = true;
            });
        return *client_;
    }
    std::vector<PeerRequest> Logins() const {
        std::vector<PeerRequest> out;
        for (const auto& r : peer_.received())
            if (r.method == "InitRequest") out.push_back(r);
        return out;
    }
    bool ReachesTheMenu() {
        return client_->Pump([&] { return client_->log().Contains("scene Menu successfully loaded"); });
    }

    backend::testing::TempFolder folder_;
    BackendPeer peer_;
    LogServerPeer logs_;
    std::unique_ptr<HeadlessClient> client_;
};

TEST_F(ClientStartupTest, TheStartSceneLogsInBuildsTheRulesAndReachesTheMenu) {
    HeadlessClient& client = StartClient();
    ASSERT_TRUE(ReachesTheMenu()) << "the client did not reach the menu";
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

// The runner's progress log and its last word name what the back-end did wrong, not only that
// the start-up took too long.
TEST_F(ClientStartupTest, EachBackEndFailureIsTheReasonGivenForAStartUpThatDoesNotComplete) {
    // Nothing listens on port 1, and no other test's peer can take it meanwhile.
    const std::string closedPort = "http://127.0.0.1:1/api";
    auto always = [](BackendFault fault) {
        fault.times = -1;
        return fault;
    };
    struct Case {
        const char* what;
        std::function<void(BackendPeer&)> script;
        std::string backendUrl;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"refused", {}, closedPort, "InitRequest failed (no reply): Can't process request: "},
        {"silent",
         [](BackendPeer& p) { p.AddFault(BackendFault::Held(std::chrono::minutes(5), "InitRequest")); },
         {},
         "no reply to InitRequest after "},
        {"garbage",
         [&](BackendPeer& p) { p.AddFault(always(BackendFault::Garbage("InitRequest"))); },
         {},
         "InitRequest failed (HTTP 200): Can't process request - broken data: "},
        {"bad signature",
         [&](BackendPeer& p) {
             p.AddFault(always(BackendFault::WithCode(S::ResponseCode::BAD_SIGNATURE, {}, "InitRequest")));
         },
         {},
         "InitRequest failed (HTTP 200, BAD_SIGNATURE): Can't process request - bad signature. Attemp: "},
        {"maintenance",
         [](BackendPeer& p) { p.AddFault(BackendFault::InMaintenance(5, "InitRequest")); },
         {},
         "InitRequest failed (HTTP 200, SERVER_MAINTENANCE): Can't process request - bad server response "
         "code: "
         "SERVER_MAINTENANCE"},
        {"wrong version",
         [](BackendPeer& p) {
             p.AddFault(BackendFault::WithCode(S::ResponseCode::WRONG_CLIENT_VERSION, {}, "InitRequest"));
         },
         {},
         "InitRequest failed (HTTP 200, WRONG_CLIENT_VERSION): Can't process request - bad server response "
         "code: "
         "WRONG_CLIENT_VERSION"},
        {"status 500",
         [&](BackendPeer& p) { p.AddFault(always(BackendFault::WithStatus(500, "InitRequest"))); },
         {},
         "InitRequest failed (HTTP 500): Server return wrong response code: 500 with message: Internal "
         "Server Error"},
    };
    std::set<std::string> reasons;
    for (const Case& c : cases) {
        peer_.ClearFaults();
        peer_.ReleaseHeld();
        if (c.script) c.script(peer_);
        std::vector<std::string> printed;
        auto progress =
            std::make_shared<backend::startup::StartupProgress>([&](bool error, const std::string& text) {
                printed.push_back((error ? "[error] " : "[info] ") + text);
            });
        HeadlessClient& client = StartClient(c.backendUrl);
        client.engine().console().AddSink(progress);
        // Three seconds: retries have begun, the queue's own 15-second limit is far off.
        client.Pump([] { return false; }, 90, [&] { progress->Update(); });

        EXPECT_FALSE(progress->complete()) << c.what;
        const std::string reason = progress->IncompleteReason();
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << c.what << ": " << reason;
        reasons.insert(reason.substr(0, c.reason.size()));
        if (std::string(c.what) != "silent") {
            // The progress log printed it as it happened, once however often it was tried.
            int lines = 0;
            for (const std::string& line : printed) lines += line.rfind("[error] " + c.reason, 0) == 0;
            EXPECT_EQ(lines, 1) << c.what << ": " << ::testing::PrintToString(printed);
        }
        client_.reset();  // its console holds the progress, which writes to `printed`
    }
    EXPECT_EQ(reasons.size(), cases.size());
}

// The player's id is on the device before the request that creates the player goes out: a reply
// lost then (a kill, a dropped connection) leaves no player behind that the client does not use.
TEST_F(ClientStartupTest, AReplyLostAfterThePlayerWasMadeLeavesNoOrphanPlayer) {
    std::mutex mutex;
    std::vector<bool> keptWhenReceived;
    peer_.Route("InitRequest", [&](const PeerRequest& request, PeerReply& reply) {
        const std::string id = GuidOf(request.header->UserId).ToString();
        const std::string prefs = FileText(fs::path(folder_.path()) / engine::PlayerPrefs::kFileName);
        {
            std::lock_guard lock(mutex);
            keptWhenReceived.push_back(prefs.find(id) != std::string::npos);
        }
        peer_.profiles().Init(request, reply);
    });
    peer_.AddFault(BackendFault::Lost("InitRequest"));
    StartClient();
    ASSERT_TRUE(ReachesTheMenu());

    const auto logins = Logins();
    ASSERT_EQ(logins.size(), 2u) << "the lost reply and the retry";
    const rt::Guid player = GuidOf(logins[0].header->UserId);
    EXPECT_FALSE(player.IsEmpty());
    EXPECT_EQ(GuidOf(logins[1].header->UserId), player);
    EXPECT_EQ(keptWhenReceived, (std::vector<bool>{true, true}));
    EXPECT_EQ(peer_.profiles().Store().PlayerCount(), 1);
    EXPECT_EQ(client_->container().Resolve<backend::RequestQueue>()->PlayerId(), player);

    // The next start is the same player.
    StartClient();
    ASSERT_TRUE(ReachesTheMenu());
    EXPECT_EQ(GuidOf(Logins().back().header->UserId), player);
    EXPECT_EQ(peer_.profiles().Store().PlayerCount(), 1);
}

// The player's id lives in the stored settings as well as in the database, so a damaged database
// does not make a new player.
TEST_F(ClientStartupTest, ADamagedDatabaseKeepsThePlayer) {
    StartClient();
    ASSERT_TRUE(ReachesTheMenu());
    const rt::Guid player = client_->container().Resolve<backend::RequestQueue>()->PlayerId();
    ASSERT_FALSE(player.IsEmpty());
    client_.reset();

    const fs::path database = fs::path(folder_.path()) / "database.sqlite";
    ASSERT_TRUE(fs::exists(database));
    std::ofstream(database, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a');
    StartClient();
    ASSERT_TRUE(client_->Pump([&] { return Logins().size() == 2; }));
    EXPECT_EQ(GuidOf(Logins().back().header->UserId), player);
    EXPECT_EQ(peer_.profiles().Store().PlayerCount(), 1);
}

}  // namespace
}  // namespace fox::peers::testing

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backend/conflict/GlobalConflictApiTypes.h"
#include "backend/conflict/GlobalConflictCall.h"
#include "backend/records/ConflictResult.h"
#include "backend/records/DataCollection.h"
#include "backend/records/conflict/GlobalConflictState.h"
#include "backend/records/conflict/PlayerState.h"
#include "backend/records/conflict/TeamPlayersStat.h"
#include "cmake/TestPaths.h"
#include "peers/backend/ConflictService.h"
#include "peers/tests/requests/RequestQueueTestSupport.h"

namespace fox::peers::testing {
namespace {

namespace gc = backend::conflict;
using Api = gc::GlobalConflictApiTypes;
using Call = gc::GlobalConflictCall;
using Text = rt::Nullable<std::string>;

std::filesystem::path SampleDefinition() {
    return std::filesystem::path(FOX_SOURCE_DIR) / "content" / "GlobalConflict" / "GlobalConflict.json";
}

struct Answer {
    S::ResponseCode code = S::ResponseCode::UNDEFINED_RESPONSE;
    std::string debugInfo;
    rt::Nullable<rt::Bytes> data;
};

// The client's request queue against the back-end peer of the sample content, as foxglove-backend
// serves it, keeping its database in the test's folder; the client has logged in.
class GlobalConflictTest : public RequestQueueTest {
protected:
    GlobalConflictTest() {
        MakeQueue();
        StartPeer();
        Send("init", "InitRequest");
        EXPECT_TRUE(StepUntil([&] { return completed.size() == 1; }));
        me = queue->PlayerId().ToString();
    }
    ~GlobalConflictTest() override {
        queue.reset();
        backend::StorageInitializer::ReleaseStorage();
        step_.reset();
        engine_.reset();
        conflictPeer.reset();
    }

    void StartPeer(bool developer = false, std::filesystem::path definition = SampleDefinition()) {
        conflictPeer.reset();
        BackendPeer::Options options =
            BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content");
        options.definitionsDir.clear();  // the conflict needs no definitions pages
        options.dataDir = std::filesystem::path(folder.path()) / "peer";
        options.developerMode = developer;
        options.conflictDefinition = std::move(definition);
        conflictPeer = std::make_unique<BackendPeer>(options);
        conflictPeer->Start();
        config->DynamicURL = conflictPeer->baseUrl();
    }

    template <class... Args>
    Answer Ask(std::int32_t type, const Args&... args) {
        return Ask(Call::Make(type, args...));
    }
    Answer Ask(std::shared_ptr<S::TypedApiCall> call) {
        auto header = std::make_shared<S::Request>();
        header->GlobalConflictApiCall = std::move(call);
        Answer answer;
        bool done = false;
        auto item = queue->SendRequest(
            "GlobalConflictApiCall", header,
            [&](const std::shared_ptr<S::Response>& response,
                const std::shared_ptr<S::DataCollection>& collection) {
                answer.code = response->ResponseCode;
                answer.data = collection ? collection->Data : nullptr;
                done = true;
            },
            nullptr, nullptr, false);
        const std::size_t failedBefore = failedCodes.size();
        EXPECT_TRUE(StepUntil([&] { return done || failedCodes.size() > failedBefore; }));
        if (!done && failedCodes.size() > failedBefore) {
            answer.code = failedCodes.back();
            answer.debugInfo = failures.back();
        }
        return answer;
    }
    template <class T>
    static platform::Held<T> Result(const Answer& answer) {
        EXPECT_EQ(answer.code, S::ResponseCode::OK) << answer.debugInfo;
        EXPECT_TRUE(answer.data.HasValue());
        return Call::ReadResult<T>(answer.data ? *answer.data : rt::Bytes{0xc0});
    }

    std::shared_ptr<gc::PlayerState> Register(const char* team) {
        return Result<std::shared_ptr<gc::PlayerState>>(
            Ask(Api::Players::Register, Text("sample_conflict"), Text(me), Text(team)));
    }
    bool Deploy(std::int32_t node, const char* poi, const char* team = "red") {
        return Result<bool>(Ask(Api::PointsOfInterest::DeployPointOfInterestAsync, Text("sample_conflict"),
                                Text(me), Text(team), node, Text(poi)));
    }

    std::unique_ptr<BackendPeer> conflictPeer;
    std::string me;
};

TEST_F(GlobalConflictTest, TheCurrentConflictIsTheSampleFieldByField) {
    const auto served =
        Result<std::shared_ptr<gc::GlobalConflictState>>(Ask(Api::ConflictsSchedule::GetCurrentConflict));
    ASSERT_NE(served, nullptr);
    const auto sample = ConflictService::ReadDefinition(SampleDefinition());
    EXPECT_EQ(platform::MessagePackSerializer::Serialize(served),
              platform::MessagePackSerializer::Serialize(sample));
    EXPECT_EQ(*served->Id, "sample_conflict");
    EXPECT_EQ(served->Teams->size(), 2u);
    EXPECT_EQ(served->Map->Nodes->size(), 5u);
    EXPECT_EQ(served->Stages->size(), 4u);
    EXPECT_EQ(served->PointsOfInterest->size(), 2u);
    EXPECT_EQ((*served->DonationBonuses)[0]->Value.ToString(), "1.10");
    EXPECT_EQ((*served->Stages)[2]->Period, rt::TimeSpan::FromSeconds(3 * 24 * 3600));
    EXPECT_TRUE(conflictPeer->conflicts().DefinitionMessages().empty());
}

TEST_F(GlobalConflictTest, APlayerJoinsDonatesAndDeploysAndItAllSurvivesARestart) {
    const auto joined = Register("red");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(*joined->TeamId, "red");
    EXPECT_EQ(Result<std::shared_ptr<gc::PlayerState>>(
                  Ask(Api::Players::Register, Text("sample_conflict"), Text(me), Text("blue")))
                  ->TeamId,
              "red");  // joined once, its team kept
    EXPECT_EQ(Ask(Api::DonationStage::Donate, Text(me), 150).code, S::ResponseCode::OK);
    EXPECT_EQ(Ask(Api::Players::SetName, Text(me), Text("Fox")).code, S::ResponseCode::OK);

    EXPECT_TRUE(Deploy(2, "field_hospital"));
    // The point's cooldown lies ahead now: a second deploy is refused, on this node or another.
    EXPECT_FALSE(Deploy(2, "field_hospital"));
    EXPECT_FALSE(Deploy(3, "field_hospital"));
    // A general's point needs a general; a node neither held nor next to one is out of reach; unknown
    // points and nodes are no.
    EXPECT_FALSE(Deploy(3, "artillery"));
    EXPECT_FALSE(Deploy(5, "field_hospital"));
    EXPECT_FALSE(Deploy(9, "field_hospital"));
    EXPECT_FALSE(Deploy(2, "no_such_point"));

    StartPeer();
    const auto player = Result<std::shared_ptr<gc::PlayerState>>(
        Ask(Api::Players::GetPlayer, Text(me), Text("sample_conflict")));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->DonationPoints, 150);
    EXPECT_EQ(*player->Name, "Fox");
    ASSERT_EQ(player->DonationBonuses->size(), 1u);  // the personal level of 100
    EXPECT_EQ(*(*player->DonationBonuses)[0]->ClientType, "xp");
    EXPECT_FALSE(Deploy(2, "field_hospital"));
    const auto points = Result<std::vector<std::shared_ptr<gc::PointOfInterest>>>(
        Ask(Api::PointsOfInterest::GetTeamPointsOfInterest, Text("sample_conflict"), Text("red")));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1]->NodeId, 2);
    EXPECT_EQ(*points[1]->OwnerTeam, "red");
    EXPECT_GT(points[1]->NextDeploy, rt::DateTime::UtcNow());

    const auto stat = Result<std::shared_ptr<gc::TeamPlayersStat>>(
        Ask(Api::Players::GetTeamPlayersStat, Text("sample_conflict")));
    EXPECT_EQ(*stat->PlayersCount, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(Result<std::int64_t>(
                  Ask(Api::Leaderboards::GetDonationTopMyPosition, Text(me), true, Text("sample_conflict"))),
              1);
    const auto top = Result<std::vector<std::shared_ptr<gc::PlayerState>>>(
        Ask(Api::Leaderboards::GetDonationTop, Text("sample_conflict"), Text(), 0, 10));
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(*top[0]->Id, me);
    const auto conflict =
        Result<std::shared_ptr<gc::GlobalConflictState>>(Ask(Api::ConflictsSchedule::GetCurrentConflict));
    EXPECT_EQ((*conflict->TeamsStates)[0]->DonationPoints, 150);
    // The conflict has no end yet: no result.
    EXPECT_EQ(Result<std::shared_ptr<S::ConflictResult>>(
                  Ask(Api::ConflictResults::GetResult, Text("sample_conflict"))),
              nullptr);
}

TEST_F(GlobalConflictTest, CallsThatAreRefused) {
    const std::string stranger = rt::Guid::NewGuid().ToString();
    EXPECT_EQ(Ask(Api::Players::Register, Text("sample_conflict"), Text(me), Text("green")).code,
              S::ResponseCode::WRONG_REQUEST_DATA);
    Register("red");
    struct Case {
        const char* name;
        std::shared_ptr<S::TypedApiCall> call;
    };
    const Case cases[] = {
        {"register another player",
         Call::Make(Api::Players::Register, Text("sample_conflict"), Text(stranger), Text("red"))},
        {"read another player", Call::Make(Api::Players::GetPlayer, Text(stranger), Text("sample_conflict"))},
        {"rename another player", Call::Make(Api::Players::SetName, Text(stranger), Text("x"))},
        {"donate for another player", Call::Make(Api::DonationStage::Donate, Text(stranger), 5)},
        {"deploy for another player",
         Call::Make(Api::PointsOfInterest::DeployPointOfInterestAsync, Text("sample_conflict"),
                    Text(stranger), Text("red"), 2, Text("field_hospital"))},
        {"deploy for another team",
         Call::Make(Api::PointsOfInterest::DeployPointOfInterestAsync, Text("sample_conflict"), Text(me),
                    Text("blue"), 4, Text("field_hospital"))},
        {"read another team's points",
         Call::Make(Api::PointsOfInterest::GetTeamPointsOfInterest, Text("sample_conflict"), Text("blue"))},
        {"another's position", Call::Make(Api::Leaderboards::GetWinPointsTopMyPosition, Text(stranger), false,
                                          Text("sample_conflict"))},
        {"a zero donation", Call::Make(Api::DonationStage::Donate, Text(me), 0)},
        {"a negative donation", Call::Make(Api::DonationStage::Donate, Text(me), -10)},
        {"a battle result from a phone",
         Call::Make(Api::Battle::RegisterBattleResult, Text(me), 2, true, rt::Decimal(2), rt::Decimal(1))},
        {"another conflict", Call::Make(Api::Players::GetPlayer, Text(me), Text("other_conflict"))},
        {"a page too large",
         Call::Make(Api::Leaderboards::GetWinPointsTop, Text("sample_conflict"), Text(), 0, 1000)},
        {"a negative page",
         Call::Make(Api::Leaderboards::GetWinPointsTop, Text("sample_conflict"), Text(), -1, 10)},
        {"an unknown call", Call::Make(150)},
        {"too few arguments", Call::Make(Api::Players::GetPlayer, Text(me))},
        {"arguments of the wrong type", Call::Make(Api::DonationStage::Donate, Text(me), Text("5"))},
        {"a debug call without developer mode", Call::Make(Api::Debug::AddTime, 3600)},
        {"a prototype list without developer mode", Call::Make(Api::Debug::ListConflictPrototypes)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask(c.call).code, S::ResponseCode::WRONG_REQUEST_DATA) << c.name;
    }
    auto garbage = std::make_shared<S::TypedApiCall>();
    garbage->Type = Api::ConflictsSchedule::GetCurrentConflict;
    garbage->Data = rt::Bytes{0x91, 0xc1};
    EXPECT_EQ(Ask(garbage).code, S::ResponseCode::WRONG_REQUEST_DATA);
    garbage->Data = rt::Bytes{0xdd, 0x7f, 0xff, 0xff, 0xff};  // an array of two billion announced
    EXPECT_EQ(Ask(garbage).code, S::ResponseCode::WRONG_REQUEST_DATA);
    garbage->Data = nullptr;
    EXPECT_EQ(Ask(garbage).code, S::ResponseCode::WRONG_REQUEST_DATA);
    // Without the player's current session nothing is answered.
    const std::int64_t session = queue->SessionId;
    queue->SessionId = session + 1;
    EXPECT_EQ(Ask(Api::Players::GetPlayer, Text(me), Text("sample_conflict")).code,
              S::ResponseCode::WRONG_SESSION);
    queue->SessionId = session;
    // None of them changed the player.
    const auto player = Result<std::shared_ptr<gc::PlayerState>>(
        Ask(Api::Players::GetPlayer, Text(me), Text("sample_conflict")));
    EXPECT_EQ(player->DonationPoints, 0);
    EXPECT_TRUE(player->Name.IsNull());
}

TEST_F(GlobalConflictTest, DeveloperCallsInDeveloperMode) {
    StartPeer(true);
    Register("red");
    EXPECT_TRUE(Deploy(2, "field_hospital"));
    EXPECT_FALSE(Deploy(2, "field_hospital"));
    // Past the point's two hours of cooldown it deploys again.
    EXPECT_EQ(Ask(Api::Debug::AddTime, 2 * 3600).code, S::ResponseCode::OK);
    EXPECT_TRUE(Deploy(2, "field_hospital"));
    EXPECT_EQ(Result<std::vector<Text>>(Ask(Api::Debug::ListConflictPrototypes)),
              (std::vector<Text>{"sample_conflict"}));

    auto prototype = ConflictService::ReadDefinition(SampleDefinition());
    prototype->Id = "second_conflict";
    EXPECT_EQ(Result<Text>(Ask(Api::Debug::StartConflictByProto, prototype)), "second_conflict");
    EXPECT_EQ(
        *Result<std::shared_ptr<gc::GlobalConflictState>>(Ask(Api::ConflictsSchedule::GetCurrentConflict))
             ->Id,
        "second_conflict");
    // A prototype that fails its checks is not started.
    prototype->Teams->clear();
    EXPECT_EQ(Ask(Api::Debug::StartConflictByProto, prototype).code, S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(Ask(Api::Debug::StartConflictById, Text("no_such")).code, S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(Result<Text>(Ask(Api::Debug::StartConflictById, Text("sample_conflict"))), "sample_conflict");
}

TEST_F(GlobalConflictTest, ABrokenDefinitionIsNotServedAndItsMessagesAreLogged) {
    std::ifstream in(SampleDefinition());
    auto json = nlohmann::json::parse(in);
    json["Stages"].erase(1);  // the donation stage, while donations stay defined
    const std::filesystem::path broken =
        std::filesystem::path(folder.path()) / "broken" / "GlobalConflict.json";
    std::filesystem::create_directories(broken.parent_path());
    std::ofstream(broken) << json.dump();
    StartPeer(false, broken);
    const Answer answer = Ask(Api::ConflictsSchedule::GetCurrentConflict);
    EXPECT_EQ(Result<std::shared_ptr<gc::GlobalConflictState>>(answer), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "GlobalConflict.json fails its checks and is not served"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "Conflict dont has 'donation' stage but defines donation levels. Remove donations "
                       "from conflict or switch on donation stage"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ValidateStages validator failed with error "));
    EXPECT_EQ(conflictPeer->conflicts().DefinitionMessages().size(), 3u);
    EXPECT_EQ(Ask(Api::Players::Register, Text("sample_conflict"), Text(me), Text("red")).code,
              S::ResponseCode::WRONG_REQUEST_DATA);
}

}  // namespace
}  // namespace fox::peers::testing

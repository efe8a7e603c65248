/*
 * Plays the global conflict as a logged-in player: calls go through the client's request queue to
 * a peer that serves the sample definition. Ask wraps a typed call in a request and steps the
 * engine until it is answered or fails; Result checks for success and decodes the payload. The
 * fixture logs in once and keeps the player id in me. StartPeer can be called again in mid-test:
 * the new peer uses the same data folder, so stored progress carries over, while developer mode
 * and the definition can change.
 */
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
using ConflictApi = gc::GlobalConflictApiTypes;
using ConflictCall = gc::GlobalConflictCall;
using ConflictText = rt::Nullable<std::string>;

std::filesystem::path SampleDefinition() {
    return std::filesystem::path(FOX_SOURCE_DIR) / "content" / "GlobalConflict" / "GlobalConflict.json";
}

// How one call ended. The code starts as UNDEFINED_RESPONSE so that a call that was never answered
// matches none of the expected codes; debugInfo is filled on failure and data on success.
struct ConflictAnswer {
    S::ResponseCode code = S::ResponseCode::UNDEFINED_RESPONSE;
    std::string debugInfo;
    rt::Nullable<rt::Bytes> data;
};

// The client's request queue against the back-end peer of the sample content, as foxglove-backend
// serves it, keeping its database in the test's folder; the client has logged in.
class GlobalConflictTest : public RequestQueueTest {
protected:
    // The order matters: the peer has to be listening before InitRequest is sent, and the player
    // id is read once that request has completed.
    GlobalConflictTest() {
        MakeQueue();
        StartPeer();
        Send("init", "InitRequest");
        EXPECT_TRUE(StepUntil([&] { return completed.size() == 1; }));
        me = queue->PlayerId().ToString();
    }
    // Takes down the client side first, from the queue to the engine, and the peer last, so the
    // peer is still there while the client lets go of it.
    ~GlobalConflictTest() override {
        queue.reset();
        backend::StorageInitializer::ReleaseStorage();
        step_.reset();
        engine_.reset();
        conflictPeer.reset();
    }

    // Starts the peer, or replaces a running one. The queue is kept, so the login made in the
    // constructor is not repeated.
    void StartPeer(bool developer = false, std::filesystem::path definition = SampleDefinition()) {
        // The old peer is destroyed before the new one is made because both keep their data in the
        // same folder.
        conflictPeer.reset();
        BackendPeer::Options options =
            BackendPeer::ContentOptions(std::filesystem::path(FOX_SOURCE_DIR) / "content");
        options.definitionsDir.clear();  // the conflict needs no definitions pages
        // The path is the same on each call, which is what lets a restarted peer find the earlier
        // player, donations and deploys.
        options.dataDir = std::filesystem::path(folder.path()) / "peer";
        options.developerMode = developer;
        options.conflictDefinition = std::move(definition);
        conflictPeer = std::make_unique<BackendPeer>(options);
        conflictPeer->Start();
        // Set after Start, when the address is known; a restarted peer may have another port, and
        // the queue has to follow it.
        config->DynamicURL = conflictPeer->baseUrl();
    }

    // Packs the arguments by their C++ types, so they must match what the call expects: strings go
    // in as ConflictText, and a text where a number belongs is refused by the peer.
    template <class... Args>
    ConflictAnswer Ask(std::int32_t type, const Args&... args) {
        return Ask(ConflictCall::Make(type, args...));
    }
    // A call can end in two ways: the callback below runs on success, or the base fixture's
    // failure lists grow. Stepping goes on until one of them happens.
    ConflictAnswer Ask(std::shared_ptr<S::TypedApiCall> call) {
        auto header = std::make_shared<S::Request>();
        header->GlobalConflictApiCall = std::move(call);
        ConflictAnswer answer;
        bool done = false;
        auto item = queue->SendRequest(
            "GlobalConflictApiCall", header,
            [&](const std::shared_ptr<S::Response>& response,
                const std::shared_ptr<S::DataCollection>& collection) {
                answer.code = response->ResponseCode;
                // A reply may come without a collection, and then data stays null.
                answer.data = collection ? collection->Data : nullptr;
                done = true;
            },
            nullptr, nullptr, false);
        // Earlier refused calls of the same test leave their codes in the list, so a new failure
        // is seen by growth and not by the list being non-empty.
        const std::size_t failedBefore = failedCodes.size();
        EXPECT_TRUE(StepUntil([&] { return done || failedCodes.size() > failedBefore; }));
        if (!done && failedCodes.size() > failedBefore) {
            answer.code = failedCodes.back();
            answer.debugInfo = failures.back();
        }
        return answer;
    }
    // For calls that should succeed. It uses EXPECT, so a failure is recorded and the code goes
    // on; 0xc0, the MessagePack nil, is then decoded in place of the missing data instead of
    // dereferencing a null.
    template <class T>
    static platform::Held<T> Result(const ConflictAnswer& answer) {
        EXPECT_EQ(answer.code, S::ResponseCode::OK) << answer.debugInfo;
        EXPECT_TRUE(answer.data.HasValue());
        return ConflictCall::ReadResult<T>(answer.data ? *answer.data : rt::Bytes{0xc0});
    }

    // Joins the logged-in player to a team. The returned state holds the team the player really
    // has, which is the earlier one if it had already joined.
    std::shared_ptr<gc::PlayerState> Register(const char* team) {
        return Result<std::shared_ptr<gc::PlayerState>>(Ask(ConflictApi::Players::Register,
                                                            ConflictText("sample_conflict"), ConflictText(me),
                                                            ConflictText(team)));
    }
    // False means the peer answered OK but the rules of the game forbid the deploy. A call that is
    // refused outright fails the check in Result instead.
    bool Deploy(std::int32_t node, const char* poi, const char* team = "red") {
        return Result<bool>(Ask(ConflictApi::PointsOfInterest::DeployPointOfInterestAsync,
                                ConflictText("sample_conflict"), ConflictText(me), ConflictText(team), node,
                                ConflictText(poi)));
    }

    std::unique_ptr<BackendPeer> conflictPeer;
    std::string me;
};

// Compares the served conflict with the definition read straight from the file.
TEST_F(GlobalConflictTest, TheCurrentConflictIsTheSampleFieldByField) {
    const auto served = Result<std::shared_ptr<gc::GlobalConflictState>>(
        Ask(ConflictApi::ConflictsSchedule::GetCurrentConflict));
    ASSERT_NE(served, nullptr);
    const auto sample = ConflictService::ReadDefinition(SampleDefinition());
    // Comparing serialized bytes covers all serialized fields at once, without an equality
    // operator for the nested types.
    EXPECT_EQ(platform::MessagePackSerializer::Serialize(served),
              platform::MessagePackSerializer::Serialize(sample));
    // The byte comparison would also pass if both sides had misread the file in the same way, so a
    // few values are checked against known ones.
    EXPECT_EQ(*served->Id, "sample_conflict");
    EXPECT_EQ(served->Teams->size(), 2u);
    EXPECT_EQ(served->Map->Nodes->size(), 5u);
    EXPECT_EQ(served->Stages->size(), 4u);
    EXPECT_EQ(served->PointsOfInterest->size(), 2u);
    // As text the decimal shows its scale too: 1.10 must not turn into 1.1.
    EXPECT_EQ((*served->DonationBonuses)[0]->Value.ToString(), "1.10");
    // Three days, or 259200 seconds.
    EXPECT_EQ((*served->Stages)[2]->Period, rt::TimeSpan::FromSeconds(3 * 24 * 3600));
    EXPECT_TRUE(conflictPeer->conflicts().DefinitionMessages().empty());
}

// Goes through joining, donating and deploying, restarts the peer on the same folder, and then
// reads everything back through other calls.
TEST_F(GlobalConflictTest, APlayerJoinsDonatesAndDeploysAndItAllSurvivesARestart) {
    const auto joined = Register("red");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(*joined->TeamId, "red");
    EXPECT_EQ(Result<std::shared_ptr<gc::PlayerState>>(Ask(ConflictApi::Players::Register,
                                                           ConflictText("sample_conflict"), ConflictText(me),
                                                           ConflictText("blue")))
                  ->TeamId,
              "red");  // joined once, its team kept
    // The 150 points show up three times after the restart: on the player, in the bonus for the
    // level of 100, and in the team's total.
    EXPECT_EQ(Ask(ConflictApi::DonationStage::Donate, ConflictText(me), 150).code, S::ResponseCode::OK);
    EXPECT_EQ(Ask(ConflictApi::Players::SetName, ConflictText(me), ConflictText("Fox")).code,
              S::ResponseCode::OK);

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

    // From here on the answers come from a new peer object, so what it knows of the player has to
    // come from the data folder.
    StartPeer();
    const auto player = Result<std::shared_ptr<gc::PlayerState>>(
        Ask(ConflictApi::Players::GetPlayer, ConflictText(me), ConflictText("sample_conflict")));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->DonationPoints, 150);
    EXPECT_EQ(*player->Name, "Fox");
    ASSERT_EQ(player->DonationBonuses->size(), 1u);  // the personal level of 100
    EXPECT_EQ(*(*player->DonationBonuses)[0]->ClientType, "xp");
    // The cooldown was stored as well: the restarted peer still refuses the point.
    EXPECT_FALSE(Deploy(2, "field_hospital"));
    const auto points = Result<std::vector<std::shared_ptr<gc::PointOfInterest>>>(
        Ask(ConflictApi::PointsOfInterest::GetTeamPointsOfInterest, ConflictText("sample_conflict"),
            ConflictText("red")));
    ASSERT_EQ(points.size(), 2u);
    // The deploy of the field hospital on node 2 is found in the second entry of the team's two
    // points.
    EXPECT_EQ(points[1]->NodeId, 2);
    EXPECT_EQ(*points[1]->OwnerTeam, "red");
    EXPECT_GT(points[1]->NextDeploy, rt::DateTime::UtcNow());

    const auto stat = Result<std::shared_ptr<gc::TeamPlayersStat>>(
        Ask(ConflictApi::Players::GetTeamPlayersStat, ConflictText("sample_conflict")));
    // One number per team: the single player is in the first team and the second has none.
    EXPECT_EQ(*stat->PlayersCount, (std::vector<std::int32_t>{1, 0}));
    // Positions count from 1, not 0: the only player stands at 1.
    EXPECT_EQ(Result<std::int64_t>(Ask(ConflictApi::Leaderboards::GetDonationTopMyPosition, ConflictText(me),
                                       true, ConflictText("sample_conflict"))),
              1);
    // The team is passed as null, and the page starts at 0 with room for 10 entries; one player
    // exists, so one comes back.
    const auto top = Result<std::vector<std::shared_ptr<gc::PlayerState>>>(Ask(
        ConflictApi::Leaderboards::GetDonationTop, ConflictText("sample_conflict"), ConflictText(), 0, 10));
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(*top[0]->Id, me);
    const auto conflict = Result<std::shared_ptr<gc::GlobalConflictState>>(
        Ask(ConflictApi::ConflictsSchedule::GetCurrentConflict));
    // The team's total equals the donation of its only member.
    EXPECT_EQ((*conflict->TeamsStates)[0]->DonationPoints, 150);
    // The conflict has no end yet: no result.
    EXPECT_EQ(Result<std::shared_ptr<S::ConflictResult>>(
                  Ask(ConflictApi::ConflictResults::GetResult, ConflictText("sample_conflict"))),
              nullptr);
}

// Calls that break a rule of the interface get an error code, unlike a deploy that the game rules
// forbid, which is answered with false. The player is read at the end to show that nothing was
// changed.
TEST_F(GlobalConflictTest, CallsThatAreRefused) {
    // A fresh random id, so it is not the logged-in player's.
    const std::string stranger = rt::Guid::NewGuid().ToString();
    // Must come before joining: a player who already has a team gets that team back from Register
    // instead of an error.
    EXPECT_EQ(Ask(ConflictApi::Players::Register, ConflictText("sample_conflict"), ConflictText(me),
                  ConflictText("green"))
                  .code,
              S::ResponseCode::WRONG_REQUEST_DATA);
    Register("red");
    struct Case {
        const char* name;
        std::shared_ptr<S::TypedApiCall> call;
    };
    // The calls are built in advance so that one loop can send them. Several would be valid but
    // for a single thing, such as the player id, the team or an amount of 0 or -10, which shows
    // what the refusal depends on.
    const Case cases[] = {
        {"register another player",
         ConflictCall::Make(ConflictApi::Players::Register, ConflictText("sample_conflict"),
                            ConflictText(stranger), ConflictText("red"))},
        {"read another player", ConflictCall::Make(ConflictApi::Players::GetPlayer, ConflictText(stranger),
                                                   ConflictText("sample_conflict"))},
        {"rename another player",
         ConflictCall::Make(ConflictApi::Players::SetName, ConflictText(stranger), ConflictText("x"))},
        {"donate for another player",
         ConflictCall::Make(ConflictApi::DonationStage::Donate, ConflictText(stranger), 5)},
        {"deploy for another player",
         ConflictCall::Make(ConflictApi::PointsOfInterest::DeployPointOfInterestAsync,
                            ConflictText("sample_conflict"), ConflictText(stranger), ConflictText("red"), 2,
                            ConflictText("field_hospital"))},
        {"deploy for another team",
         ConflictCall::Make(ConflictApi::PointsOfInterest::DeployPointOfInterestAsync,
                            ConflictText("sample_conflict"), ConflictText(me), ConflictText("blue"), 4,
                            ConflictText("field_hospital"))},
        {"read another team's points",
         ConflictCall::Make(ConflictApi::PointsOfInterest::GetTeamPointsOfInterest,
                            ConflictText("sample_conflict"), ConflictText("blue"))},
        {"another's position",
         ConflictCall::Make(ConflictApi::Leaderboards::GetWinPointsTopMyPosition, ConflictText(stranger),
                            false, ConflictText("sample_conflict"))},
        {"a zero donation", ConflictCall::Make(ConflictApi::DonationStage::Donate, ConflictText(me), 0)},
        {"a negative donation",
         ConflictCall::Make(ConflictApi::DonationStage::Donate, ConflictText(me), -10)},
        {"a battle result from a phone",
         ConflictCall::Make(ConflictApi::Battle::RegisterBattleResult, ConflictText(me), 2, true,
                            rt::Decimal(2), rt::Decimal(1))},
        {"another conflict", ConflictCall::Make(ConflictApi::Players::GetPlayer, ConflictText(me),
                                                ConflictText("other_conflict"))},
        {"a page too large", ConflictCall::Make(ConflictApi::Leaderboards::GetWinPointsTop,
                                                ConflictText("sample_conflict"), ConflictText(), 0, 1000)},
        {"a negative page", ConflictCall::Make(ConflictApi::Leaderboards::GetWinPointsTop,
                                               ConflictText("sample_conflict"), ConflictText(), -1, 10)},
        {"an unknown call", ConflictCall::Make(150)},
        {"too few arguments", ConflictCall::Make(ConflictApi::Players::GetPlayer, ConflictText(me))},
        {"arguments of the wrong type",
         ConflictCall::Make(ConflictApi::DonationStage::Donate, ConflictText(me), ConflictText("5"))},
        {"a debug call without developer mode", ConflictCall::Make(ConflictApi::Debug::AddTime, 3600)},
        {"a prototype list without developer mode",
         ConflictCall::Make(ConflictApi::Debug::ListConflictPrototypes)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask(c.call).code, S::ResponseCode::WRONG_REQUEST_DATA) << c.name;
    }
    // Built by hand, because Make would always produce well-formed arguments.
    auto garbage = std::make_shared<S::TypedApiCall>();
    garbage->Type = ConflictApi::ConflictsSchedule::GetCurrentConflict;
    // An array of one element followed by 0xc1, a byte that MessagePack never uses.
    garbage->Data = rt::Bytes{0x91, 0xc1};
    EXPECT_EQ(Ask(garbage).code, S::ResponseCode::WRONG_REQUEST_DATA);
    garbage->Data = rt::Bytes{0xdd, 0x7f, 0xff, 0xff, 0xff};  // an array of two billion announced
    EXPECT_EQ(Ask(garbage).code, S::ResponseCode::WRONG_REQUEST_DATA);
    // GetCurrentConflict takes no arguments, yet null data is refused too: even such a call has to
    // carry an encoded argument list.
    garbage->Data = nullptr;
    EXPECT_EQ(Ask(garbage).code, S::ResponseCode::WRONG_REQUEST_DATA);
    // Without the player's current session nothing is answered.
    const std::int64_t session = queue->SessionId;
    // The same read succeeds below with the right session number, so the number alone causes the
    // refusal.
    queue->SessionId = session + 1;
    EXPECT_EQ(Ask(ConflictApi::Players::GetPlayer, ConflictText(me), ConflictText("sample_conflict")).code,
              S::ResponseCode::WRONG_SESSION);
    // Put back before the last read, which would otherwise be refused as well.
    queue->SessionId = session;
    // None of them changed the player.
    const auto player = Result<std::shared_ptr<gc::PlayerState>>(
        Ask(ConflictApi::Players::GetPlayer, ConflictText(me), ConflictText("sample_conflict")));
    // Neither the donations of 0 and -10, the text "5", nor the attempts made with the stranger's
    // id left a trace.
    EXPECT_EQ(player->DonationPoints, 0);
    EXPECT_TRUE(player->Name.IsNull());
}

// Covers the debug calls, which CallsThatAreRefused shows being turned down by a peer without
// developer mode: moving time, listing prototypes and starting conflicts.
TEST_F(GlobalConflictTest, DeveloperCallsInDeveloperMode) {
    // Replaces the fixture's peer, which was started without developer mode.
    StartPeer(true);
    Register("red");
    EXPECT_TRUE(Deploy(2, "field_hospital"));
    EXPECT_FALSE(Deploy(2, "field_hospital"));
    // Past the point's two hours of cooldown it deploys again.
    EXPECT_EQ(Ask(ConflictApi::Debug::AddTime, 2 * 3600).code, S::ResponseCode::OK);
    // The same call was refused just before. After moving time by 7200 seconds the cooldown is
    // over, with no real waiting.
    EXPECT_TRUE(Deploy(2, "field_hospital"));
    EXPECT_EQ(Result<std::vector<ConflictText>>(Ask(ConflictApi::Debug::ListConflictPrototypes)),
              (std::vector<ConflictText>{"sample_conflict"}));

    // A copy of the sample under another id passes the checks, and the new id shows which conflict
    // is being served.
    auto prototype = ConflictService::ReadDefinition(SampleDefinition());
    prototype->Id = "second_conflict";
    EXPECT_EQ(Result<ConflictText>(Ask(ConflictApi::Debug::StartConflictByProto, prototype)),
              "second_conflict");
    // The started conflict takes the place of the sample as the current one.
    EXPECT_EQ(*Result<std::shared_ptr<gc::GlobalConflictState>>(
                   Ask(ConflictApi::ConflictsSchedule::GetCurrentConflict))
                   ->Id,
              "second_conflict");
    // A prototype that fails its checks is not started.
    prototype->Teams->clear();
    EXPECT_EQ(Ask(ConflictApi::Debug::StartConflictByProto, prototype).code,
              S::ResponseCode::WRONG_REQUEST_DATA);
    // Starting by id works for known prototypes only; an unknown id is an error and not a null
    // result.
    EXPECT_EQ(Ask(ConflictApi::Debug::StartConflictById, ConflictText("no_such")).code,
              S::ResponseCode::WRONG_REQUEST_DATA);
    EXPECT_EQ(
        Result<ConflictText>(Ask(ConflictApi::Debug::StartConflictById, ConflictText("sample_conflict"))),
        "sample_conflict");
}

// A definition that fails its checks does not keep the peer from starting: it runs without a
// conflict and reports the reasons in the log.
TEST_F(GlobalConflictTest, ABrokenDefinitionIsNotServedAndItsMessagesAreLogged) {
    std::ifstream in(SampleDefinition());
    auto json = nlohmann::json::parse(in);
    json["Stages"].erase(1);  // the donation stage, while donations stay defined
    const std::filesystem::path broken =
        std::filesystem::path(folder.path()) / "broken" / "GlobalConflict.json";
    // The folder has to exist first, as opening an output file does not create it.
    std::filesystem::create_directories(broken.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the peer reads it.
    std::ofstream(broken) << json.dump();
    StartPeer(false, broken);
    const ConflictAnswer answer = Ask(ConflictApi::ConflictsSchedule::GetCurrentConflict);
    // Having no conflict is a valid answer: the code is OK and the value is null.
    EXPECT_EQ(Result<std::shared_ptr<gc::GlobalConflictState>>(answer), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "GlobalConflict.json fails its checks and is not served"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "Conflict dont has 'donation' stage but defines donation levels. Remove donations "
                       "from conflict or switch on donation stage"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ValidateStages validator failed with error "));
    EXPECT_EQ(conflictPeer->conflicts().DefinitionMessages().size(), 3u);
    // With no conflict being served, the same Register call that works in other tests is refused,
    // even for a team of the sample.
    EXPECT_EQ(Ask(ConflictApi::Players::Register, ConflictText("sample_conflict"), ConflictText(me),
                  ConflictText("red"))
                  .code,
              S::ResponseCode::WRONG_REQUEST_DATA);
}

}  // namespace
}  // namespace fox::peers::testing

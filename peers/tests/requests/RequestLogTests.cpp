/*
 * Checks what the request queue leaves on disk and what it takes from replies. With a config flag
 * on, the signed body of each attempt is added to a requests log, which a benchmark later replays
 * under fresh players. The other tests feed definition sets to the client and follow three things
 * that can differ: the version in use, the loaded objects and the stored set. Results are looked
 * at only after frames have been stepped until the item is finished.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/definitions/DefinitionsComparer.h"
#include "backend/definitions/DefinitionsUpdater.h"
#include "backend/definitions/DefinitionsUtils.h"
#include "backend/records/BenchmarkRequest.h"
#include "backend/requests/RequestQueueBenchmark.h"
#include "backend/signing/MessageCoder.h"
#include "engine/settings/PlayerPrefs.h"
#include "peers/tests/requests/RequestQueueTestSupport.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/definitions/Definitions.h"

namespace fox::peers::testing {
namespace {

// The queue under test and its records, by their own names.
using namespace backend;
using namespace backend;

using peers::BackendFault;
using platform::MessagePackSerializer;
using Lines = std::vector<std::string>;

// Reads the whole file again on each call, so the result shows the log at that moment. Call it
// once something has been recorded.
std::shared_ptr<S::BenchmarkRequest> ReadLog() {
    const auto bytes = backend::testing::ReadFileBytes(RequestQueue::RequestsLogPath());
    return MessagePackSerializer::Deserialize<S::BenchmarkRequest>(bytes);
}

// Unwraps two layers: the signed body yields a DataCollection, and its Request field holds the
// header as MessagePack bytes of its own. Request is dereferenced, so the body must carry a
// header.
std::shared_ptr<S::Request> HeaderOf(const rt::Bytes& signedBody) {
    auto collection =
        MessagePackSerializer::Deserialize<S::DataCollection>(MessageCoder::GetData(signedBody));
    return MessagePackSerializer::Deserialize<S::Request>(*collection->Request);
}

TEST_F(RequestQueueTest, TheRequestsLogRecordsEveryAttemptWhenAsked) {
    MakeQueue();
    EXPECT_EQ(RequestQueue::RequestsLogPath(), folder.path() + "/requests.bin");
    auto item = Send("off");
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_FALSE(std::filesystem::exists(RequestQueue::RequestsLogPath()));

    // The flag takes effect on a queue that already exists. The 500 answer costs one attempt and
    // the second succeeds, which gives two entries for one item.
    config->DebugWriteRequestsOnDisk = true;
    peer.AddFault(BackendFault::WithStatus(500, "SyncTime"));
    item = Send("retried");
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    auto log = ReadLog();
    ASSERT_EQ(log->SerializedRequest->size(), 2u);  // once per attempt
    for (const auto& body : *log->SerializedRequest) {
        EXPECT_TRUE(MessageCoder::CheckSignature(*body));
        EXPECT_NE(HeaderOf(*body)->SyncTime, nullptr);
    }
    // Entry 1 is the second attempt, so it must match the body the item holds at the end.
    EXPECT_EQ(*(*log->SerializedRequest)[1], item->PostData);

    // A log that cannot be read starts afresh; the request still goes.
    backend::testing::WriteFileBytes(RequestQueue::RequestsLogPath(), {0x91, 0xc1});
    item = Send("afresh");
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    // One entry, not three: nothing of the earlier log is carried over.
    EXPECT_EQ(ReadLog()->SerializedRequest->size(), 1u);
    EXPECT_TRUE(
        this->log().Contains(engine::LogType::Warning, "The requests log cannot be read and starts afresh"));
    EXPECT_EQ(completed, (Lines{"off", "retried", "afresh"}));
}

TEST_F(RequestQueueTest, TheRecordedRequestsAreReplayedUnderNewPlayers) {
    // The last recorded request always fails: a pass ends with its reply whatever the code.
    peer.Route("Promo",
               [](const peers::PeerRequest&, peers::PeerReply&) { throw std::runtime_error("no promo"); });
    config->DebugWriteRequestsOnDisk = true;
    MakeQueue();
    Send("init", "InitRequest");
    Send("a");
    auto last = Send("b", "Promo");
    ASSERT_TRUE(StepUntil([&] { return last->Finished; }));
    // Promo fails, so its OK callback does not run: two completions, but three recorded bodies.
    ASSERT_EQ(completed.size(), 2u);
    const rt::Guid original = queue->PlayerId();
    ASSERT_EQ(ReadLog()->SerializedRequest->size(), 3u);
    // Recording goes off and the first queue is disposed of before the replay, so the log still
    // holds exactly the three bodies when the benchmark starts.
    config->DebugWriteRequestsOnDisk = false;
    queue->Dispose();
    queue.reset();

    auto* bench = engine::GameObject::Create("Benchmark")->AddComponent<RequestQueueBenchmark>();
    bench->SetPasses(2);
    ASSERT_TRUE(StepUntil([&] { return bench->Finished(); }, 6000));
    // 2 passes of 3 recorded requests make 6. The extra login that opens a pass is not counted,
    // though the peer sees it, hence 4 requests per pass below.
    EXPECT_EQ(bench->TotalRequestCount(), 6);
    EXPECT_EQ(bench->CurrentPass(), 2);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Total requests: 6"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Spent time: "));
    EXPECT_EQ(engine::PlayerPrefs::Current().GetInt("PlayerId"), -1);
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "SERVER_EXCEPTION"));

    // Each pass: a login as nobody, then the three recorded bodies under the player it made.
    const auto received = peer.received();
    // 3 original requests and 2 passes of 4 make 11. Pass 0 starts at index 3 and pass 1 at index
    // 7.
    ASSERT_EQ(received.size(), 3u + 2u * 4u);
    std::set<std::string> players{original.ToString()};
    for (size_t pass = 0; pass < 2; ++pass) {
        const size_t first = 3 + pass * 4;
        EXPECT_EQ(received[first].method, "InitRequest");
        EXPECT_EQ(*received[first].header->UserId, rt::Bytes(16, 0));
        const rt::Bytes player = *received[first + 1].header->UserId;
        // Checked first because the span below reads exactly 16 bytes.
        ASSERT_EQ(player.size(), 16u);
        players.insert(
            rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(player.data(), 16)).ToString());
        EXPECT_EQ(received[first + 1].method, "InitRequest");  // the recorded login
        EXPECT_EQ(received[first + 2].method, "SyncTime");
        EXPECT_EQ(received[first + 3].method, "Promo");
        for (size_t i = first + 1; i < first + 4; ++i) EXPECT_EQ(*received[i].header->UserId, player);
    }
    EXPECT_EQ(players.size(), 3u);  // a new player every pass
}

// Definitions that replies carry, against a definitions object in the global container.
class RepliedDefinitionsTest : public RequestQueueTest {
protected:
    // The definitions are registered before a test calls MakeQueue. The handler reads version and
    // failing under the mutex because it can run on a thread of the peer; version 0 means a reply
    // without definitions.
    RepliedDefinitionsTest() {
        container().RegisterInstance<shared::IGameDefinitions>(defs);
        peer.Route("SyncTime", [this](const peers::PeerRequest&, peers::PeerReply& reply) {
            std::lock_guard lock(mutex);
            if (version == 0) return;
            reply.response->DefsData = std::make_shared<S::DefsData>();
            reply.response->DefsData->Version = version;
            reply.response->DefsData->PageName->push_back(std::string("ItemDef"));
            reply.response->DefsData->Json->push_back("[{\"Id\": \"V" + std::to_string(version) + "\"}]");
            if (failing) reply.response->ResponseCode = S::ResponseCode::SERVER_EXCEPTION;
        });
    }
    // The lock is released before sending: the handler takes the same mutex, so holding it while
    // stepping would keep the reply from being made. The item's id follows the version, so
    // Reply(43) delivers one item with Id V43.
    void Reply(std::int32_t v, bool fail = false) {
        {
            std::lock_guard lock(mutex);
            version = v;
            failing = fail;
        }
        auto item = Send("v" + std::to_string(v));
        ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    }
    std::string LoadedId() const { return defs->ItemDefs->empty() ? "" : *(*defs->ItemDefs)[0]->Id; }

    std::shared_ptr<shared::Definitions> defs = std::make_shared<shared::Definitions>();
    std::mutex mutex;
    std::int32_t version = 0;
    bool failing = false;
};

TEST_F(RepliedDefinitionsTest, NewerDefinitionsAreStoredAndAppliedOnlyOnTheFirstReply) {
    MakeQueue();
    std::vector<std::int32_t> updates;
    queue->OnDefUpdate.Add([&](const std::shared_ptr<S::DefsData>& set) { updates.push_back(set->Version); });

    // The fixture's config starts at version 42, so 43 is newer. As the first reply of the run it
    // is applied at once, without OnDefUpdate.
    Reply(43);
    EXPECT_EQ(queue->Definitions().DefinitionsVersion, 43);
    EXPECT_EQ(LoadedId(), "V43");
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "<color=red>Try validate definitions</color>"));

    Reply(44);  // later in the run: stored and announced, applied at the next start
    EXPECT_EQ(updates, (std::vector<std::int32_t>{44}));
    EXPECT_EQ(queue->Definitions().DefinitionsVersion, 43);
    EXPECT_EQ(LoadedId(), "V43");
    EXPECT_EQ(DefinitionsUpdater::ReadDefsData()->Version, 44);

    Reply(43);  // not newer than what is in use: ignored
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(DefinitionsUpdater::ReadDefsData()->Version, 44);

    Reply(45, /*fail=*/true);  // an error reply's definitions count too
    EXPECT_EQ(updates, (std::vector<std::int32_t>{44, 45}));
    EXPECT_EQ(DefinitionsUpdater::ReadDefsData()->Version, 45);
    EXPECT_EQ(failures.size(), 1u);

    // The header still reports 43, the version in use, although 45 is stored by now.
    EXPECT_EQ(peer.received().back().header->DefsVersion, 43);
}

TEST_F(RepliedDefinitionsTest, StoredDefinitionsAreInForceFromTheNextStart) {
    auto set = std::make_shared<S::DefsData>();
    set->Version = 50;
    set->PageName->push_back(std::string("ItemDef"));
    set->Json->push_back(std::string(R"([{"Id": "STORED"}])"));
    // Saved before MakeQueue, because stored definitions are taken up while the queue is made; no
    // frame runs before the checks that follow.
    DefinitionsUpdater::SaveDefinitions(set);
    MakeQueue();
    EXPECT_EQ(LoadedId(), "STORED");
    EXPECT_EQ(queue->Definitions().DefinitionsVersion, 50);
    Reply(50);  // the same set again is not newer
    // The reply carried Id V50, so STORED here shows that it was not applied.
    EXPECT_EQ(LoadedId(), "STORED");
    EXPECT_EQ(peer.received().back().header->DefsVersion, 50);
}

TEST_F(RepliedDefinitionsTest, TheDeveloperCheckNamesThePagesThatDiffer) {
    // Builds two pages, of which only ItemDef depends on the argument. The client and server sets
    // then differ in that page alone, so one error line is expected, and it names ItemDefs rather
    // than the page name ItemDef.
    auto pages = [](const std::string& item) {
        auto set = std::make_shared<S::DefsData>();
        set->Version = 1;
        for (auto [name, json] :
             {std::pair<std::string, std::string>{"ItemDef", "[{\"Id\": \"" + item + "\"}]"},
              {"ItemRarityDef", R"([{"Id": "A", "Rarity": 2}])"}}) {
            set->PageName->push_back(name);
            set->Json->push_back(json);
        }
        return set;
    };
    ASSERT_TRUE(DefinitionsUtils::UpdateDefinitions(*pages("CLIENT"), *defs).Loaded);
    // pages is captured by value because the peer keeps the handler beyond the end of the test
    // body.
    peer.Route("DefsRequest", [pages](const peers::PeerRequest&, peers::PeerReply& reply) {
        reply.data = MessagePackSerializer::Serialize(pages("SERVER"));
    });
    MakeQueue();
    auto item = DefinitionsComparer::RequestServerDefs(*queue, defs);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_EQ(peer.received().back().method, "DefsRequest");
    EXPECT_NE(peer.received().back().header->DefsRequest, nullptr);
    std::vector<std::string> different;
    for (const auto& line : log().Lines(engine::LogType::Error))
        if (line.find("are different on client and server") != std::string::npos) different.push_back(line);
    EXPECT_EQ(different, (Lines{"Definitions 'ItemDefs' are different on client and server"}));
    EXPECT_EQ(LoadedId(), "CLIENT");  // the client's own stay as they are

    // Without definitions to compare, no item is returned and an error is logged, so a caller has
    // to check for null.
    EXPECT_EQ(DefinitionsComparer::RequestServerDefs(*queue, nullptr), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Please register IGameDefinitions in ContainerHolder.Container."));
}

}  // namespace
}  // namespace fox::peers::testing

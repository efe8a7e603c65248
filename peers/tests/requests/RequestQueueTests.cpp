/*
 * Drives a request queue against a scripted peer in the same process and checks what both sides
 * saw. A test typically builds the queue with MakeQueue(), gives the peer faults or routes, sends,
 * and steps the engine until a condition holds. The outcome shows in shared lists: completed for
 * callbacks that ran, failures for refusals, problems and warnings for connection trouble. Two
 * kinds of failure are kept apart: a failed attempt raises FailureCount and is retried a second
 * later, while a refusal by response code finishes the item at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backend/requests/PlayerPrefKeys.h"
#include "backend/signing/MessageCoder.h"
#include "engine/settings/PlayerPrefs.h"
#include "peers/tests/requests/RequestQueueTestSupport.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Guid.h"

namespace fox::peers::testing {
namespace {

// The queue under test and its records, by their own names.
using namespace backend;
using namespace backend;

using peers::BackendFault;
using Lines = std::vector<std::string>;

// Null or any length but 16 becomes the empty id, so a malformed field shows up as a failed
// comparison. The check has to come first because the fixed-extent span below requires exactly 16
// bytes.
rt::Guid GuidOf(const rt::Nullable<rt::Bytes>& bytes) {
    if (bytes.IsNull() || bytes->size() != 16) return rt::Guid::Empty();
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(bytes->data(), 16));
}

// The inverse of GuidOf(): the same byte order as ToByteArray(), so the result can be compared
// with the raw id bytes in a request header.
rt::Bytes BytesOf(const rt::Guid& id) {
    const auto b = id.ToByteArray();
    return rt::Bytes(b.begin(), b.end());
}

// The identity and session in the first reply must be stored by the queue and then appear in the
// header of the second request.
TEST_F(RequestQueueTest, ALoginThenARequestCarryIdentityAndSession) {
    MakeQueue();
    // This adds one "queue" entry per finished reply next to the caller's own entry. That is why
    // the test waits for a size of 2 after the login and 4 after the second request.
    queue->OnComplete.Add(
        [this](const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>&) {
            completed.push_back("queue");
        });
    Send("init", "InitRequest");
    ASSERT_TRUE(StepUntil([&] { return completed.size() == 2; }));
    EXPECT_EQ(completed, (Lines{"queue", "init"}));  // the queue's handlers first

    const auto& init = *responses[0];
    const rt::Guid player = GuidOf(init.PlayerId);
    ASSERT_FALSE(player.IsEmpty());
    EXPECT_EQ(queue->PlayerId(), player);
    // The id is compared both in the queue and in the save storage, since updating one without the
    // other would lose the player on the next start.
    EXPECT_EQ(*storage->GetString("PlayerId", nullptr), player.ToString());
    EXPECT_EQ(queue->ShortId(), 1);
    EXPECT_EQ(*storage->GetString("ShortId", nullptr), "1");
    EXPECT_EQ(queue->SessionId, init.SessionId);
    EXPECT_NE(init.SessionId, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "SHORT ID: 1"));

    auto item = Send("sync");
    ASSERT_TRUE(StepUntil([&] { return completed.size() == 4; }));
    EXPECT_TRUE(item->Finished);
    EXPECT_TRUE(item->SendTimstamp.has_value());
    EXPECT_TRUE(queue->SequentialRequests().empty());

    const auto received = peer.received();
    ASSERT_EQ(received.size(), 2u);
    // Before the login the header still carries an id: the bytes of the empty one, not null, which
    // is why it can be dereferenced here.
    EXPECT_EQ(*received[0].header->UserId, BytesOf(rt::Guid::Empty()));  // nobody yet
    const S::Request& h = *received[1].header;
    EXPECT_EQ(received[1].method, "SyncTime");
    EXPECT_NE(h.SyncTime, nullptr);
    EXPECT_EQ(*h.UserId, BytesOf(player));
    EXPECT_EQ(h.SessionId, init.SessionId);
    // The header's version fields are signed 32-bit, so the constants are cast the same way before
    // they are compared.
    EXPECT_EQ(h.SharedLogicVersion, static_cast<std::int32_t>(kCrc));
    EXPECT_EQ(h.DefsVersion, static_cast<std::int32_t>(kDefs));
    EXPECT_EQ(h.NetworkId, S::NetworkType::UNDEFINED_NETWORK);
    EXPECT_EQ(*h.DeviceUniqueId, engine().application().deviceUniqueIdentifier());
}

// A reply changes the player only if it holds a full, non-empty id and writing is not disabled.
// The short id follows the same decision: it is taken together with the player id or not at all.
TEST_F(RequestQueueTest, IdentityFromARepliesIsTakenOnlyWhenItNamesSomebody) {
    struct Case {
        const char* what;
        rt::Nullable<rt::Bytes> playerId;
        std::int32_t shortId;
        bool disable;
        bool taken;
    };
    const rt::Guid stranger = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // In the first four cases the queue must keep its own id and short id 3, even when the reply
    // brings -5. In the last one both values change, to the stranger's id and 7.
    const std::vector<Case> cases = {
        {"all-zero id", BytesOf(rt::Guid::Empty()), 0, false, false},
        {"short id", rt::Bytes{1, 2, 3, 4}, -5, false, false},
        {"no id", nullptr, 0, false, false},
        {"writing disabled", BytesOf(stranger), 0, true, false},
        {"another player", BytesOf(stranger), 7, false, true},
    };
    MakeQueue();
    const rt::Guid mine = rt::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Identity is set again for each case, so that a value taken from one reply cannot decide
        // the result of the next.
        queue->PlayerId(mine);
        queue->ShortId(3);
        queue->DisableWritePlayerIdFromResponse = c.disable;
        // The case is captured by value because the peer keeps the handler after this loop has
        // moved on.
        peer.Route("SyncTime", [c](const peers::PeerRequest&, peers::PeerReply& reply) {
            reply.response->PlayerId = c.playerId;
            reply.response->ShortId = c.shortId;
        });
        auto item = Send(c.what);
        ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
        EXPECT_EQ(queue->PlayerId(), c.taken ? stranger : mine);
        EXPECT_EQ(queue->ShortId(), c.taken ? c.shortId : 3);
    }
}

// Sequential requests go out one at a time in the order sent. Asynchronous ones neither wait for
// them nor hold them up.
TEST_F(RequestQueueTest, OneSequentialRequestIsInFlightWhileSideBySideOnesGoOn) {
    MakeQueue();
    // Five minutes is far longer than the test runs, so the login stays open until ReleaseHeld()
    // is called.
    peer.AddFault(BackendFault::Held(std::chrono::minutes(5), "InitRequest"));
    Send("a", "InitRequest");
    Send("b");
    Send("x", "SyncTime", /*async=*/true);
    ASSERT_TRUE(StepUntil([&] { return peer.heldCount() == 1 && completed.size() == 1; }));
    // Two more seconds give "b" ample time to go out if the queue did not hold it back behind "a".
    RunFor(2.0);
    EXPECT_EQ(completed, (Lines{"x"}));
    EXPECT_EQ(engine().webRequests().inFlight(), 1u);  // only the head, held by the peer
    // The one request received is "x". The held login is not in this list yet, and "b" has not
    // been posted.
    EXPECT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(queue->SequentialRequests().size(), 2u);
    EXPECT_TRUE(queue->AsyncRequests().empty());

    // Once the head is answered, "b" follows it: the order of completion is "x", "a", "b".
    peer.ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return completed.size() == 3; }));
    EXPECT_EQ(completed, (Lines{"x", "a", "b"}));
}

// A bad status, an unreadable body and a refused signature are treated alike: the item stays
// queued, waits a second and is posted again.
TEST_F(RequestQueueTest, AFailedAttemptIsRetriedASecondLater) {
    struct Case {
        const char* what;
        BackendFault fault;
        std::string message;
    };
    // Each fault is spent on one attempt. The retry then succeeds, so FailureCount is still 1 when
    // the item finishes.
    const std::vector<Case> cases = {
        {"status 500", BackendFault::WithStatus(500, "SyncTime"),
         "Server return wrong response code: 500 with message: Internal Server Error"},
        {"garbage body", BackendFault::Garbage("SyncTime"), "Can't process request - broken data: "},
        {"bad signature", BackendFault::WithCode(S::ResponseCode::BAD_SIGNATURE, {}, "SyncTime"),
         "Can't process request - bad signature. Attemp: 0"},
    };
    MakeQueue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log ties the message checked below to this case.
        log().Clear();
        peer.AddFault(c.fault);
        auto item = Send(c.what);
        ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 1; }));
        const double failedAt = engine().realtimeSinceStartup();
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.message))
            << ::testing::PrintToString(log().Lines());
        EXPECT_FALSE(item->Finished);
        // A null Loader means that no attempt is under way. The item has dropped the failed one
        // and does not get another until its delay is over.
        EXPECT_EQ(item->Loader, nullptr);
        RunFor(0.8);
        EXPECT_EQ(item->Loader, nullptr);  // still waiting
        ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
        // The delay is checked from both sides: no new attempt after 0.8 s, and no finish before
        // 1.0 s.
        EXPECT_GE(engine().realtimeSinceStartup() - failedAt, 1.0);
        EXPECT_EQ(completed.back(), c.what);
        EXPECT_EQ(item->FailureCount, 1);
    }
    // One failed attempt is too few for a connection event, and it is no refusal either, so both
    // lists stay empty.
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(problems.empty());
}

TEST_F(RequestQueueTest, ConnectionEventsComeFromTheThirdFailureOn) {
    // The delay does not grow with the number of failures: the first and the hundredth both wait
    // one second.
    EXPECT_EQ(RequestQueue::CalculateDelay(1), 1.0);
    EXPECT_EQ(RequestQueue::CalculateDelay(100), 1.0);
    MakeQueue();
    BackendFault fault = BackendFault::WithStatus(503, "SyncTime");
    // With -1 the fault is not used up by one attempt. The four failures in a row below depend on
    // it.
    fault.times = -1;
    peer.AddFault(fault);
    auto item = Send("a");
    // Failures one and two stay silent, the third raises the first event and the fourth the
    // second, so the number of events is the failure count minus two.
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 2; }));
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 3; }));
    EXPECT_EQ(problems.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 4; }));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[1], "Server return wrong response code: 503 with message: Service Unavailable");
    EXPECT_EQ(queue->CurrentRequestFailureCount(), 4);
    EXPECT_TRUE(warnings.empty());
    // Cancelling a sequential item removes it at once. Left in place it would go on failing at the
    // head and keep "b" from being sent.
    queue->CancelRequest(item);
    EXPECT_TRUE(queue->SequentialRequests().empty());

    // With offline rules a transport failure only warns; a critical one is still a problem.
    config->EnableOfflineSharedLogic = true;
    // Starting a second peer and stopping it again gives a well-formed address at which it no
    // longer listens. Attempts then fail in transport, without any HTTP status.
    peers::BackendPeer closed;
    closed.Start();
    const std::string deadUrl = closed.baseUrl();
    closed.Stop();
    // The address is changed after the queue was made, so the queue has to read it from the
    // configuration when it posts.
    config->DynamicURL = deadUrl;
    item = Send("b");
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 3; }));
    EXPECT_EQ(warnings.size(), 1u);
    // Still the two events of the first request: this third failure went to warnings instead.
    EXPECT_EQ(problems.size(), 2u);
    // A search that may only match at position 0 is a prefix test. The text after the prefix comes
    // from the transport and is left open.
    EXPECT_EQ(warnings[0].rfind("Can't process request: ", 0), 0u) << warnings[0];
    // The number in the message counts from zero, so the third failure reads 2.
    EXPECT_NE(warnings[0].find(" Attemp: 2"), std::string::npos) << warnings[0];
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Can't process request: "));
    EXPECT_TRUE(failures.empty());
}

// The limit runs from the moment an attempt begins. A timeout counts as a failed attempt and is
// retried like the others.
TEST_F(RequestQueueTest, NoReplyFifteenSecondsAfterPostingIsATimeout) {
    MakeQueue();
    peer.AddFault(BackendFault::Held(std::chrono::minutes(5), "SyncTime"));
    auto item = Send("a");
    ASSERT_TRUE(StepUntil([&] { return peer.heldCount() == 1; }));
    // The time already spent on the attempt is subtracted. If 0.3 s have passed, this runs 14.5 s
    // and stops at 14.8 s, just short of the limit; the next 0.5 s lead to 15.3 s, just past it.
    RunFor(14.8 - (engine().realtimeSinceStartup() - item->LoadingBeginTimestamp));
    EXPECT_EQ(item->FailureCount, 0);
    EXPECT_NE(item->Loader, nullptr);
    RunFor(0.5);
    EXPECT_EQ(item->FailureCount, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Can't process request: Connection timeout. Attemp: 0"));
    peer.ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_EQ(completed, (Lines{"a"}));
}

// A refused signature leads to retries and not to OnFailed, however often it happens here, so the
// item stays queued until it is cancelled.
TEST_F(RequestQueueTest, ABodyThePeerCannotVerifyIsRetriedAndNeverFails) {
    MakeQueue();
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    auto collection = std::make_shared<S::DataCollection>();
    // The body has two layers: the header is serialized into the collection's Request field, then
    // the collection itself is serialized and signed.
    collection->Request = platform::MessagePackSerializer::Serialize(header);
    rt::Bytes body = MessageCoder::AddSignature(platform::MessagePackSerializer::Serialize(collection));
    rt::Bytes tampered = body;
    // The byte is changed after signing, so body and signature no longer agree. An exclusive-or
    // with a non-zero value is certain to change it.
    tampered[3] ^= 0x5a;

    int done = 0;
    // Both sends below share this counter. It ends at 1 because the cancelled item does not call
    // back.
    auto count = [&done](const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>&) {
        ++done;
    };
    auto item = queue->SendRequestSerialized(tampered, "SyncTime", count);
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 2; }));
    EXPECT_EQ(peer.badSignatureCount(), 2);
    EXPECT_EQ(item->PostData, tampered);  // posted as it was queued
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't process request - bad signature. Attemp: 1"));
    // Its usual cause is said once.
    int explained = 0;
    // Each matching line adds 1. Two failures have been logged by now, but the explanation may
    // appear in just one of them.
    for (const std::string& line : log().Lines())
        explained += line.find(RequestQueue::kBadSignatureExplanation) != std::string::npos;
    EXPECT_EQ(explained, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(item->Finished);
    queue->CancelRequest(item);
    // Two seconds exceed the one-second retry delay, so an attempt that survived the cancel would
    // raise the peer's count to 3.
    RunFor(2.0);
    EXPECT_EQ(peer.badSignatureCount(), 2);

    // The same body without the changed byte goes through, which shows that the change alone
    // caused the refusals.
    item = queue->SendRequestSerialized(body, "SyncTime", count);
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_EQ(done, 1);
}

// A response code such as these is a final answer: the item finishes without a retry, OnFailed
// gets a text, and the caller's completion callback is not run.
TEST_F(RequestQueueTest, AnErrorCodeFinishesTheItemAndReachesOnFailed) {
    struct Case {
        const char* what;
        BackendFault fault;
        std::string method;
        // What OnFailed receives. It can be shorter than the logged line: for "server exception"
        // the reply's message "more" is in the log but not here.
        std::string text;
        std::string logged;
    };
    // The last case does not rely on its fault, which names a method that is not sent here. Its
    // refusal comes from the "Promo" route, whose exception the peer turns into SERVER_EXCEPTION
    // with the text "boom".
    const std::vector<Case> cases = {
        {"server exception", BackendFault::WithCode(S::ResponseCode::SERVER_EXCEPTION, "more", "SyncTime"),
         "SyncTime", "Can't process request - bad server response code: SERVER_EXCEPTION ",
         "Can't process request - bad server response code: SERVER_EXCEPTION  more"},
        {"serial number",
         BackendFault::WithCode(S::ResponseCode::WRONG_REQUEST_SERIAL_NUMBER, {}, "SyncTime"), "SyncTime",
         "Can't process request: wrong request serial number",
         "Can't process request: wrong request serial number"},
        {"maintenance", BackendFault::InMaintenance(638000000000000000, "SyncTime"), "SyncTime",
         "Can't process request - bad server response code: SERVER_MAINTENANCE ",
         "Can't process request - bad server response code: SERVER_MAINTENANCE "},
        {"handler error", BackendFault::WithStatus(200, "nothing"), "Promo",
         "Can't process request - bad server response code: SERVER_EXCEPTION boom",
         "Can't process request - bad server response code: SERVER_EXCEPTION boom"},
    };
    peer.Route("Promo",
               [](const peers::PeerRequest&, peers::PeerReply&) { throw std::runtime_error("boom"); });
    MakeQueue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().Clear();
        failures.clear();
        peer.ClearFaults();
        peer.AddFault(c.fault);
        auto item = Send(c.what, c.method);
        ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
        EXPECT_EQ(failures, (Lines{c.text}));
        // The count covers failed attempts. A reply that arrived and said no is not one of them.
        EXPECT_EQ(item->FailureCount, 0);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logged))
            << ::testing::PrintToString(log().Lines());
        EXPECT_TRUE(queue->SequentialRequests().empty());
    }
    EXPECT_TRUE(completed.empty());
}

TEST_F(RequestQueueTest, ACallbackErrorIsLoggedAndTheQueueGoesOn) {
    MakeQueue();
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    // Sent without the Send() helper, because this request needs a callback that throws instead of
    // one that records.
    queue->SendRequest(
        "SyncTime", header,
        [](const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>&) {
            throw std::runtime_error("handler broke");
        },
        nullptr, nullptr, false);
    // This request waits behind the one whose callback throws, so its completion proves that the
    // exception did not block the queue.
    Send("next");
    ASSERT_TRUE(StepUntil([&] { return completed.size() == 1; }));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error,
                       "Error in processing request 'SyncTime' - exception in OnComplete(...) event, check "
                       "subscribers code handler broke"));

    // When the queue's own handler fails, the caller's is not called.
    queue->OnComplete.Add([](const std::shared_ptr<S::Response>&, const std::shared_ptr<S::DataCollection>&) {
        throw std::runtime_error("subscriber broke");
    });
    // The item still counts as finished although its own callback was skipped, so Finished alone
    // does not tell a caller that the callback ran.
    auto item = Send("skipped");
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_EQ(completed, (Lines{"next"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "check subscribers code subscriber broke"));
}

// With local state on, a send returns null instead of an item and queues nothing. Every one of the
// two refusals logs its own warning.
TEST_F(RequestQueueTest, LocalPlaySendsNothing) {
    config->UseLocalState = true;
    MakeQueue();
    EXPECT_EQ(Send("a"), nullptr);
    EXPECT_EQ(Send("b"), nullptr);
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Send request is not allowed in offline mode"));
    EXPECT_TRUE(queue->SequentialRequests().empty());
}

TEST_F(RequestQueueTest, AFrozenQueueKeepsItsItems) {
    MakeQueue();
    peer.AddFault(BackendFault::WithStatus(500, "SyncTime"));
    auto item = Send("a");
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 1; }));
    // Frozen while the item waits for its retry, which is the moment a queue that ignored the flag
    // would post again.
    queue->Freeze();
    // Three seconds are three times the retry delay, so the unchanged failure count below shows
    // that no attempt was made.
    RunFor(3.0);
    EXPECT_TRUE(queue->IsFrozen());
    EXPECT_FALSE(item->Finished);
    EXPECT_EQ(queue->SequentialRequests().size(), 1u);
    EXPECT_EQ(queue->CurrentRequestFailureCount(), 1);
    // An attempt answered by the status fault does not reach a handler, so the peer lists nothing.
    EXPECT_EQ(peer.received().size(), 0u);
    queue->TryToConnectImmediately();
    // On this frozen queue the call sets the next attempt one second ahead of now: at 5.0 it would
    // be 6.0. The tolerance allows for rounding.
    EXPECT_NEAR(item->NextAttemptTimestamp, engine().realtimeSinceStartup() + 1.0, 1e-6);
    // The call logs an error and leaves the queue as it is, so code that wants an item gone has to
    // use CancelRequest().
    queue->ClearAllRequests();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "That method is obsolete"));
    EXPECT_EQ(queue->SequentialRequests().size(), 1u);
}

TEST_F(RequestQueueTest, CancelOnASideBySideItemOnlyAbortsItsAttempt) {
    MakeQueue();
    peer.AddFault(BackendFault::Held(std::chrono::minutes(5), "SyncTime"));
    auto item = Send("x", "SyncTime", true);
    ASSERT_TRUE(StepUntil([&] { return peer.heldCount() == 1; }));
    // Unlike a sequential item, which a cancel takes out of its list, this one stays in
    // AsyncRequests().
    queue->CancelRequest(item);
    EXPECT_EQ(queue->AsyncRequests().size(), 1u);
    peer.ReleaseHeld();
    // The aborted attempt counts as failed and the item is tried again.
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_EQ(item->FailureCount, 1);
    EXPECT_EQ(completed, (Lines{"x"}));
}

TEST_F(RequestQueueTest, OneQueueServesItsInterfaces) {
    RequestQueue::Register(container());
    auto byClass = container().Resolve<RequestQueue>();
    ASSERT_NE(byClass, nullptr);
    // Each interface must lead to the same object as the class. The class pointer is cast first
    // because a base interface may sit at a different address within the object.
    EXPECT_EQ(container().Resolve<IRequestQueue>().get(), static_cast<IRequestQueue*>(byClass.get()));
    EXPECT_EQ(container().Resolve<IPlayerIdProvider>().get(), static_cast<IPlayerIdProvider*>(byClass.get()));
    EXPECT_EQ(byClass->SharedLogicCrc, kCrc);
    EXPECT_EQ(byClass->Definitions().DefinitionsVersion, static_cast<std::int32_t>(kDefs));
    EXPECT_EQ(byClass->PlayerId(), rt::Guid::Empty());
}

// A reply larger than the limit is handled as a transport failure: it is logged, counted and tried
// again.
TEST_F(RequestQueueTest, AReplyBeyondTheSizeBoundIsAFailedAttempt) {
    MakeQueue();
    peer.Route("SyncTime", [](const peers::PeerRequest&, peers::PeerReply& reply) {
        rt::Bytes noise(4096);  // does not compress below the bound
        std::uint32_t x = 12345;
        // A generator with a fixed start gives the same bytes on each run. Unsigned arithmetic
        // wraps by definition, and the shift keeps the top eight bits of every 32-bit value.
        for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24);
        reply.data = std::move(noise);
    });
    // This is a copy, so a change has no effect until set_settings() hands it back.
    auto settings = engine().webRequests().settings();
    const auto bound = settings.maxReplyBytes;
    settings.maxReplyBytes = 1024;
    engine().webRequests().set_settings(settings);
    auto item = Send("big");
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 1; }));
    EXPECT_FALSE(item->Finished);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Can't process request: "))
        << ::testing::PrintToString(log().Lines());
    // Raising the limit during the retry delay lets the second attempt take the very reply that
    // was too large before.
    settings.maxReplyBytes = bound;
    engine().webRequests().set_settings(settings);
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_EQ(completed, (Lines{"big"}));
}

// The player's id outlives a damaged save storage: it is written through to the stored settings at
// once, and read from there first.
TEST_F(RequestQueueTest, ThePlayerIsKeptInTheStoredSettingsAsWellAsInTheSaveStorage) {
    MakeQueue();
    const rt::Guid mine = rt::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    queue->PlayerId(mine);
    // The file is read directly and not through PlayerPrefs, which could answer from memory.
    // Finding the id here shows that it was written without a separate save call.
    std::ifstream file(folder / std::string(engine::PlayerPrefs::kFileName), std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(onDisk.find(mine.ToString()), std::string::npos) << "not on the device yet: " << onDisk;
    EXPECT_EQ(*storage->GetString(PlayerPrefKeys::PlayerIdKey, nullptr), mine.ToString());

    // The save storage loses its copy: the player stays.
    storage->SetString(PlayerPrefKeys::PlayerIdKey, std::string("garbage"));
    EXPECT_EQ(queue->PlayerId(), mine);

    // An id an earlier version kept in the save storage only is taken and copied.
    const rt::Guid older = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // With the stored copy gone, the save storage is the one place left to read from. Reading the
    // id must also write it back to the settings.
    engine::PlayerPrefs::Current().DeleteKey(PlayerPrefKeys::StoredPlayerIdKey);
    storage->SetString(PlayerPrefKeys::PlayerIdKey, older.ToString());
    EXPECT_EQ(queue->PlayerId(), older);
    EXPECT_EQ(engine::PlayerPrefs::Current().GetString(PlayerPrefKeys::StoredPlayerIdKey), older.ToString());
}

TEST_F(RequestQueueTest, TheLastFailureSaysHowARequestFailedUntilOneOfItsNameSucceeds) {
    MakeQueue();
    // Tests false while there is no failure to report, so it has to be checked before it is
    // dereferenced.
    EXPECT_FALSE(queue->LastFailure());
    peer.AddFault(BackendFault::WithStatus(503, "SyncTime"));
    auto item = Send("a");
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 1; }));
    ASSERT_TRUE(queue->LastFailure());
    EXPECT_EQ(queue->LastFailure()->ToString(),
              "SyncTime failed (HTTP 503): Server return wrong response code: 503 with message: Service "
              "Unavailable");
    EXPECT_EQ(queue->LastFailure()->Attempts, 1);
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    EXPECT_FALSE(queue->LastFailure()) << "the retry went through";

    // A refusal by code arrives in a successful HTTP exchange, so the record holds status 200
    // together with the code.
    peer.AddFault(BackendFault::WithCode(S::ResponseCode::LOST_COMMANDS, "gap", "SyncTime"));
    auto refused = Send("b");
    ASSERT_TRUE(StepUntil([&] { return refused->Finished; }));
    ASSERT_TRUE(queue->LastFailure());
    EXPECT_EQ(queue->LastFailure()->HttpStatus, 200);
    EXPECT_EQ(queue->LastFailure()->Code, S::ResponseCode::LOST_COMMANDS);
    // The server's own message, "gap", is not part of this text.
    EXPECT_EQ(queue->LastFailure()->ToString(),
              "SyncTime failed (HTTP 200, LOST_COMMANDS): Can't process request - bad server response code: "
              "LOST_COMMANDS ");
    // Another request's success leaves it; the next of its name clears it.
    ASSERT_TRUE(StepUntil([&, login = Send("c", "InitRequest")] { return login->Finished; }));
    EXPECT_TRUE(queue->LastFailure());
    // The capture sends the request once, when the lambda is created. The condition that is polled
    // afterwards just looks at the item.
    ASSERT_TRUE(StepUntil([&, again = Send("d")] { return again->Finished; }));
    EXPECT_FALSE(queue->LastFailure());

    // Attempts of one failure are the same failure; another status is not.
    RequestFailure first{"SyncTime", 0, std::nullopt, "Can't process request: refused Attemp: 0", 1};
    RequestFailure later = first;
    // Both the number at the end of the message and the Attempts count differ now, so SameAs() has
    // to look past them.
    later.Message = "Can't process request: refused Attemp: 7";
    later.Attempts = 8;
    EXPECT_TRUE(first.SameAs(later));
    later.HttpStatus = 500;
    EXPECT_FALSE(first.SameAs(later));
}

// The header is filled in for each attempt and not when the request is queued. A body given to
// SendRequestSerialized() is different: it is posted as it stands.
TEST_F(RequestQueueTest, ARetryCarriesTheIdentityAndSessionOfItsOwnAttempt) {
    MakeQueue();
    peer.AddFault(BackendFault::WithStatus(500, "SyncTime"));
    auto item = Send("a");
    ASSERT_TRUE(StepUntil([&] { return item->FailureCount == 1; }));
    const rt::Guid later = rt::Guid::Parse("16fd2706-8baf-433b-82eb-8c7fada847da");
    // Changed during the wait between the two attempts, so the retry is the first one that can
    // carry the new values.
    queue->PlayerId(later);
    queue->SessionId = 77;
    ASSERT_TRUE(StepUntil([&] { return item->Finished; }));
    const auto received = peer.received();
    ASSERT_EQ(received.size(), 1u);  // the failed attempt never reached a handler
    EXPECT_EQ(*received[0].header->UserId, BytesOf(later));
    EXPECT_EQ(received[0].header->SessionId, 77);
}

}  // namespace
}  // namespace fox::peers::testing

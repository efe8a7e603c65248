/*
 * Drives the command processor frame by frame and checks when commands leave its buffer, where
 * they go and what a reply does to them. Online, commands wait in memory until a sync step sends
 * them; offline, they are written to storage as they are applied and batches are read back from
 * there. The tests share one pattern: configure, register the queue, Start, execute, step the
 * clock, then look at sent, the log and the buffer. The batch size and timeout given to UseConfig
 * decide whether a sync step can happen, so small changes to them can alter what a test proves.
 */
#include <gtest/gtest.h>

#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "engine/log/CaptureLogSink.h"

namespace fox::backend::testing {
namespace {

using Serials = std::vector<std::int32_t>;

// Needs both conditions, size and time. Four commands against a size of 5 stay put although 5
// seconds exceed the 2-second timeout; the fifth makes the batch due, and one frame is enough
// because the time has already passed.
TEST_F(CommandProcessorTest, BatchIsDueAtItsSizeAndSentAfterTheTimeout) {
    UseConfig(false, 5, 2.0f);
    UseQueue();
    Start();
    for (int i = 1; i <= 4; ++i) Execute(i);
    // A scheduled delivery waits for the same sync step: still undelivered after the idle run,
    // delivered once the batch goes out.
    logic->PendingScheduled = 1;
    step().RunFor(5.0);
    EXPECT_TRUE(queue->sent.empty());
    EXPECT_EQ(logic->Delivered, 0);

    Execute(5);
    // Taken before the step: five commands give 5000 + 5 * 31 = 5155, and the header must carry
    // that same value.
    const std::int32_t hash = logic->GetStateControlHash();
    step().Step();

    ASSERT_EQ(queue->sent.size(), 1u);
    const MemoryRequestQueue::Sent& sent = queue->sent[0];
    EXPECT_EQ(sent.method, "ProcessCommandsBatchRequest");
    ASSERT_TRUE(sent.header->ProcessCommandsBatchRequest);
    EXPECT_EQ(sent.header->ProcessCommandsBatchRequest->hashCode, hash);
    EXPECT_EQ(sent.header->ProcessCommandsBatchRequest->CommandCount, 5);
    EXPECT_FALSE(sent.async);
    EXPECT_EQ(*sent.state, logic->SerializedState());
    EXPECT_EQ(sent.Serials(), (Serials{1, 2, 3, 4, 5}));
    EXPECT_EQ(sent.Batch()->SharedLogicCrc, kCrc);
    EXPECT_EQ(sent.Batch()->DefinitionsVersion, kDefs);
    EXPECT_TRUE(BufferSerials().empty());
    EXPECT_EQ(syncFinished, 1);
    EXPECT_EQ(logic->Delivered, 1);
}

TEST_F(CommandProcessorTest, SyncStepsAreAtLeastTheTimeoutApart) {
    UseConfig(false, 1, 2.0f);
    UseQueue();
    Start();
    Execute(1);
    step().RunFor(1.9);
    EXPECT_TRUE(queue->sent.empty());
    step().RunFor(0.2);
    ASSERT_EQ(queue->sent.size(), 1u);
    // Answered at once, so that only the timeout, and not a request in flight, can hold the second
    // batch back.
    queue->Answer(0, S::ResponseCode::OK);

    Execute(2);
    step().RunFor(1.5);
    EXPECT_EQ(queue->sent.size(), 1u);
    step().RunFor(0.6);
    ASSERT_EQ(queue->sent.size(), 2u);
    EXPECT_EQ(queue->sent[1].Serials(), (Serials{2}));
}

// Size 1 and timeout 0 make a sync step possible in any frame, so the unanswered request is the
// only thing holding commands 2 and 3. They gather in the buffer and leave as one batch after the
// reply.
TEST_F(CommandProcessorTest, NextBatchWaitsForTheRequestInFlight) {
    UseConfig(false, 1, 0.0f);
    UseQueue();
    Start();
    Execute(1);
    step().Step();
    ASSERT_EQ(queue->sent.size(), 1u);

    Execute(2);
    Execute(3);
    step().StepFrames(3);
    EXPECT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(BufferSerials(), (Serials{2, 3}));

    queue->Answer(0, S::ResponseCode::OK);
    step().Step();
    ASSERT_EQ(queue->sent.size(), 2u);
    EXPECT_EQ(queue->sent[1].Serials(), (Serials{2, 3}));
    // The hash belongs to the state after the last command in the batch: 5000 + 3 * 31 = 5093.
    EXPECT_EQ(queue->sent[1].header->ProcessCommandsBatchRequest->hashCode, logic->GetStateControlHash());
}

TEST_F(CommandProcessorTest, SyncAllowedHoldsTheSyncAndReleasesItAtOnce) {
    UseConfig(false, 1, 0.0f);
    UseQueue();
    Start();
    processor->SyncAllowed(false);
    Execute(1);
    step().StepFrames(3);
    EXPECT_TRUE(queue->sent.empty());

    // No frame is stepped after this: allowing the sync again must itself send what was held.
    processor->SyncAllowed(true);
    EXPECT_EQ(queue->sent.size(), 1u);
}

// With packing off, both the scheduled action and the send happen inside Execute, before a frame
// has passed.
TEST_F(CommandProcessorTest, ScheduledActionsComeRightAfterTheCommandWithoutPacking) {
    UseConfig(false, 1, 0.0f).DontPackMultipleCommands = true;
    UseQueue();
    Start();
    // Schedules one action from inside the command, as real rules may do while applying it.
    logic->OnApply = [&](const FakeSharedLogic::Applied&) { ++logic->PendingScheduled; };

    Execute(1);

    EXPECT_EQ(logic->Delivered, 1);
    ASSERT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(queue->sent[0].Serials(), (Serials{1}));
}

// The counterpart of the test above: with packing on, the action stays pending after Execute and
// is delivered by the next frame's sync step.
TEST_F(CommandProcessorTest, ScheduledActionsWaitForTheSyncStepWhenPacking) {
    UseConfig(false, 1, 0.0f);
    UseQueue();
    Start();
    logic->OnApply = [&](const FakeSharedLogic::Applied&) { ++logic->PendingScheduled; };

    Execute(1);
    EXPECT_EQ(logic->Delivered, 0);
    step().Step();
    EXPECT_EQ(logic->Delivered, 1);
}

// Debug mode: a missing configuration (a default one is used) or local state only.
class CommandProcessorDebugModeTest : public CommandProcessorTest,
                                      public ::testing::WithParamInterface<bool> {};

// Runs once with no configuration registered and once with UseLocalState on. Either way the two
// commands end in a single sync step that saves the profile, empties the buffer and sends and logs
// nothing.
TEST_P(CommandProcessorDebugModeTest, EverySyncStepOnlySavesTheStateLocally) {
    const bool configMissing = GetParam();
    if (!configMissing) UseConfig(false, 1, 0.0f).UseLocalState = true;
    UseQueue();
    Start();
    // The warning must appear in the missing case and must not appear in the other.
    EXPECT_EQ(log().Contains("CommandProcessor: _config is null, using default"), configMissing);
    logic->OnApply = [&](const FakeSharedLogic::Applied&) { ++logic->PendingScheduled; };

    Execute(1);
    Execute(2);
    step().Step();

    EXPECT_TRUE(queue->sent.empty());
    EXPECT_TRUE(storage->commands.empty());
    EXPECT_TRUE(BufferSerials().empty());
    EXPECT_EQ(*storage->profile, logic->SerializedState());
    EXPECT_EQ(logic->Delivered, 2);
    EXPECT_EQ(syncFinished, 1);
}

INSTANTIATE_TEST_SUITE_P(MissingOrLocal, CommandProcessorDebugModeTest, ::testing::Bool());

// A batch size of 0 makes a sync step due with no commands at all, which is how the empty case is
// reached.
TEST_F(CommandProcessorTest, EmptyBatchIsNotSent) {
    UseConfig(false, 0, 0.0f);
    UseQueue();
    Start();
    step().Step();
    EXPECT_TRUE(queue->sent.empty());
    EXPECT_TRUE(serverLog.Contains("SaveSystem|CommandProcessor: I don't have anything to send."));
}

// Offline mode used to write commands to the log only in a sync step that passed its conditions,
// so quitting before one lost what the player had done.
TEST_F(CommandProcessorTest, OfflineCommandReachesTheLogWhenApplied) {
    // With a size of 100 and a timeout of 1000 seconds no sync step is due, so whatever reaches
    // the log was written by Execute itself.
    UseConfig(true, 100, 1000.0f);
    UseQueue();
    Start();

    Execute(1);
    // Kept because the state moves on: command 1 must be stored with 5031 and command 2 with 5062.
    const std::int32_t hashAfterFirst = logic->GetStateControlHash();
    Execute(2);

    ASSERT_EQ(StoredSerials(), (Serials{1, 2}));
    const Command& first = storage->commands.at(1);
    EXPECT_EQ(*first.SerializedCommandData, Cmd(1));
    EXPECT_EQ(first.SharedLogicCrc, kCrc);
    EXPECT_EQ(first.DefinitionsVersion, kDefs);
    EXPECT_EQ(first.Hash, hashAfterFirst);
    EXPECT_EQ(first.Timestamp, logic->applied[0].Timestamp);
    EXPECT_EQ(storage->commands.at(2).Hash, logic->GetStateControlHash());
    EXPECT_EQ(*storage->profile, logic->SerializedState());
    // One transaction for each command, which is also why both carry a hash of their own.
    EXPECT_EQ(storage->begun, 2);
    EXPECT_EQ(storage->committed, 2);
    EXPECT_TRUE(BufferSerials().empty());
    EXPECT_TRUE(serverLog.Contains("SaveSystem|Commands written to disk: 2"));
    EXPECT_EQ(syncFinished, 2);
    EXPECT_TRUE(queue->sent.empty());

    // Quit without another frame: the log still has both, and replays them into fresh rules.
    engine::Object::DestroyImmediate(processor->gameObject());
    EXPECT_EQ(CommandProcessor::FirstCommandSerialNumber(), 1);
    EXPECT_EQ(CommandProcessor::LastCommandSerialNumber(), 2);
    // Fresh rules start at serial 0, so the replay has to begin with command 1 and leave no gap,
    // or Process would throw.
    FakeSharedLogic restarted;
    CommandProcessor::ApplyCommandsFromLogToState(restarted);
    // The whole log arrives in one ApplyCommands call.
    EXPECT_EQ(restarted.appliedBatches, (std::vector<Serials>{{1, 2}}));
    EXPECT_EQ(restarted.Serial, 2);
}

// A failed write was reported as a critical error while the command still returned as done, and the
// storage's own failures (a serial already stored) were not even raised.
TEST_F(CommandProcessorTest, OfflineWriteFailureFailsTheCommandAndKeepsItForTheNextSyncStep) {
    UseConfig(true, 1, 0.0f);
    UseQueue();
    Start();
    // Fails while the transaction is still being filled, unlike the commit failure in the next
    // test.
    storage->failAddCommand = true;
    bool finished = false;

    EXPECT_THROW(Execute(1, [&] { finished = true; }), std::runtime_error);
    // The rules applied command 1 although storing it failed, so this one gets serial 2 and fails
    // in the same way.
    EXPECT_THROW(Execute(2), std::runtime_error);
    EXPECT_FALSE(finished);
    EXPECT_EQ(syncFinished, 0);
    EXPECT_FALSE(serverLog.Contains("Commands written to disk"));
    ASSERT_EQ(criticalErrors.size(), 2u);
    // rfind with position 0 matches only at the start of the string, so the message may go on
    // after this prefix.
    EXPECT_EQ(
        criticalErrors[0].rfind("Something went really wrong during operating with storage: disk full", 0),
        0u);
    EXPECT_EQ(BufferSerials(), (Serials{1, 2}));

    // Once storage works again, one sync step first writes both waiting commands to the log and
    // then sends them.
    storage->failAddCommand = false;
    step().Step();
    ASSERT_EQ(StoredSerials(), (Serials{1, 2}));
    // Written together: only the last of the group carries the hash.
    EXPECT_FALSE(storage->commands.at(1).Hash.has_value());
    EXPECT_EQ(storage->commands.at(2).Hash, logic->GetStateControlHash());
    ASSERT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(queue->sent[0].Serials(), (Serials{1, 2}));
}

// The buffer was emptied before the commit: a commit that failed lost the group from both.
TEST_F(CommandProcessorTest, AGroupWhoseCommitFailsStaysBufferedAndIsWrittenWithTheNext) {
    UseConfig(true, 100, 1000.0f);
    UseQueue();
    Start();
    storage->failCommit = true;
    // The rules have moved on to serial 1 while nothing was committed, so dropping the buffered
    // command would leave a gap in the log.
    EXPECT_THROW(Execute(1), std::runtime_error);
    EXPECT_TRUE(storage->commands.empty());
    EXPECT_EQ(BufferSerials(), (Serials{1}));
    ASSERT_EQ(criticalErrors.size(), 1u);
    EXPECT_EQ(criticalErrors[0].rfind(
                  "Something went really wrong during operating with storage: disk I/O error", 0),
              0u);

    storage->failCommit = false;
    // No frame is stepped: writing command 2 takes the waiting command 1 along in the same group.
    Execute(2);
    EXPECT_EQ(StoredSerials(), (Serials{1, 2}));
    EXPECT_TRUE(BufferSerials().empty());
    EXPECT_EQ(*storage->profile, logic->SerializedState());
}

// Two commands are sent although the batch size is 100, so offline the size does not hold a batch
// back as it does online.
TEST_F(CommandProcessorTest, OfflineBatchComesFromTheLogAndIsRemovedOnOk) {
    UseConfig(true, 100, 0.0f);
    UseQueue();
    Start();
    Execute(1);
    Execute(2);
    step().Step();

    ASSERT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(queue->sent[0].Serials(), (Serials{1, 2}));
    // The hash is the one stored with the last command of the batch, and the header and the batch
    // itself must agree on it.
    EXPECT_EQ(queue->sent[0].header->ProcessCommandsBatchRequest->hashCode, *storage->commands.at(2).Hash);
    EXPECT_EQ(queue->sent[0].Batch()->controlHash, *storage->commands.at(2).Hash);
    EXPECT_TRUE(serverLog.Contains("SaveSystem|Commands read from disk: 1, 2"));

    // The log is cleared only now, by the exact range that was sent, so commands logged after the
    // send would stay.
    queue->Answer(0, S::ResponseCode::OK);
    EXPECT_TRUE(storage->commands.empty());
    EXPECT_EQ(storage->removed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}}));
    EXPECT_TRUE(serverLog.Contains("SaveSystem|Server response: OK. Commands sent to server: 1, 2"));
}

// A server exception is no acceptance: the command stays in the log, and the next sync step reads
// it from there and sends it again.
TEST_F(CommandProcessorTest, OfflineLogIsKeptUntilTheBackEndAccepts) {
    UseConfig(true, 100, 0.0f);
    UseQueue();
    Start();
    Execute(1);
    step().Step();
    ASSERT_EQ(queue->sent.size(), 1u);

    queue->Answer(0, S::ResponseCode::SERVER_EXCEPTION);
    EXPECT_EQ(StoredSerials(), (Serials{1}));
    step().Step();
    ASSERT_EQ(queue->sent.size(), 2u);
    EXPECT_EQ(queue->sent[1].Serials(), (Serials{1}));
}

// A batch may hold only commands of one version. Serials 10 to 12 were logged under 0xA and 13 and
// 14 under 0xB, so two batches result, each closed by the command that carries a hash: 777 on 12
// and 888 on 14.
TEST_F(CommandProcessorTest, VersionChangeSplitsTheBatchAtTheHashedCommand) {
    UseConfig(true, 100, 0.0f);
    UseQueue();
    // Puts the rules at the last logged serial, so the log holds nothing newer than the state.
    logic->Serial = 14;
    storage->Stored(10, 0xA, std::nullopt);
    storage->Stored(11, 0xA, std::nullopt);
    storage->Stored(12, 0xA, 777);
    storage->Stored(13, 0xB, std::nullopt);
    storage->Stored(14, 0xB, 888);
    // The timeout is 0, so the first frame inside Start already sends the first batch.
    Start();

    ASSERT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(queue->sent[0].Serials(), (Serials{10, 11, 12}));
    EXPECT_EQ(queue->sent[0].header->ProcessCommandsBatchRequest->hashCode, 777);
    // The version comes from the stored commands, not from the current configuration. The
    // timestamp is likewise the stored one, 1000 + 10.
    EXPECT_EQ(queue->sent[0].Batch()->SharedLogicCrc, 0xAu);
    EXPECT_EQ(queue->sent[0].Batch()->commandsList->at(0)->Timestamp, 1010);

    queue->Answer(0, S::ResponseCode::OK);
    step().Step();
    ASSERT_EQ(queue->sent.size(), 2u);
    EXPECT_EQ(queue->sent[1].Serials(), (Serials{13, 14}));
    EXPECT_EQ(queue->sent[1].header->ProcessCommandsBatchRequest->hashCode, 888);
    EXPECT_EQ(queue->sent[1].Batch()->SharedLogicCrc, 0xBu);
}

// The parts of a five-command log that vary: the hashes on serials 12 and 14, and the version of
// 13 and 14. Serials 10 to 12 are stored under 0xA, so 0xB here means a version change at 13.
struct BrokenLogCase {
    const char* name;
    std::optional<std::int32_t> hash12;
    std::optional<std::int32_t> hash14;
    std::uint32_t crc1314;
    const char* error;
};

class CommandProcessorBrokenLogTest : public CommandProcessorTest,
                                      public ::testing::WithParamInterface<BrokenLogCase> {};

// A log that cannot be cut at a hashed command is reported, not sent, and stays in storage
// untouched.
TEST_P(CommandProcessorBrokenLogTest, NothingIsSent) {
    const BrokenLogCase& c = GetParam();
    UseConfig(true, 100, 0.0f);
    UseQueue();
    logic->Serial = 14;
    storage->Stored(10, 0xA, std::nullopt);
    storage->Stored(11, 0xA, std::nullopt);
    storage->Stored(12, 0xA, c.hash12);
    storage->Stored(13, c.crc1314, std::nullopt);
    storage->Stored(14, c.crc1314, c.hash14);
    Start();

    EXPECT_TRUE(queue->sent.empty());
    ASSERT_FALSE(criticalErrors.empty());
    // The number in the message is a zero-based position in the log, not a serial: #3 is command
    // 13, where the version changes, and #4 is command 14, the last.
    EXPECT_EQ(criticalErrors[0], c.error);
    EXPECT_EQ(StoredSerials(), (Serials{10, 11, 12, 13, 14}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandProcessorBrokenLogTest,
    ::testing::Values(
        BrokenLogCase{"NoHashBeforeTheVersionChange", std::nullopt, 888, 0xB,
                      "Command version changed, but I can't find command hash in prev command: #3"},
        BrokenLogCase{"NoHashOnTheLastCommand", 777, std::nullopt, 0xA,
                      "Can't find command hash in last command: #4"}),
    [](const ::testing::TestParamInfo<BrokenLogCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    S::ResponseCode code;
    bool offline;
};

class CommandProcessorRefusalTest : public CommandProcessorTest,
                                    public ::testing::WithParamInterface<RefusalCase> {};

// These codes mean the back-end will not take the stream, so the processor drops the log, cancels
// the request and stops until a restart.
TEST_P(CommandProcessorRefusalTest, RefusedStreamWipesTheLogAndBlocks) {
    const RefusalCase& c = GetParam();
    UseConfig(c.offline, 1, 0.0f);
    UseQueue();
    Start();
    Execute(1);
    step().Step();
    ASSERT_EQ(queue->sent.size(), 1u);
    // Serial 5 was not part of the request, so its removal shows that the whole log is wiped and
    // not just the range sent.
    storage->Stored(5, kCrc, 1);  // whatever the log holds goes

    queue->Answer(0, c.code, rt::Bytes{0xAC});

    EXPECT_TRUE(processor->BlockedUntilGameRestart);
    EXPECT_TRUE(storage->commands.empty());
    ASSERT_EQ(queue->cancelled.size(), 1u);
    EXPECT_EQ(queue->cancelled[0], queue->sent[0].item);
    EXPECT_TRUE(serverLog.Contains("SaveSystem|CommandProcessor: WipeCommandsLogAndRequestsInQueue()"));
    // The profile from the reply replaces the stored one only offline; online the storage is left
    // without a profile.
    if (c.offline) {
        EXPECT_EQ(*storage->profile, (rt::Bytes{0xAC}));
    } else {
        EXPECT_TRUE(storage->profile.IsNull());
    }

    const size_t applied = logic->applied.size();
    // The fake rules return null by default, so the unchanged applied count below is what proves
    // the command did not reach them.
    EXPECT_EQ(Execute(2), nullptr);
    step().StepFrames(2);
    EXPECT_EQ(logic->applied.size(), applied);
    EXPECT_EQ(queue->sent.size(), 1u);
    // A refusal is not raised as a critical error; those are kept for failures such as a broken
    // log or storage.
    EXPECT_TRUE(criticalErrors.empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, CommandProcessorRefusalTest,
                         ::testing::Values(RefusalCase{S::ResponseCode::HASH_CHECK_FAILED, false},
                                           RefusalCase{S::ResponseCode::LOST_COMMANDS, true},
                                           RefusalCase{S::ResponseCode::WRONG_SESSION, false},
                                           RefusalCase{S::ResponseCode::UNSUPPORTED_COMMANDS, true},
                                           RefusalCase{S::ResponseCode::WRONG_REQUEST_DATA, true}));

// A batch the back-end cannot back comes back with its profile: the log names the batch's commands and
// the back-end's reason.
TEST_F(CommandProcessorTest, ARefusedBatchIsLoggedWithItsCommandsNames) {
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine().console().AddSink(log);
    UseConfig(true, 1, 0.0f);
    UseQueue();
    Start();
    Execute(1);
    Execute(2);
    step().Step();
    ASSERT_EQ(queue->sent.size(), 1u);
    queue->Answer(0, S::ResponseCode::WRONG_REQUEST_DATA, rt::Bytes{0xAC},
                  std::string("grant ContractModule_StartContract (serial 2): no developer mode"));
    EXPECT_TRUE(processor->BlockedUntilGameRestart);
    EXPECT_TRUE(
        log->Contains(engine::LogType::Error,
                      "CommandProcessor: the back-end refused commands 1-2 (ContractModule_StartContract, "
                      "ContractModule_StartContract): grant ContractModule_StartContract (serial 2): no "
                      "developer mode; its profile is taken and nothing is sent until the game restarts"));
}

// However commands are packed, those kept together (a purchase's action and its charge) leave in one
// batch, once the last scope ends; online and through the offline log alike.
class CommandProcessorTogetherTest : public CommandProcessorTest,
                                     public ::testing::WithParamInterface<bool> {};

// With packing off a command would leave inside Execute, so an empty queue here is the work of the
// scopes alone. Closing the inner scope must not release anything, and neither may the frames that
// follow.
TEST_P(CommandProcessorTogetherTest, CommandsKeptTogetherLeaveInOneBatch) {
    UseConfig(GetParam(), 1, 0.0f).DontPackMultipleCommands = true;
    UseQueue();
    Start();
    {
        CommandProcessor::KeepTogether purchase(*processor);
        Execute(1);
        {
            CommandProcessor::KeepTogether inner(*processor);
            Execute(2);
        }
        step().StepFrames(2);
        EXPECT_TRUE(queue->sent.empty());
    }
    // No frame is stepped after the outer scope ends, so its destructor is what sends the batch.
    ASSERT_EQ(queue->sent.size(), 1u);
    EXPECT_EQ(queue->sent[0].Serials(), (Serials{1, 2}));
    // Without this reply the first request would still be in flight and hold command 3 back.
    queue->Answer(0, S::ResponseCode::OK);
    step().Step();
    // Alone, a command leaves at once again.
    Execute(3);
    ASSERT_EQ(queue->sent.size(), 2u);
    EXPECT_EQ(queue->sent[1].Serials(), (Serials{3}));
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, CommandProcessorTogetherTest, ::testing::Bool());

TEST_F(CommandProcessorTest, OtherFailureCodesAreLeftToTheQueue) {
    UseConfig(false, 1, 0.0f);
    UseQueue();
    Start();
    // A request the back-end could not read carries no profile of its own.
    for (S::ResponseCode code :
         {S::ResponseCode::SERVER_EXCEPTION, S::ResponseCode::WRONG_REQUEST_SERIAL_NUMBER,
          S::ResponseCode::WRONG_REQUEST_DATA}) {
        Execute();
        step().Step();
        // The last request sent is the one answered. WRONG_REQUEST_DATA comes without a profile
        // here, and that alone separates it from the refusal of the same code tested above.
        queue->Answer(queue->sent.size() - 1, code);
    }
    EXPECT_FALSE(processor->BlockedUntilGameRestart);
    EXPECT_TRUE(queue->cancelled.empty());
    Execute();
    // Three commands in the loop and one after it: the processor still applies commands after all
    // three failures.
    EXPECT_EQ(logic->applied.size(), 4u);
}

}  // namespace
}  // namespace fox::backend::testing

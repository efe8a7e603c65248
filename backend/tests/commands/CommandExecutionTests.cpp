/*
 * Drives the command processor against fake rules, a fake request queue and a controlled clock,
 * and checks what a command leaves in the rules, the RAM buffer, the storage and the logs. A test
 * chooses its config and services first, then calls Start; Start(false) leaves the rules out until
 * UseLogic brings them. Execute's number only marks the command's data, while the serial comes
 * from the rules' counter, so Execute(3) may well run as serial 2.
 */
#include <gtest/gtest.h>

#include "backend/tests/commands/CommandProcessorTestSupport.h"

namespace fox::backend::testing {
namespace {

// The refusal's text, met both directly, as the error thrown inside the rules, and as the cause
// nested in the outer command's failure.
constexpr const char* kNested = "You can't call Shared Logic command during execution of another command";

// Returns the text of the exception nested in e. With nothing nested, rethrow_if_nested returns
// and the result is empty, so a lost cause fails the comparison.
std::string NestedMessage(const std::exception& e) {
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        return inner.what();
    }
    return {};
}

TEST_F(CommandProcessorTest, CommandTakesTheNextSerialAndTheSharedTime) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    UseTime();
    // A start other than zero shows that numbering continues from the rules' own serial: 41 here
    // makes the command 42.
    logic->Serial = 41;
    Start();

    Execute();

    ASSERT_EQ(logic->applied.size(), 1u);
    EXPECT_EQ(logic->applied[0].Serial, 42);
    EXPECT_EQ(logic->applied[0].Timestamp, time->ticks);
    EXPECT_EQ(logic->applied[0].CommandId, SharedLogicCommand::ContractModule::StartContractCode);
    EXPECT_EQ(logic->Serial, 42);
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{42}));
    EXPECT_EQ(processor->RAMBuffer().SharedLogicCrc, kCrc);
    EXPECT_EQ(processor->RAMBuffer().DefinitionsVersion, kDefs);
    EXPECT_EQ(processed, 1);
    EXPECT_FALSE(log().Contains("shared time is null"));
}

// UseTime is left out on purpose: the command must still be applied, with a warning in place of a
// refusal.
TEST_F(CommandProcessorTest, WithoutSharedTimeTheCommandTakesTheEngineClock) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    step().Skip(3600);

    Execute();

    ASSERT_EQ(logic->applied.size(), 1u);
    EXPECT_EQ(logic->applied[0].Timestamp, clock().UtcNowTicks());
    EXPECT_TRUE(log().Contains("CommandProcessor: shared time is null - user can cheat with time"));
}

// Answers with one fixed moment, so a timestamp shows whether it came from here or from the engine
// clock. It is a component so that it can be destroyed while the container still has it
// registered.
class SharedTimeComponent : public engine::MonoBehaviour, public ITimeProvider {
    FOX_INLINE_CLASS(SharedTimeComponent, "Tests.SharedTimeComponent", engine::MonoBehaviour, ITimeProvider)
public:
    rt::DateTime Now() override { return rt::DateTime(637000000000000000); }
};

TEST_F(CommandProcessorTest, DestroyedSharedTimeComponentCountsAsMissing) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    auto* shared = engine::GameObject::Create("SharedTime")->AddComponent<SharedTimeComponent>();
    container().RegisterInstance<ITimeProvider>(core::ShareEngineObject<ITimeProvider>(shared));
    Start();
    Execute(1);
    // The registration stays in place, so the second command must notice that the object behind it
    // is gone, and must do so without a frame passing.
    engine::Object::DestroyImmediate(shared->gameObject());
    Execute(2);

    ASSERT_EQ(logic->applied.size(), 2u);
    EXPECT_EQ(logic->applied[0].Timestamp, 637000000000000000);
    EXPECT_EQ(logic->applied[1].Timestamp, clock().UtcNowTicks());
}

TEST_F(CommandProcessorTest, ResultAndCompletionCallback) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    logic->Result = std::make_shared<S::CommandContainer>();
    bool finished = false;

    std::shared_ptr<S::CommandContainer> result =
        processor->ExecuteCommand<S::CommandContainer>(Cmd(), [&] { finished = true; });

    // Compares pointers: the caller must get the very object the rules returned.
    EXPECT_EQ(result, logic->Result);
    EXPECT_TRUE(finished);
}

TEST_F(CommandProcessorTest, CommandInsideTheRulesIsRefusedAndChangesNothing) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    std::string refused;
    logic->OnApply = [&](const FakeSharedLogic::Applied&) {
        if (!refused.empty()) return;
        try {
            Execute(2);
        } catch (const std::logic_error& e) {
            // Caught inside the handler, the refusal does not escape from the rules, so the outer
            // command completes and no critical error is raised.
            refused = e.what();
        }
    };

    Execute(1);

    EXPECT_EQ(refused, kNested);
    EXPECT_EQ(logic->applied.size(), 1u);
    EXPECT_EQ(logic->Serial, 1);
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(criticalErrors.empty());
}

TEST_F(CommandProcessorTest, CommandFromOnCommandProcessedFailsTheOuterCommandAsCriticalError) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    OnProcessed = [&] {
        // Limited to the first notification, so that Execute(3) below can succeed with the same
        // subscriber still attached.
        if (processed == 1) Execute(2);
    };

    try {
        Execute(1);
        FAIL() << "the outer command should fail";
    } catch (const std::runtime_error& e) {
        // The player as the log shows them: the full id is a credential of the back-end.
        EXPECT_EQ(std::string(e.what()), "0f8fad5b");
        EXPECT_EQ(NestedMessage(e), kNested);
    }
    ASSERT_EQ(criticalErrors.size(), 1u);
    EXPECT_EQ(criticalErrors[0], std::string("CRITICAL EXCEPTION IN SHARED LOGIC: \n") + kNested + "\n");
    EXPECT_TRUE(serverLog.Contains("SaveSystem|CommandProcessor: CRITICAL EXCEPTION IN SHARED LOGIC: "));
    // The rules applied the outer command before its subscriber failed: it stays in the stream.
    EXPECT_EQ(logic->applied.size(), 1u);
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(processor->CommandInProgress());

    Execute(3);
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{1, 2}));
}

// The counterpart of the two refusals above: a completion callback and a scheduled delivery run
// when no command is in progress, so commands started from them take the next serials.
TEST_F(CommandProcessorTest, CommandsFromTheCompletionCallbackAndFromScheduledDeliveriesSucceed) {
    UseConfig(false, 100, 0.0f);
    UseQueue();
    Start();
    logic->OnDeliver = [&] { Execute(3); };

    Execute(1, [&] { Execute(2); });
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{1, 2}));

    // One pending delivery runs OnDeliver once during the step, and its command takes serial 3
    // after the two already made.
    logic->PendingScheduled = 1;
    config->CommandsBatchSize = 1;
    step().Step();
    EXPECT_EQ(logic->Delivered, 1);
    EXPECT_EQ(logic->Serial, 3);
    EXPECT_TRUE(criticalErrors.empty());
}

// A failed rules application once stayed in the buffer, to be sent to the back-end later, and left
// the in-progress mark set so that every later command of the session was refused.
TEST_F(CommandProcessorTest, FailedCommandLeavesTheBufferAndTheProcessorTakesTheNextOne) {
    UseConfig(false, 100, 0.0f);
    UseQueue();
    Start();
    Execute(1);
    logic->OnApply = [&](const FakeSharedLogic::Applied& a) {
        // The fake records an attempt before calling this, so the size is 2 only on the first try
        // of serial 2. The next command reuses that serial as the third attempt and passes.
        if (a.Serial == 2 && logic->applied.size() == 2) throw std::runtime_error("boom");
    };

    try {
        Execute(2);
        FAIL() << "the rules' failure should reach the caller";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "0f8fad5b");
        EXPECT_EQ(NestedMessage(e), "boom");
    }
    ASSERT_EQ(criticalErrors.size(), 1u);
    EXPECT_EQ(criticalErrors[0], "CRITICAL EXCEPTION IN SHARED LOGIC: \nboom\n");
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{1}));
    // The serial is back at 1, so the next command takes 2 again and the stream sent to the
    // back-end has no gap.
    EXPECT_EQ(logic->Serial, 1);
    EXPECT_FALSE(processor->CommandInProgress());

    Execute(3);
    EXPECT_EQ(BufferSerials(), (std::vector<std::int32_t>{1, 2}));
    config->CommandsBatchSize = 1;
    step().Step();
    ASSERT_EQ(queue->sent.size(), 1u);
    // One batch carries both commands; serial 2 in it is the later, successful command.
    EXPECT_EQ(queue->sent[0].Serials(), (std::vector<std::int32_t>{1, 2}));
}

// The rules' message writes the player in two ways, and both must come out in the same short form,
// in the critical error as well as in the server log.
TEST_F(CommandProcessorTest, ACriticalErrorNamesThePlayerOnlyAsTheLogDoes) {
    UseConfig(false, 100, 0.0f);
    UseQueue();
    Start();
    logic->OnApply = [&](const FakeSharedLogic::Applied&) {
        throw std::runtime_error(
            "state of 0f8fad5b-d9cb-469f-a165-70867728950e, UserId \"W62PD8vZn0ahZXCGdyiVDg==\"");
    };
    EXPECT_THROW(Execute(1), std::runtime_error);
    ASSERT_EQ(criticalErrors.size(), 1u);
    EXPECT_EQ(criticalErrors[0],
              "CRITICAL EXCEPTION IN SHARED LOGIC: \nstate of 0f8fad5b, UserId \"0f8fad5b\"\n");
    EXPECT_FALSE(serverLog.Contains("d9cb-469f"));
}

TEST_F(CommandProcessorTest, FailedCommandNeverReachesTheOfflineLog) {
    UseConfig(true, 100, 1000.0f);
    UseQueue();
    Start();
    logic->OnApply = [&](const FakeSharedLogic::Applied& a) {
        if (a.Serial == 2 && logic->applied.size() == 2) throw std::runtime_error("boom");
    };
    Execute(1);
    EXPECT_THROW(Execute(2), std::runtime_error);
    Execute(3);

    EXPECT_EQ(StoredSerials(), (std::vector<std::int32_t>{1, 2}));
    // The serials alone would look the same had the failed command been stored, so the data under
    // serial 2 is checked to be the third command's.
    EXPECT_EQ(*storage->commands.at(2).SerializedCommandData, Cmd(3));
    EXPECT_TRUE(BufferSerials().empty());
}

// A frozen queue is reported through the critical error and a null result, not an exception, and
// it stops the command before the rules or the buffer change.
TEST_F(CommandProcessorTest, FrozenQueueDropsTheCommandWithCriticalError) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    queue->frozen = true;

    EXPECT_EQ(Execute(), nullptr);

    EXPECT_TRUE(logic->applied.empty());
    EXPECT_TRUE(BufferSerials().empty());
    EXPECT_EQ(criticalErrors,
              (std::vector<std::string>{"CRITICAL EXCEPTION IN SHARED LOGIC: request queue is frozen"}));
}

TEST_F(CommandProcessorTest, StartWaitsForTheRulesThenSubscribesToFailedRequests) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start(false);
    step().StepFrames(3);
    // Frames alone must not subscribe the processor while the rules are missing; the first step
    // after they arrive does.
    EXPECT_EQ(queue->failed.Count(), 0u);

    UseLogic();
    step().Step();
    EXPECT_EQ(queue->failed.Count(), 1u);

    engine::Object::DestroyImmediate(processor->gameObject());
    // Destroying the processor must also take its handler off the queue, which lives on and would
    // otherwise call into a destroyed object.
    EXPECT_EQ(queue->failed.Count(), 0u);
}

TEST_F(CommandProcessorTest, FirstCommandInitialisesTheProcessor) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start(false);
    UseLogic();

    // No step runs between UseLogic and this call, so the command itself has to finish the
    // initialisation, including the subscription counted below.
    Execute();

    EXPECT_EQ(logic->applied.size(), 1u);
    EXPECT_EQ(queue->failed.Count(), 1u);
}

TEST_F(CommandProcessorTest, WithoutRequestQueueProgressStaysLocal) {
    UseConfig(false, 1, 0.0f);
    Start();
    EXPECT_TRUE(
        log().Contains("CommandProcessor: _requestQueue is null, user progress won't be sent to server"));

    Execute();
    step().Step();

    EXPECT_EQ(logic->applied.size(), 1u);
    // The rules keep the progress, but the buffer is empty after the step: commands do not pile up
    // for a queue that does not exist.
    EXPECT_TRUE(BufferSerials().empty());
}

TEST_F(CommandProcessorTest, StaticProcessWrapsTheRecordWithItsCode) {
    UseConfig(false, 100, 1000.0f);
    UseQueue();
    Start();
    // Process is static and takes only the record, so this registration is how it reaches the
    // processor.
    container().RegisterInstance<CommandProcessor>(core::ShareEngineObject(processor));
    auto record = std::make_shared<S::ContractModule_StartContract>();
    record->slotId = 2;
    record->contractId = std::string("x");

    CommandProcessor::Process<rt::Object>(record);

    ASSERT_EQ(logic->applied.size(), 1u);
    // Written as a plain number, so a change to the record's code shows up here, and the data must
    // equal the record's own serialized form.
    EXPECT_EQ(logic->applied[0].CommandId, -163965791);
    EXPECT_EQ(logic->applied[0].CommandData, shared::Serializer::Serialize(record));
}

}  // namespace
}  // namespace fox::backend::testing

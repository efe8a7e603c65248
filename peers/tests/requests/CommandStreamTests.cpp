/*
 * Sends commands from the command processor through the request queue to a local back-end peer.
 * The fixture puts the queue, a fake shared logic and a fixed time in the container, then adds the
 * processor. The peer answers batches with the code a test sets, and the tests check what the peer
 * received and how the processor takes the reply.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "backend/commands/CommandProcessor.h"
#include "backend/commands/SharedLogicCommand.h"
#include "backend/tests/commands/CommandProcessorTestSupport.h"
#include "peers/tests/requests/RequestQueueTestSupport.h"
#include "shared-logic/records/ContractModule_StartContract.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::peers::testing {
namespace {

// The queue under test and its records, by their own names.
using namespace backend;
using namespace backend;

// The command processor sending through the real queue to the peer.
class CommandStreamTest : public RequestQueueTest {
protected:
    // The container is filled before the processor component is added, so its dependencies are
    // there when it starts; one frame then runs.
    CommandStreamTest() {
        RequestQueue::Register(container());
        container().RegisterInstance<shared::ISharedLogic>(logic);
        container().RegisterInstance<ITimeProvider>(time);
        peer.Route("ProcessCommandsBatchRequest", [this](const peers::PeerRequest&, peers::PeerReply& reply) {
            // The same mutex guards code here and in the test that changes it, since the handler
            // can run on a thread of the peer.
            std::lock_guard lock(mutex);
            reply.response->ResponseCode = code;
        });
        processor = engine::GameObject::Create("CommandProcessor")->AddComponent<CommandProcessor>();
        step().Step();
    }
    static rt::Bytes Cmd(std::int32_t slot) {
        auto record = std::make_shared<S::ContractModule_StartContract>();
        record->slotId = slot;
        record->contractId = std::string("c");
        return SharedLogicCommand::Pack(SharedLogicCommand::ContractModule::StartContractCode, record);
    }
    // Keeps only the batches, so other requests do not disturb counts and indexes. The result is a
    // copy that later arrivals do not change.
    std::vector<peers::PeerRequest> Batches() const {
        std::vector<peers::PeerRequest> out;
        for (auto& r : peer.received())
            if (r.method == "ProcessCommandsBatchRequest") out.push_back(r);
        return out;
    }

    std::shared_ptr<backend::testing::FakeSharedLogic> logic =
        std::make_shared<backend::testing::FakeSharedLogic>();
    std::shared_ptr<backend::testing::FixedTime> time = std::make_shared<backend::testing::FixedTime>();
    CommandProcessor* processor = nullptr;
    std::mutex mutex;
    S::ResponseCode code = S::ResponseCode::OK;
};

TEST_F(CommandStreamTest, ACommandReachesThePeerAsASignedBatchWithTheStateHash) {
    processor->ExecuteCommand(Cmd(1));
    ASSERT_TRUE(StepUntil([&] { return Batches().size() == 1; }));
    const auto batch = Batches()[0];
    ASSERT_NE(batch.header->ProcessCommandsBatchRequest, nullptr);
    EXPECT_EQ(batch.header->ProcessCommandsBatchRequest->CommandCount, 1);
    EXPECT_EQ(batch.header->ProcessCommandsBatchRequest->hashCode, logic->GetStateControlHash());
    // kCrc is above the int32 range, so the same 32 bits are compared as a signed number:
    // 0xC0FFEE01 becomes -1056969215.
    EXPECT_EQ(batch.header->SharedLogicVersion, static_cast<std::int32_t>(kCrc));
    ASSERT_FALSE(batch.data.IsNull());
    auto sent = shared::Serializer::Deserialize<shared::CommandBatch>(*batch.data);
    ASSERT_EQ(sent->commandsList->size(), 1u);
    EXPECT_EQ((*sent->commandsList)[0]->SerialNumber, 1);
    EXPECT_EQ(*batch.state, logic->SerializedState());
    auto queue = container().Resolve<RequestQueue>();
    // The peer can hold the batch before the client has handled the reply. Waiting for an empty
    // queue makes the next check speak about the state after the reply.
    ASSERT_TRUE(StepUntil([&] { return queue->SequentialRequests().empty(); }));
    EXPECT_FALSE(processor->BlockedUntilGameRestart);
}

TEST_F(CommandStreamTest, ARefusedBatchBlocksTheProcessorThroughOnFailed) {
    {
        std::lock_guard lock(mutex);
        code = S::ResponseCode::HASH_CHECK_FAILED;
    }
    processor->ExecuteCommand(Cmd(1));
    ASSERT_TRUE(StepUntil([&] { return processor->BlockedUntilGameRestart; }));
    // Still one batch when the block is seen: the refusal did not lead to another attempt.
    EXPECT_EQ(Batches().size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Can't process request - bad server response code: HASH_CHECK_FAILED"));
}

}  // namespace
}  // namespace fox::peers::testing

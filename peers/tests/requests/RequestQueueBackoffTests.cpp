#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "peers/tests/requests/RequestQueueTestSupport.h"

namespace fox::peers::testing {
namespace {

// The queue under test and its records, by their own names.
using namespace backend;
using namespace backend;

TEST_F(RequestQueueTest, CriticalFailuresBackOffUpToACap) {
    EXPECT_EQ(RequestQueue::CalculateCriticalDelay(1), 1.0);
    EXPECT_EQ(RequestQueue::CalculateCriticalDelay(2), 2.0);
    EXPECT_EQ(RequestQueue::CalculateCriticalDelay(4), 8.0);
    EXPECT_EQ(RequestQueue::CalculateCriticalDelay(100), RequestQueue::MaxCriticalDelay);

    // A back-end that keeps answering with a server error: the attempts thin out instead of coming
    // every second for as long as the error lasts.
    MakeQueue();
    peers::BackendFault fault = peers::BackendFault::WithStatus(500, "SyncTime");
    fault.times = -1;
    peer.AddFault(fault);
    auto item = Send("a");
    RunFor(120.0, 0.25);
    // 1 + 2 + 4 + 8 + 16 + 30 + 30 + 30 seconds: eight or nine attempts in two minutes, not 120.
    EXPECT_GE(item->FailureCount, 6);
    EXPECT_LE(item->FailureCount, 10);
    const double delay = item->NextAttemptTimestamp - engine::Time::realtimeSinceStartupAsDouble();
    EXPECT_LE(delay, RequestQueue::MaxCriticalDelay + 1e-6);

    // A transport failure still retries after a second.
    peer.ClearFaults();
    queue->CancelRequest(item);
    peer.AddFault(peers::BackendFault::Held(std::chrono::minutes(5), "SyncTime"));
    auto slow = Send("b");
    ASSERT_TRUE(StepUntil([&] { return slow->FailureCount == 1; }, 3000, 0.25));
    EXPECT_NEAR(slow->NextAttemptTimestamp - engine::Time::realtimeSinceStartupAsDouble(), 1.0, 0.3);
}

}  // namespace
}  // namespace fox::peers::testing

/*
 * Drives the snapshot service directly and over the signal bus, and checks what it stores,
 * announces and acknowledges. A received snapshot is merged onto its named base if it has one,
 * stored under its number, announced to subscribers and finally acknowledged through the message
 * sender. The fixture starts and stops the service with its startup and unload tasks, records
 * announcements in announced_ and reads acknowledgements back from the recording sender. Several
 * tests stop that path at one step and check that the earlier steps took effect and the later ones
 * did not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/SignalBus.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "match-network/startup/SynchronizationServiceTasks.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "match-network/state/SynchronizationService.h"
#include "match-network/tests/support/RecordingMessageSender.h"

namespace fox::matchnet {
namespace {

using namespace shared::protocol;
using namespace matchnet::protocol;
using PointsUpdated = SnapshotUpdatedSignal<PointCaptureModeSnapshot>;

// Serves as a whole snapshot and as a difference, because both single records are present but
// empty and so change nothing in a merge.
std::shared_ptr<PointCaptureModeSnapshot> WithPoints(std::int32_t points) {
    auto s = std::make_shared<PointCaptureModeSnapshot>();
    auto team = std::make_shared<TeamPointsSnapshot>();
    team->Id = 0;
    team->Points = points;
    s->TeamPointsSnapshots = std::vector{team};
    s->GameStateSnapshot = std::make_shared<GameStateSnapshot>();
    s->TimeSnapshot = std::make_shared<TimeSnapshot>();
    return s;
}

// Gives -1 for a null snapshot or one of another mode. A point capture snapshot must hold at least
// one team with points, since the list is read unchecked.
std::int32_t PointsOf(const std::shared_ptr<ISnapshot>& s) {
    auto pc = std::dynamic_pointer_cast<PointCaptureModeSnapshot>(s);
    return pc ? *(*pc->TeamPointsSnapshots)[0]->Points : -1;
}

class SynchronizationServiceTest : public ::testing::Test {
protected:
    SynchronizationServiceTest() {
        // The container hands itself out through a weak pointer. A shared pointer stored inside it
        // would form a cycle and keep it alive forever.
        container_->RegisterCustom<core::GameContainer>(
            [weak = std::weak_ptr<core::GameContainer>(container_)] { return weak.lock(); });
        container_->RegisterInstance(bus_);
        container_->RegisterInstance<IMessageSender>(sender_);
        auto task = std::make_shared<SynchronizationServiceInitializationTask>();
        container_->BuildUp(task);
        task->Run();
        service_ = container_->Resolve<SynchronizationService>();
        // Both registrations must lead to the same object, otherwise snapshots would be received
        // by one instance and looked up in another.
        EXPECT_EQ(container_->Resolve<ISnapshotReceiver>(), service_);
        bus_->Subscribe<PointsUpdated>(
            [this](const std::shared_ptr<PointsUpdated>& s) { announced_.push_back(s); }, this);
    }
    // Runs after each test, including the one that already unloaded the service itself, so the
    // unload task has to cope with a second run.
    ~SynchronizationServiceTest() override {
        auto task = std::make_shared<SynchronizationServiceUnloadTask>();
        container_->BuildUp(task);
        task->Run();
        EXPECT_EQ(container_->Resolve<SynchronizationService>(), nullptr);
    }

    // Lists the numbers in the order they were sent, which need not be ascending.
    std::vector<std::int32_t> Acks() const {
        std::vector<std::int32_t> out;
        for (const auto& a : sender_->Of<SnapshotReceivedSignal>()) out.push_back(a->SnapshotId);
        return out;
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<testing::RecordingMessageSender> sender_ =
        std::make_shared<testing::RecordingMessageSender>();
    std::shared_ptr<core::GameContainer> container_ = std::make_shared<core::GameContainer>();
    std::shared_ptr<SynchronizationService> service_;
    std::vector<std::shared_ptr<PointsUpdated>> announced_;
};

TEST_F(SynchronizationServiceTest, AWholeThenADifferenceAreMergedAnnouncedAndAcknowledged) {
    auto whole = WithPoints(1);
    auto update = std::make_shared<PointCaptureModeSnapshotUpdateSignal>();
    update->PointCaptureModeSnapshot = whole;
    update->SnapshotId = 1;
    bus_->FireSignal(update);
    ASSERT_EQ(announced_.size(), 1u);
    // Without a source number the snapshot counts as whole: the received object itself is
    // announced, both as the state and as the change.
    EXPECT_EQ(announced_[0]->Snapshot, whole);
    EXPECT_EQ(announced_[0]->RestoredDiffSnapshot, whole);

    update = std::make_shared<PointCaptureModeSnapshotUpdateSignal>();
    update->PointCaptureModeSnapshot = WithPoints(2);
    update->SnapshotId = 2;
    // Naming a source makes this a difference, merged onto stored snapshot 1, so the points go
    // from 1 to 2.
    update->SourceSnapshotId = 1;
    bus_->FireSignal(update);
    ASSERT_EQ(announced_.size(), 2u);
    EXPECT_EQ(PointsOf(announced_[1]->Snapshot), 2);
    // The changed team in the restored snapshot is the merged record itself, not a copy.
    EXPECT_EQ((*announced_[1]->RestoredDiffSnapshot->TeamPointsSnapshots)[0],
              (*announced_[1]->Snapshot->TeamPointsSnapshots)[0]);
    EXPECT_EQ(service_->Find(2), announced_[1]->Snapshot);
    EXPECT_EQ(Acks(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(sender_->sent[1].reliable);
    EXPECT_FALSE(sender_->sent[1].localSendBack);
}

TEST_F(SynchronizationServiceTest, ADifferenceIsMergedOntoTheSnapshotItNames) {
    // Stores the points 10, 20 and 30 under the numbers 1 to 3, so the result tells which base was
    // used.
    for (std::int32_t id = 1; id <= 3; ++id) service_->ReceiveSnapshot(WithPoints(id * 10), id, std::nullopt);
    auto diff = std::make_shared<PointCaptureModeSnapshot>();  // carries no points: keeps those of 2
    diff->GameStateSnapshot = std::make_shared<GameStateSnapshot>();
    diff->TimeSnapshot = std::make_shared<TimeSnapshot>();
    service_->ReceiveSnapshot(diff, 4, 2);
    // Merging onto the newest snapshot would give 30; 20 proves that number 2 was the base.
    EXPECT_EQ(PointsOf(service_->Find(4)), 20);
    EXPECT_EQ(PointsOf(announced_.back()->Snapshot), 20);
    EXPECT_EQ(Acks(), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(SynchronizationServiceTest, AMissingBaseOrAStoredNumberIsAnErrorWithoutAnnouncementOrAcknowledgement) {
    EXPECT_THROW(service_->ReceiveSnapshot(WithPoints(1), 1, 0), std::out_of_range);  // nothing stored yet
    for (std::int32_t id = 1; id <= 3; ++id) service_->ReceiveSnapshot(WithPoints(id), id, std::nullopt);
    auto stored = service_->Find(3);

    // Base 5 was never stored. The failure comes before storing, so number 6 stays free.
    EXPECT_THROW(service_->ReceiveSnapshot(WithPoints(9), 6, 5), std::out_of_range);
    EXPECT_EQ(service_->Find(6), nullptr);
    // A number can be stored once. The second arrival is refused, and the first snapshot remains
    // in place.
    EXPECT_THROW(service_->ReceiveSnapshot(WithPoints(9), 3, std::nullopt), std::invalid_argument);
    EXPECT_EQ(service_->Find(3), stored);

    EXPECT_EQ(announced_.size(), 3u);
    EXPECT_EQ(Acks(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(SynchronizationServiceTest, ASnapshotOfNeitherModeStaysStoredUnannounced) {
    struct OtherSnapshot : ISnapshot {};
    try {
        service_->ReceiveSnapshot(std::make_shared<OtherSnapshot>(), 1, std::nullopt);
        // Reached when nothing was thrown. The text is checked as well, because out_of_range is
        // also a logic_error and would land in the same handler.
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(" not supported!"), std::string::npos);
    }
    // Storing comes before the mode is examined, so the snapshot remains although it was neither
    // announced nor acknowledged.
    EXPECT_NE(service_->Find(1), nullptr);
    EXPECT_TRUE(announced_.empty());
    EXPECT_TRUE(Acks().empty());
}

// Of the five arrivals, 1, 3 and 4 are each newer than what was announced before. Numbers 2 and 0
// come late: they are kept as possible bases and acknowledged, but subscribers do not step back in
// time.
TEST_F(SynchronizationServiceTest, ALateSnapshotIsStoredAndAcknowledgedButNotAnnounced) {
    service_->ReceiveSnapshot(WithPoints(1), 1, std::nullopt);
    service_->ReceiveSnapshot(WithPoints(3), 3, std::nullopt);
    service_->ReceiveSnapshot(WithPoints(2), 2, std::nullopt);  // a late whole one
    service_->ReceiveSnapshot(WithPoints(5), 4, 3);
    // A difference may carry a lower number than its base; here 0 is merged onto 1 and stored with
    // 7 points.
    service_->ReceiveSnapshot(WithPoints(7), 0, 1);  // a late difference
    ASSERT_EQ(announced_.size(), 3u);
    EXPECT_EQ(PointsOf(announced_.back()->Snapshot), 5);
    EXPECT_EQ(PointsOf(service_->Find(2)), 2);
    EXPECT_EQ(PointsOf(service_->Find(0)), 7);
    EXPECT_EQ(Acks(), (std::vector<std::int32_t>{1, 3, 2, 4, 0}));
}

TEST_F(SynchronizationServiceTest, TheAcknowledgementLeavesAfterEverySubscriberReturned) {
    // Each subscriber notes how many messages had been sent when it was called, so two zeros mean
    // the acknowledgement came after both.
    std::vector<size_t> sentWhenCalled;
    bus_->Subscribe<PointsUpdated>(
        [&](const std::shared_ptr<PointsUpdated>&) { sentWhenCalled.push_back(sender_->sent.size()); },
        &sentWhenCalled);
    bus_->Subscribe<PointsUpdated>(
        [&](const std::shared_ptr<PointsUpdated>&) { sentWhenCalled.push_back(sender_->sent.size()); },
        &sentWhenCalled);
    service_->ReceiveSnapshot(WithPoints(1), 1, std::nullopt);
    EXPECT_EQ(sentWhenCalled, (std::vector<size_t>{0, 0}));
    EXPECT_EQ(sender_->sent.size(), 1u);

    // A subscriber's error leaves the snapshot stored and unacknowledged.
    bus_->Subscribe<PointsUpdated>(
        [](const std::shared_ptr<PointsUpdated>&) { throw std::runtime_error("feature"); }, &announced_);
    EXPECT_THROW(service_->ReceiveSnapshot(WithPoints(2), 2, std::nullopt), std::runtime_error);
    EXPECT_NE(service_->Find(2), nullptr);
    EXPECT_EQ(sender_->sent.size(), 1u);
    // The callbacks refer to a local vector that is gone once the test ends, so they are removed
    // while it still exists.
    bus_->UnSubscribeFromAll(&sentWhenCalled);
}

TEST_F(SynchronizationServiceTest, TheStoreKeepsTheLast128AndUnloadEndsTheSubscriptions) {
    for (std::int32_t id = 1; id <= 200; ++id) service_->ReceiveSnapshot(WithPoints(id), id, std::nullopt);
    EXPECT_EQ(service_->StoredCount(), SynchronizationService::kStoredSnapshots);
    // With 200 snapshots received and 128 kept, the numbers 73 to 200 remain, and 72 is the newest
    // one dropped.
    EXPECT_EQ(service_->Find(72), nullptr);
    EXPECT_NE(service_->Find(73), nullptr);
    // A base that has dropped out of the store is treated like one that never arrived.
    EXPECT_THROW(service_->ReceiveSnapshot(WithPoints(0), 201, 10), std::out_of_range);

    auto task = std::make_shared<SynchronizationServiceUnloadTask>();
    container_->BuildUp(task);
    task->Run();
    auto update = std::make_shared<TeamDeathMatchModeSnapshotUpdateSignal>();
    update->TeamDeathMatchModeSnapshot = std::make_shared<TeamDeathMatchModeSnapshot>();
    update->SnapshotId = 300;
    // The test still holds the service object, so its store can be queried after unloading; the
    // signal must no longer reach it.
    bus_->FireSignal(update);
    EXPECT_EQ(service_->Find(300), nullptr);
}

}  // namespace
}  // namespace fox::matchnet

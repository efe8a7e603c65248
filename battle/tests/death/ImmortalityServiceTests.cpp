/*
 * Checks how immortality reaches a unit's record, the display signals, the server and the
 * countdown bar. The fixture loads the service with a recording sender, listens for what it
 * publishes and then creates one local and one remote unit. Each test drives the service through
 * bus signals and reads the results from the units' shared records and from the recorded lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/death/ImmortalityService.h"
#include "battle/tests/death/DeathTestSupport.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/ImmortalNetworkSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"

namespace fox::battle {
namespace {

using testing::DeathUnit;
using testing::kLocal;
using testing::kRemote;

class ImmortalityServiceTest : public testing::DeathServicesTest {
protected:
    // The order matters: the sender is registered before the service is loaded, and the listeners
    // are attached before the units are created, so anything published during creation would be
    // recorded too.
    ImmortalityServiceTest() {
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<ImmortalityService>(container());
        bus_->Subscribe<DisplayImmortalitySignal>(
            [this](const DisplayImmortalitySignal& s) {
                // A signal without unit data is stored with id -1, which can't be confused with
                // kRemote, whose id is 0.
                displays_.push_back({s.Data ? s.Data->Id : -1, s.IsActive});
            },
            this);
        bus_->Subscribe<ProgressBarNotificationGamePlaySignal<ImmortalityTimeWrapper>>(
            [this](const ProgressBarNotificationGamePlaySignal<ImmortalityTimeWrapper>& s) {
                bars_.push_back(s.ControllerData);
            },
            this);
        CreateUnit(local_);
        CreateUnit(remote_);
    }
    // Developer mode is static state that outlives the fixture. Resetting it here works even when
    // an assertion ends a test early, so the next test starts with it off.
    ~ImmortalityServiceTest() override { backend::DeveloperMode::SetEnabled(false); }

    // Sends a snapshot holding a single unit. An empty optional stands for a snapshot that says
    // nothing about immortality, which differs from false.
    void Snapshot(std::int32_t unit, std::optional<bool> immortal) {
        auto restored = std::make_shared<matchnet::protocol::TeamDeathMatchModeSnapshot>();
        auto entry = std::make_shared<matchnet::protocol::DamageableDataSnapshot>();
        entry->Id = std::make_shared<shared::protocol::IdIntData>(unit);
        entry->Immortal = immortal;
        restored->DamageableSnapshots =
            std::vector<std::shared_ptr<matchnet::protocol::DamageableDataSnapshot>>{entry};
        bus_->FireSignal(
            std::make_shared<matchnet::SnapshotUpdatedSignal<matchnet::protocol::TeamDeathMatchModeSnapshot>>(
                restored, restored));
    }

    struct Display {
        std::int32_t id;
        bool active;
        // The defaulted comparison lets whole lists of displays be compared, so order and count
        // are checked along with the values.
        bool operator==(const Display&) const = default;
    };

    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<ImmortalityService> service_;
    DeathUnit local_{kLocal, true};
    DeathUnit remote_{kRemote, false};
    std::vector<Display> displays_;
    std::vector<std::shared_ptr<ImmortalityTimeWrapper>> bars_;
};

TEST_F(ImmortalityServiceTest, OnlyChangesOfTheSnapshotValueAreShown) {
    // null, true, true, false: null equals the unseen state, so two changes.
    Snapshot(kRemote, std::nullopt);
    EXPECT_TRUE(displays_.empty());
    Snapshot(kRemote, true);
    EXPECT_TRUE(remote_.immortal->IsImmortal);
    Snapshot(kRemote, true);
    Snapshot(kRemote, false);
    EXPECT_FALSE(remote_.immortal->IsImmortal);
    EXPECT_EQ(displays_, (std::vector<Display>{{kRemote, true}, {kRemote, false}}));
    // Unknown units are skipped.
    Snapshot(77, true);
    EXPECT_EQ(displays_.size(), 2u);
}

// No snapshot value has been seen for this unit yet, so even false counts as new: it overwrites
// the true set by hand and is shown once.
TEST_F(ImmortalityServiceTest, AFirstFalseAfterCreationIsAChange) {
    remote_.immortal->IsImmortal = true;
    Snapshot(kRemote, false);
    EXPECT_FALSE(remote_.immortal->IsImmortal);
    EXPECT_EQ(displays_, (std::vector<Display>{{kRemote, false}}));
}

TEST_F(ImmortalityServiceTest, TheEndMakesEveryUnitImmortalUndisplayedAndIgnoresLaterSnapshots) {
    Snapshot(kLocal, true);
    Snapshot(kRemote, false);
    // Drops what the two snapshots displayed, so the count below covers only the signals of the
    // end.
    displays_.clear();
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    EXPECT_TRUE(local_.immortal->IsImmortal);
    EXPECT_TRUE(remote_.immortal->IsImmortal);
    ASSERT_EQ(displays_.size(), 2u);
    // The record says immortal while the display says inactive: the end protects the units without
    // showing the effect.
    for (const Display& d : displays_) EXPECT_FALSE(d.active);
    Snapshot(kRemote, false);
    EXPECT_TRUE(remote_.immortal->IsImmortal);
    EXPECT_EQ(displays_.size(), 2u);
}

// The signal's number decides the flag sent: 3 gives true and 0 gives false. The request made
// before developer mode is on is dropped, not queued, so two messages are sent and not three.
TEST_F(ImmortalityServiceTest, TheLocalRequestGoesToTheServerOnlyInDeveloperMode) {
    bus_->FireSignal(ImmortalLocalSignal{3});
    EXPECT_TRUE(sender_->sent.empty());
    backend::DeveloperMode::SetEnabled(true);
    bus_->FireSignal(ImmortalLocalSignal{3});
    bus_->FireSignal(ImmortalLocalSignal{0});
    const auto sent = sender_->Of<matchnet::protocol::ImmortalNetworkSignal>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0]->Immortal);
    EXPECT_FALSE(sent[1]->Immortal);
    ASSERT_TRUE(sent[0]->IdIntData);
    EXPECT_EQ(sent[0]->IdIntData->Id, kLocal);
    EXPECT_TRUE(sender_->sent[0].reliable);
    EXPECT_TRUE(sender_->sent[0].localSendBack);
}

// The bar shows whole seconds left over the full 2.5 s. After 0.001 s, 2.499 s are left, giving 2
// / 2.5 = 0.8; after 1.001 s, 1.499 s give 1 / 2.5 = 0.4. After 2.101 s less than a whole second
// is left, so the bar reads 0 and the controller has stopped, before the full 2.5 s are over.
TEST_F(ImmortalityServiceTest, TheCountdownKeepsWholeSecondsAndFallsToZero) {
    ASSERT_TRUE(service_->UserController());
    bus_->FireSignal(std::make_shared<matchnet::protocol::ImmortalityTimerStartSignal>(2500));
    ASSERT_EQ(bars_.size(), 1u);
    // The wrapper is updated in place, so the pointer from the one signal is enough to follow the
    // whole countdown.
    const auto wrapper = bars_[0];
    EXPECT_FLOAT_EQ(wrapper->NormalizedTime, 1.0f);
    step().Step(0.001);
    EXPECT_NEAR(wrapper->NormalizedTime, 0.8f, 0.01f);
    step().RunFor(1.0, 0.05);
    EXPECT_NEAR(wrapper->NormalizedTime, 0.4f, 0.03f);
    EXPECT_TRUE(service_->UserController()->IsRunning());
    step().RunFor(1.1, 0.05);
    EXPECT_FLOAT_EQ(wrapper->NormalizedTime, 0.0f);
    EXPECT_FALSE(service_->UserController()->IsRunning());
}

}  // namespace
}  // namespace fox::battle

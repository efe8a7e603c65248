#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/TwoClientMatch.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "peers/room/match/MatchHostPlugin.h"

// Weapon and equipment choices between two clients: decided by the host, applied by both.
namespace fox::app::testing {
namespace {

// An inventory id no unit of the sample holds.
constexpr std::int32_t kNoItem = 777;

using ChoiceTest = TwoClientMatchTest;

TEST_P(ChoiceTest, WeaponAndSetChoicesGoThroughTheHostToBothClients) {
    ASSERT_TRUE(RunUntil([this] { return BothReady(); }, 120)) << Logs();
    const std::int32_t a = watches_[0].localUnit;
    ASSERT_NE(a, watches_[1].localUnit) << Logs();
    auto chosenBy = [](const BattleWatch& w, std::int32_t unit) {
        return std::count_if(w.choices.begin(), w.choices.end(),
                             [unit](const auto& s) { return UnitOf(s->UnitId) == unit; });
    };
    auto has = [](const std::vector<std::int32_t>& list, std::int32_t unit) {
        return std::find(list.begin(), list.end(), unit) != list.end();
    };

    // A's next weapon: the host sends the choice to both clients, both apply it and draw the weapon.
    run_->Activate(0);
    watches_[0].bus->FireSignal(
        battle::weapons::SwitchWeaponRequestSignal{false, std::make_shared<shared::protocol::IdIntData>(a)});
    EXPECT_TRUE(RunUntil(
        [&] {
            return chosenBy(watches_[0], a) > 0 && chosenBy(watches_[1], a) > 0 &&
                   has(watches_[0].weaponsDrawn, a) && has(watches_[1].weaponsDrawn, a);
        },
        5));
    EXPECT_TRUE(has(watches_[0].weaponsApplied, a));
    EXPECT_TRUE(has(watches_[1].weaponsApplied, a));
    ASSERT_FALSE(watches_[1].choices.empty());
    const auto accepted = watches_[1].choices.back();

    // A's other equipment set (the test's profiles have two, numbered 1 and 2): relayed and worn on
    // both clients.
    const std::int32_t otherSet = accepted->EquipmentId == 1 ? 2 : 1;
    const auto setsBefore0 = std::count(watches_[0].setsApplied.begin(), watches_[0].setsApplied.end(), a);
    const auto setsBefore1 = std::count(watches_[1].setsApplied.begin(), watches_[1].setsApplied.end(), a);
    run_->Activate(0);
    watches_[0].bus->FireSignal(battle::weapons::SelectEquipmentRequestSignal{
        std::make_shared<shared::protocol::IdIntData>(a), otherSet});
    auto wears = [&](const BattleWatch& w) {
        return std::any_of(w.choices.begin(), w.choices.end(), [&](const auto& s) {
            return UnitOf(s->UnitId) == a && s->EquipmentId == otherSet;
        });
    };
    EXPECT_TRUE(RunUntil(
        [&] {
            return wears(watches_[0]) && wears(watches_[1]) &&
                   std::count(watches_[0].setsApplied.begin(), watches_[0].setsApplied.end(), a) >
                       setsBefore0 &&
                   std::count(watches_[1].setsApplied.begin(), watches_[1].setsApplied.end(), a) >
                       setsBefore1;
        },
        5))
        << progress_;

    // A choice outside the unit's set is refused by the host: nobody hears of it.
    const std::int32_t refusedBefore = Enet() ? 0 : run_->host()->Refused();
    auto outside = std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
        std::make_shared<shared::protocol::IdIntData>(a), otherSet, 99, accepted->SelectedWeaponId, 9999);
    SendFrom(0, outside);
    RunFor(1);
    if (!Enet()) {
        EXPECT_GT(run_->host()->Refused(), refusedBefore);
    }
    for (const BattleWatch& w : watches_)
        for (const auto& s : w.choices) EXPECT_NE(s->SelectedWeaponId, 99);
    // Had it reached B, B would have ignored it, with an error.
    const auto applied = watches_[1].weaponsApplied.size();
    run_->Activate(1);
    watches_[1].bus->FireSignal(outside);
    EXPECT_EQ(watches_[1].weaponsApplied.size(), applied);
    EXPECT_TRUE(run_->log(1).Contains("Cant select weapon 99 of unit " + std::to_string(a)));

    // A use of a consumable A holds none of is refused by the host: no client shows it.
    const std::int32_t refusedBeforeUse = Enet() ? 0 : run_->host()->Refused();
    SendFrom(0, std::make_shared<matchnet::protocol::ActivateConsumableNetworkSignal>(
                    std::make_shared<matchnet::match::UnitItemDescriptor>(
                        std::make_shared<shared::protocol::IdIntData>(a),
                        std::make_shared<shared::protocol::IdIntData>(kNoItem)),
                    nullptr, 0));
    RunFor(1);
    if (!Enet()) {
        EXPECT_GT(run_->host()->Refused(), refusedBeforeUse);
    }
    for (const BattleWatch& w : watches_) EXPECT_EQ(std::count(w.uses.begin(), w.uses.end(), kNoItem), 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ChoiceTest, ::testing::Values(false, true), RoomName);

}  // namespace
}  // namespace fox::app::testing

/*
 * Checks two small client records: the selected equipment set, with its change event and its
 * equality, and the avatar index read from an id. The avatar test swaps the global log sink for a
 * capturing one and has to put it back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/items/AvatarsData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet {
namespace {

using protocol::EquipmentItemDataGroup;
using protocol::SelectedEquipmentData;

// Only the id is filled in, as equality and hash depend on nothing else here.
std::shared_ptr<EquipmentItemDataGroup> Set(std::int32_t id) {
    auto set = std::make_shared<EquipmentItemDataGroup>();
    set->IdData = std::make_shared<shared::protocol::IdIntData>(id);
    return set;
}

TEST(SelectedEquipmentDataTest, EveryAssignmentRaisesTheEventWithTheNewSetEvenTheSameOne) {
    auto first = Set(1);
    SelectedEquipmentData selected(first);
    std::vector<std::shared_ptr<EquipmentItemDataGroup>> seen;
    auto link = selected.OnEquipmentChanged.Subscribe([&](const auto& set) { seen.push_back(set); });
    selected.SetEquipmentItemDataGroup(first);
    auto second = Set(2);
    selected.SetEquipmentItemDataGroup(second);
    // Compared by pointer, so the handler must receive the very objects that were assigned, in
    // that order.
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<EquipmentItemDataGroup>>{first, second}));
    EXPECT_EQ(selected.EquipmentItemDataGroup(), second);
    // Its own do-nothing handler comes first, so the event is never empty.
    EXPECT_EQ(SelectedEquipmentData().OnEquipmentChanged.Count(), 1u);
}

TEST(SelectedEquipmentDataTest, EqualByTheSetsIdAndHashedByIt) {
    SelectedEquipmentData none, other;
    EXPECT_EQ(none.GetHashCode(), 0);
    EXPECT_TRUE(none == other);
    // The first two hold separate set objects with the same id.
    SelectedEquipmentData one(Set(1)), sameId(Set(1)), two(Set(2));
    EXPECT_TRUE(one == sameId);
    EXPECT_EQ(one.GetHashCode(), sameId.GetHashCode());
    EXPECT_NE(one.GetHashCode(), 0);
    EXPECT_FALSE(one == two);
    EXPECT_FALSE(one == none);
    EXPECT_FALSE(one.Equals(static_cast<const rt::Object*>(nullptr)));
    // The set has the same id as the one inside, but an object of another type is never equal to
    // the selection.
    EXPECT_FALSE(one.Equals(Set(1).get()));
}

// A bad avatar id used to fail the whole client data, and so the start-up.
TEST(AvatarsDataTest, AnIdGivesTheNumberAfterItsUnderscoreAndABadOneIndexZero) {
    auto sink = std::make_shared<engine::CaptureLogSink>();
    core::ConsoleLog::SetSink(sink);
    EXPECT_EQ(AvatarsData(std::string("avatar_7")).AvatarIndex, 7);
    // The number is the part between the first two underscores, so a further suffix does no harm.
    EXPECT_EQ(AvatarsData(std::string("avatar_12_b")).AvatarIndex, 12);
    EXPECT_EQ(AvatarsData(3).AvatarIndex, 3);
    EXPECT_EQ(AvatarsData().AvatarIndex, 0);
    // Has to come before the bad ids, which write this very text to the same sink.
    EXPECT_FALSE(sink->Contains("Can't get avatar index from id"));
    for (const char* bad : {"avatar", "avatar_", "avatar_x7", ""}) {
        EXPECT_EQ(AvatarsData(std::string(bad)).AvatarIndex, 0) << bad;
    }
    // An id with no underscore has no second part to index, and a second part such as x7 does not
    // parse. The sink gathers the output of the whole loop, so each message needs to appear only
    // once.
    EXPECT_TRUE(sink->Contains(
        "Can't get avatar index from id. Message: Index was outside the bounds of the array."));
    EXPECT_TRUE(
        sink->Contains("Can't get avatar index from id. Message: Input string was not in a correct format."));
    core::ConsoleLog::SetSink(nullptr);
}

}  // namespace
}  // namespace fox::matchnet

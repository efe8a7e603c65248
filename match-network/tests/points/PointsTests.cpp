/*
 * Tests how points and kills add up from unit to client to team to game. Each level asks the one
 * below it, so a failure deep down, such as a client without units or a sum that does not fit,
 * comes out of the outer call as an exception. A client is the exception to the summing: it
 * reports its first unit alone, which makes the order of its entries significant, on the wire too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "match-network/protocol/points/GamePoints.h"
#include "match-network/tests/WireBytes.h"

namespace fox::matchnet::protocol {
namespace {

using test::Id;
using test::Read;
using test::Wire;

// All points go under one kind, so the unit's total equals the number passed in.
std::shared_ptr<UnitPoints> Unit(std::int32_t points, std::int32_t kills = 0) {
    auto unit =
        std::make_shared<UnitPoints>(UnitPoints::PointsMap{{shared::protocol::PointType::Assist, points}});
    unit->KillCount = kills;
    return unit;
}

std::shared_ptr<ClientPoints> Client(std::int32_t points, std::int32_t kills = 0) {
    return std::make_shared<ClientPoints>(ClientPoints::UnitMap{{Id(0), Unit(points, kills)}});
}

TEST(UnitPointsTest, SumsItsKinds) {
    UnitPoints unit(UnitPoints::PointsMap{{shared::protocol::PointType::Kill2InRow, 100},
                                          {shared::protocol::PointType::HeadShot, 50}});
    unit.KillCount = 3;
    EXPECT_EQ(unit.GetPoints(), 150);
    EXPECT_EQ(unit.GetKills(), 3);
}

TEST(UnitPointsTest, EmptyMapWithKills) {
    UnitPoints unit(UnitPoints::PointsMap{});
    unit.KillCount = 2;
    // The empty map is still written ahead of the kill count.
    EXPECT_EQ(Wire(unit), "92 80 02");
    EXPECT_EQ(unit.GetPoints(), 0);
}

TEST(TeamPointsTest, ClientsPlusAdditionalPoints) {
    TeamPoints team(TeamPoints::ClientMap{{0, Client(150, 2)}, {1, Client(20, 1)}});
    team.AdditionalPoints = 5;
    // 150 + 20 from the clients plus 5 additional points; the additional points leave the kills at
    // 2 + 1.
    EXPECT_EQ(team.GetPoints(), 175);
    EXPECT_EQ(team.GetKills(), 3);
    GamePoints game(GamePoints::TeamMap{{1, std::make_shared<TeamPoints>(team)}});
    EXPECT_EQ(game.GetPoints(1), 175);
    EXPECT_EQ(game.GetKills(1), 3);
    // A team that is not in the map is an error, not a score of zero.
    EXPECT_THROW(game.GetPoints(0), std::out_of_range);
}

TEST(ClientPointsTest, CountsItsFirstUnitOnly) {
    // Summing both units would give 40 points and 5 kills.
    ClientPoints client(ClientPoints::UnitMap{{Id(0), Unit(10, 1)}, {Id(1), Unit(30, 4)}});
    EXPECT_EQ(client.GetPoints(), 10);
    EXPECT_EQ(client.GetKills(), 1);
    // The wire keeps the entry order, so the same unit comes first after a round trip.
    auto back = Read<ClientPoints>(test::HexOf(platform::MessagePackSerializer::Serialize(client)));
    EXPECT_EQ(back->GetPoints(), 10);
    // With no first unit to read, the client throws, and the team's sum below passes that on.
    EXPECT_THROW(ClientPoints(ClientPoints::UnitMap{}).GetPoints(), std::out_of_range);
    TeamPoints team(TeamPoints::ClientMap{{0, std::make_shared<ClientPoints>(ClientPoints::UnitMap{})}});
    EXPECT_THROW(team.GetKills(), std::out_of_range);
}

TEST(PointsTest, SumsFailInsteadOfWrapping) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    UnitPoints unit(UnitPoints::PointsMap{{shared::protocol::PointType::Assist, kMax},
                                          {shared::protocol::PointType::Abuser, 1}});
    EXPECT_THROW(unit.GetPoints(), std::overflow_error);
    TeamPoints team(TeamPoints::ClientMap{{0, Client(kMax)}});
    team.AdditionalPoints = 1;
    EXPECT_THROW(team.GetPoints(), std::overflow_error);
    // A negative addition is valid and brings the total back into range.
    team.AdditionalPoints = -1;
    EXPECT_EQ(team.GetPoints(), kMax - 1);
}

}  // namespace
}  // namespace fox::matchnet::protocol

/*
 * Fixes the wire form and the printed text of the mode snapshots and the smaller records inside
 * them. Snapshots are written with Wire or read from hand-made arrays that are too short, too long
 * or wrongly shaped, which shows what the reader fills with null, skips or rejects. Text tests
 * compare whole strings, including the gaps that unset values leave. The final test works on raw
 * bytes to reach the decoder's limit on how much a small input may expand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/events/SuicideEvent.h"
#include "match-network/protocol/snapshots/DeadlyFightModeSnapshot.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/StatisticsState.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/tests/WireBytes.h"
#include "platform/codec/MessagePackSerializationException.h"

namespace fox::matchnet::protocol {
namespace {

using test::Id;
using test::Read;
using test::Wire;

TEST(ModeSnapshotTest, AllNilPointCaptureSnapshotIsThirteenBytes) {
    // 9c is an array of twelve, so twelve nils and the head make thirteen bytes. The team mode has
    // one member less and starts with 9b.
    EXPECT_EQ(Wire(PointCaptureModeSnapshot()), "9c c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0");
    EXPECT_EQ(Wire(TeamDeathMatchModeSnapshot()), "9b c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0");
}

TEST(ModeSnapshotTest, TeamDeathMatchFromAShortArray) {
    // Three of eleven members are present: a list with one damageable of id 5, a list with one
    // team record 1, 2, 3 whose last value is the kills, and a game state whose first flag is
    // true. The damageable itself is also short, with just its id. Members that are not sent must
    // come back null.
    auto snapshot = Read<TeamDeathMatchModeSnapshot>("93 91 91 91 05 91 93 01 02 03 94 c3 c0 c0 c0");
    ASSERT_EQ(snapshot->DamageableSnapshots->size(), 1u);
    EXPECT_EQ((*snapshot->DamageableSnapshots)[0]->Id->Id, 5);
    ASSERT_EQ(snapshot->TeamPointsSnapshots->size(), 1u);
    EXPECT_EQ((*snapshot->TeamPointsSnapshots)[0]->Kills, 3);
    EXPECT_EQ(snapshot->GameStateSnapshot->ClientsLoaded, true);
    EXPECT_TRUE(snapshot->SpawnableSnapshots.IsNull());
    EXPECT_EQ(snapshot->TimeSnapshot, nullptr);
    EXPECT_TRUE(snapshot->DamageProtectionDataSnapshots.IsNull());
}

TEST(ModeSnapshotTest, TeamDeathMatchSkipsATwelfthElement) {
    // The time record 91 07 is the fifth element and the unknown twelfth is the array 92 01 02.
    // Skipping lets a longer array still be read, and the extra element must not end up in the
    // last known member.
    auto snapshot = Read<TeamDeathMatchModeSnapshot>("9c c0 c0 c0 c0 91 07 c0 c0 c0 c0 c0 c0 92 01 02");
    ASSERT_NE(snapshot->TimeSnapshot, nullptr);
    EXPECT_EQ(snapshot->TimeSnapshot->GameStartTimestamp, 7);
    EXPECT_TRUE(snapshot->DamageProtectionDataSnapshots.IsNull());
}

TEST(ModeSnapshotTest, DeadlyFightIsAnEmptyArrayAndSkipsWhatItReads) {
    EXPECT_EQ(Wire(DeadlyFightModeSnapshot()), "90");
    std::size_t read = 0;
    // The skipped elements are 01, the nested array 92 02 03 and nil. Together with the head that
    // is six bytes, so the nested array has to be skipped as a whole and the trailing ff left
    // unread.
    auto bytes = test::Bytes("93 01 92 02 03 c0 ff");
    auto snapshot = platform::MessagePackSerializer::Deserialize<DeadlyFightModeSnapshot>(bytes, read);
    EXPECT_NE(snapshot, nullptr);
    EXPECT_EQ(read, 6u);
}

TEST(GameStateSnapshotTest, EndGameAbsentOrEmpty) {
    GameStateSnapshot state;
    EXPECT_EQ(Wire(state), "94 c0 c0 c0 c0");
    // An end of game with neither reason nor winner is still present and written as 92 c0 c0,
    // unlike the absent one above, which is a single nil.
    state.EndGame = EndGame(std::nullopt, std::nullopt);
    EXPECT_EQ(Wire(state), "94 c0 c0 c0 92 c0 c0");
    // The reason comes first here, 03 for a draw, then the winner 1. GameEndSignal writes the
    // winner first, so the two records cannot be exchanged byte for byte.
    state.EndGame = EndGame(GameEndReason::Draw, 1);
    EXPECT_EQ(Wire(state), "94 c0 c0 c0 92 03 01");
    try {
        Read<EndGame>("c0");
        ADD_FAILURE();
    } catch (const platform::MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(), "typecode is null, struct not supported");
    }
}

TEST(GameStateSnapshotTest, Text) {
    GameStateSnapshot state;
    state.ClientsLoaded = true;
    state.GameStarted = false;
    // Unset values print as nothing, which leaves two spaces in a row. GameStarted is printed
    // after the label PlayersSpawned, and the end of game prints its type name even while it is
    // absent.
    EXPECT_EQ(state.ToString(),
              "ClientsLoaded True SceneConfigsReceived  PlayersSpawned False GameEnded "
              "GameServerProtocol.Sources.Snapshots.EndGame With Reason  WithWinTeam ");
    state.EndGame = EndGame(GameEndReason::Timeout, 1);
    EXPECT_EQ(state.ToString(),
              "ClientsLoaded True SceneConfigsReceived  PlayersSpawned False GameEnded "
              "GameServerProtocol.Sources.Snapshots.EndGame With Reason Timeout WithWinTeam 1");
}

TEST(SnapshotTextTest, TeamPointsAndTime) {
    TeamPointsSnapshot points;
    points.Id = 1;
    points.Kills = 4;
    // Points was not set, so its label is followed by an empty value and the separating space.
    EXPECT_EQ(points.ToString(), "Id 1 Points  Kills 4");
    TimeSnapshot time;
    EXPECT_EQ(time.ToString(), "GameStartTimestamp ");
    time.GameStartTimestamp = -5;
    EXPECT_EQ(time.ToString(), "GameStartTimestamp -5");
}

TEST(SnapshotElementTest, EnumerationsAsIntegers) {
    SpawnableDataSnapshot spawn;
    spawn.DriverType = shared::protocol::DriverType::Bot;
    // The driver type is the ninth of ten places and travels as the number 2, not as a name, so
    // renumbering the enumeration would change the wire format.
    EXPECT_EQ(Wire(spawn), "9a c0 c0 c0 c0 c0 c0 c0 c0 02 c0");
}

TEST(SnapshotElementTest, EquipmentIsActualOnlyWithAllThree) {
    EquipmentSnapshotData equipment;
    equipment.CurrentWeaponId = 5;
    EXPECT_FALSE(equipment.IsActual());
    equipment.CurrentEquipmentId = 1;
    // Zero counts as a value: what matters is that the id is present, not that it differs from 0.
    equipment.PreviousWeaponId = 0;
    EXPECT_TRUE(equipment.IsActual());
}

TEST(SnapshotElementTest, EventAndControlPointUnionsInside) {
    EventSnapshotData event(std::make_shared<SuicideEvent>(Id(7)));
    // From the outside in: the snapshot's array of one, the union pair with key 1, the event's
    // record, and the id record holding 7.
    EXPECT_EQ(Wire(event), "91 92 01 91 91 07");
    try {
        // The third element, 91 00, is a union with a key but no value. The error names the inner
        // union's type, not the snapshot that contains it.
        Read<ControlPointSnapshot>("95 01 c0 91 00 c0 c0");
        ADD_FAILURE();
    } catch (const platform::MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(),
                     "Invalid Union data was detected. "
                     "Type:global::GameServerProtocol.Sources.ControlPoints.IControlPointStateDescriptor");
    }
}

TEST(StatisticsTest, StateWithEmptyLists) {
    StatisticsState state;
    state.Id = Id(3);
    state.KillStatisticsDatas = std::vector<std::shared_ptr<KillStatisticsData>>{};
    state.DeathStatisticsData = std::vector<std::shared_ptr<DeathStatisticsData>>{};
    state.AssistStatisticsData = std::vector<std::shared_ptr<AssistStatisticsData>>{};
    EXPECT_EQ(Wire(state), "94 91 03 90 90 90");
}

TEST(StatisticsTest, EntryHeldAsBaseIsAUnion) {
    auto death = std::make_shared<DeathStatisticsData>();
    death->KillerId = Id(9);
    EXPECT_EQ(Wire(std::shared_ptr<StatisticsData>(death)), "92 01 91 91 09");
    // Asked for by its concrete type, the entry is a bare record without a key: victim 4 and a
    // flag.
    auto entry = Read<KillStatisticsData>("92 91 04 c3");
    EXPECT_EQ(entry->VictimId->Id, 4);
    // Key 3 is not listed, so the entry reads as null without an error. A pair of the wrong
    // length, as below, does throw.
    EXPECT_EQ(Read<StatisticsData>("92 03 91 91 01"), nullptr);
    try {
        Read<StatisticsData>("91 00");
        ADD_FAILURE();
    } catch (const platform::MessagePackSerializationException& e) {
        EXPECT_STREQ(e.what(),
                     "Invalid Union data was detected. "
                     "Type:global::GameServerProtocol.Sources.Snapshots.StatisticsData");
    }
}

// Each empty array becomes a whole element record: a snapshot of such one-byte elements would materialise
// far more than its bytes, and fails on the decode budget before it gets there.
TEST(SnapshotBudgetTest, ElementsOfOneByteEachFail) {
    constexpr std::uint32_t kCount = 200'000;
    // The snapshot's head, a nil first member, then dd, an array with a four-byte length in
    // big-endian order. 00 03 0d 40 is 3 * 65536 + 3392 = 200000, and the assertion below keeps
    // these bytes in step with kCount.
    std::vector<std::uint8_t> bytes{0x9c, 0xc0, 0xdd, 0x00, 0x03, 0x0d, 0x40};
    ASSERT_EQ((bytes[3] << 24 | bytes[4] << 16 | bytes[5] << 8 | bytes[6]), static_cast<int>(kCount));
    bytes.insert(bytes.end(), kCount, 0x90);
    // Ten nils complete the twelve members. Without them the input would be cut short, and the
    // exception could come from that instead of the budget.
    bytes.insert(bytes.end(), 10, 0xc0);
    EXPECT_THROW(platform::MessagePackSerializer::Deserialize<PointCaptureModeSnapshot>(bytes),
                 platform::MessagePackSerializationException);
    // The same count of elements that carry their fields is within the budget.
    std::vector<std::uint8_t> full{0x9c, 0xc0, 0xdd, 0x00, 0x03, 0x0d, 0x40};
    for (std::uint32_t i = 0; i < kCount; ++i) {
        // Eleven fields in 17 bytes: id 5, the float 100.0, then nils and two false flags. The
        // input grows from 200,017 to 3,400,017 bytes for the same number of elements, so a limit
        // on the element count alone could not let this one pass and reject the other.
        const std::vector<std::uint8_t> element{0x9b, 0x91, 0x05, 0xca, 0x42, 0xc8, 0x00, 0x00, 0xc0,
                                                0xc0, 0xc0, 0xc0, 0xc0, 0xc2, 0xc2, 0xc0, 0xc0};
        full.insert(full.end(), element.begin(), element.end());
    }
    full.insert(full.end(), 10, 0xc0);
    auto snapshot = platform::MessagePackSerializer::Deserialize<PointCaptureModeSnapshot>(full);
    EXPECT_EQ(snapshot->DamageableSnapshots->size(), kCount);
}

}  // namespace
}  // namespace fox::matchnet::protocol

/*
 * Pins the MessagePack bytes of the match configuration records and reads them back. Records
 * travel as arrays of their fields in order, so a reordered or added field changes the expected
 * bytes. Beyond single records, the tests cover the union that picks a config type by key, nested
 * and missing records, and a map keyed by records. Several inputs are written out by hand to show
 * what the reader accepts and what it rejects.
 */
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfig.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/tests/protocol/WireTestSupport.h"
#include "shared-logic/definitions/records/ItemHealDef.h"

namespace fox::matchnet::match {
namespace {

using namespace test;
using shared::protocol::PointType;

TEST(MatchConfigRecordsTest, MatchDataIsMapModeClientsAndBattleId) {
    auto match = std::make_shared<MatchData>();
    match->GameMapIndex = 3;
    match->GameModeIndex = 2;
    match->ClientsData = std::vector<std::shared_ptr<ClientData>>{};
    match->BattleId = std::string("b");
    // 0x94 opens an array of four fields: map 3, mode 2, 0x90 for an empty client list, and 0xa1
    // for a string of one character.
    const Bytes bytes{0x94, 0x03, 0x02, 0x90, 0xa1, 'b'};
    EXPECT_EQ(Write(match), bytes);
    auto back = Read<MatchData>(bytes);
    EXPECT_EQ(back->GameModeIndex, 2);
    EXPECT_TRUE(back->ClientsData->empty());

    match->ClientsData = nullptr;
    // A null list is written as nil, 0xc0, and not as the empty array 0x90, so the reader can keep
    // null and empty apart.
    EXPECT_EQ(Write(match), (Bytes{0x94, 0x03, 0x02, 0xc0, 0xa1, 'b'}));
    EXPECT_TRUE(Read<MatchData>(Write(match))->ClientsData.IsNull());
}

TEST(MatchConfigRecordsTest, SmallConfigsTakeTheShortestForms) {
    auto time = std::make_shared<TimeConfig>();
    time->GameDurationInSeconds = 420;
    // 420 is 0x01a4, too large for one byte, so it takes the two-byte form marked by 0xcd. 0x91 is
    // the array around the single field.
    EXPECT_EQ(Write(time), (Bytes{0x91, 0xcd, 0x01, 0xa4}));

    auto values = std::make_shared<PointsValuesConfig>(PointsValuesConfig::ValuesMap{});
    values->Dictionary->Add(PointType::Berserk, PointData(20, 0));
    // From the outside in: one field, a map of one entry, key 1 for Berserk, then the value as an
    // array of two, 0x14 being 20.
    const Bytes bytes{0x91, 0x81, 0x01, 0x92, 0x14, 0x00};
    EXPECT_EQ(Write(values), bytes);
    EXPECT_EQ(Read<PointsValuesConfig>(bytes)->Dictionary->at(PointType::Berserk).Value, 20);

    // A point kind the enumeration does not name travels unchanged.
    values->Dictionary = PointsValuesConfig::ValuesMap{};
    values->Dictionary->Add(static_cast<PointType>(200), PointData(-1, 7));
    auto back = Read<PointsValuesConfig>(Write(values));
    EXPECT_EQ(back->Dictionary->begin()->first, static_cast<PointType>(200));
    EXPECT_EQ(back->Dictionary->begin()->second.Value, -1);
}

TEST(MatchConfigRecordsTest, APointDataIsAStructAndNeverNil) {
    EXPECT_THAT(
        [] {
            // The same layout as the Berserk bytes above, with nil in place of the value. A
            // PointData has no null state to read it into, so the reader throws.
            Read<PointsValuesConfig>(Bytes{0x91, 0x81, 0x01, 0xc0});
        },
        FailsWith("typecode is null, struct not supported"));
}

TEST(MatchConfigRecordsTest, TheConfigUnionKeysEachRecordByItsType) {
    struct Case {
        // Held by the interface type, because writing through IConfig is what adds the union's
        // key; the records written through their own type above carry none.
        std::shared_ptr<IConfig> config;
        std::uint8_t key;
    };
    const Case cases[] = {{std::make_shared<PointsConfig>(), 10},
                          {std::make_shared<MatchData>(), 5},
                          {std::make_shared<AIConfig>(), 1},
                          {std::make_shared<ItemConfig>(), 4}};
    for (const auto& c : cases) {
        auto bytes = Write(c.config);
        ASSERT_GE(bytes.size(), 3u);
        // The union is an array of two, the key and then the record. The size is asserted first
        // because these bytes are read by index.
        EXPECT_EQ(bytes[0], 0x92);
        EXPECT_EQ(bytes[1], c.key);
        auto back = Read<IConfig>(bytes);
        ASSERT_NE(back, nullptr);
        const IConfig& read = *back;
        const IConfig& written = *c.config;
        // typeid on a reference to the interface gives the type of the object behind it, so this
        // shows that the key led back to the same record type.
        EXPECT_EQ(typeid(read), typeid(written));
    }
    // Key 10 is valid in both, but the outer array has one element in the first and three in the
    // second; a length other than two is refused.
    for (const Bytes& bad : {Bytes{0x91, 0x0a}, Bytes{0x93, 0x0a, 0x90, 0xc0}}) {
        EXPECT_THAT([&] { Read<IConfig>(bad); },
                    FailsWith("Invalid Union data was detected. Type:global::GameServerProtocol.IConfig"));
    }
    EXPECT_EQ(Read<IConfig>(Bytes{0x92, 0x0c, 0x91, 0x01}), nullptr);  // a key not in the table
}

TEST(MatchConfigRecordsTest, ConfigsNestTheirRecords) {
    auto points = std::make_shared<PointsConfigAllMods>();
    points->TeamDeathMatchConfig = std::make_shared<PointsConfig>();
    points->TeamDeathMatchConfig->MaxPointsAmount = 50;
    // The mode config that was not set travels as nil in the first place. The second holds 0 and
    // 0x32, which is 50.
    EXPECT_EQ(Write(points), (Bytes{0x92, 0xc0, 0x92, 0x00, 0x32}));

    auto control = std::make_shared<ControlPointsConfig>();
    control->Equation = std::make_shared<Equation>();
    control->Equation->Mod = 1.0f;
    auto back = Read<ControlPointsConfig>(Write(control));
    ASSERT_NE(back->Equation, nullptr);
    EXPECT_EQ(back->Equation->Mod, 1.0f);
}

TEST(MatchConfigRecordsTest, AnItemConfigIsKeyedByItemDefRecords) {
    auto key = std::make_shared<shared::protocol::ItemDef>();
    key->Id = std::string("m");
    auto heal = std::make_shared<shared::protocol::ItemHealDef>();
    heal->Id = std::string("m");
    heal->InstaHeal = 30;
    auto config = std::make_shared<ItemConfig>(ItemConfig::DefinitionsMap{});
    // The key record is also the first entry of its own definitions list, so two records are
    // expected after the read.
    config->ItemNetworkDefinitions->Add(key, std::make_shared<shared::protocol::ItemDefinitionData>(
                                                 shared::protocol::ItemDefinitionData::DefList{key, heal}));

    const Bytes bytes = Write(config);
    // One field, a map of one entry, and then the key, a record with just its id "m". The
    // definitions follow after these five bytes.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{0x91, 0x81, 0x91, 0xa1, 'm'}));
    auto back = Read<ItemConfig>(bytes);
    // A fresh record with the same id has to find the entry, so keys are compared by content and
    // not by pointer.
    auto lookup = std::make_shared<shared::protocol::ItemDef>();
    lookup->Id = std::string("m");
    auto* data = back->ItemNetworkDefinitions->TryGetValue(lookup);
    ASSERT_NE(data, nullptr);
    const auto& defs = (*data)->Objects();
    ASSERT_EQ(defs.size(), 2u);
    // The second record was stored among plain definitions; the cast succeeds only if the reader
    // restored its own type.
    EXPECT_EQ(std::dynamic_pointer_cast<shared::protocol::ItemHealDef>(defs[1])->InstaHeal, 30);
    EXPECT_EQ(Write(back), bytes);

    // One id twice is one key: the map read fails.
    Bytes twice{0x91, 0x82, 0x91, 0xa1, 'm', 0xc0, 0x91, 0xa1, 'm', 0xc0};
    EXPECT_THROW(Read<ItemConfig>(twice), platform::MessagePackSerializationException);
}

TEST(MatchConfigRecordsTest, AShortSceneConfigLeavesTheRestNull) {
    // The outer array has only one element, the spawn points; the field after it is never read and
    // stays null. Inside is one group with the values 2, 4 and 1, of which the middle one is the
    // points amount.
    auto back = Read<PointCaptureModeSceneConfig>(Bytes{0x91, 0x91, 0x91, 0x93, 0x02, 0x04, 0x01});
    ASSERT_NE(back->SpawnpointsSceneConfig, nullptr);
    EXPECT_EQ((*back->SpawnpointsSceneConfig->Groups)[0]->PointsAmount, 4);
    EXPECT_EQ(back->ControlPointsSceneConfig, nullptr);

    auto ids = std::make_shared<ControlPointsSceneConfig>(platform::ByteList{3, 1});
    // The ids are written as an array of numbers, 0x92 for two, in the order given and without
    // sorting.
    EXPECT_EQ(Write(ids), (Bytes{0x91, 0x92, 0x03, 0x01}));
}

}  // namespace
}  // namespace fox::matchnet::match

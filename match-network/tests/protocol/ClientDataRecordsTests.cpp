#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/data/ClientData.h"
#include "match-network/protocol/data/Equation.h"
#include "match-network/protocol/data/SpawnGroupData.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/tests/protocol/WireTestSupport.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::match {
namespace {

using namespace test;
using shared::protocol::IdIntData;

TEST(ClientDataRecordsTest, AClientListsItsUnits) {
    auto client = std::make_shared<ClientData>();
    client->TeamIndex = 1;
    client->DriverType = shared::protocol::DriverType::Bot;
    client->UnitDatas = std::vector<std::shared_ptr<UnitServerData>>{};
    client->Experience = std::make_shared<shared::protocol::ExperienceData>();
    client->Experience->Level = 7;
    client->Experience->PreviousLevelExperience = 9;  // does not travel
    client->FirstExperienceFactor = 1.0f;
    const Bytes bytes{0x9a, 0x01, 0xc0, 0xc0, 0x02, 0x90, 0x00, 0x00, 0x93,
                      0x00, 0x07, 0x00, 0x00, 0xca, 0x3f, 0x80, 0x00, 0x00};
    EXPECT_EQ(Write(client), bytes);
    auto back = Read<ClientData>(bytes);
    EXPECT_EQ(back->DriverType, shared::protocol::DriverType::Bot);
    EXPECT_TRUE(back->UnitDatas->empty());
    EXPECT_EQ(back->GetExperience()->Level, 7);
    EXPECT_EQ(back->Experience->PreviousLevelExperience, 0);

    client->UnitDatas = nullptr;
    EXPECT_EQ(Write(client)[5], 0xc0);
}

TEST(ClientDataRecordsTest, AUnitCarriesItsInventoryInTheCompressedForm) {
    shared::protocol::Inventory inventory;
    for (int i = 0; i < 8; ++i)
        inventory.AddWithIdAllocation({std::make_shared<shared::protocol::DefIdData>(
            std::string("WEAPON_RIFLE_") + std::to_string(i))});
    UnitServerData unit;
    unit.UnitId = std::make_shared<shared::protocol::IdStringData>(std::string("UNIT_BOT_1"));
    unit.WriteInventory(inventory);
    ASSERT_GT(unit.Inventory->size(), 5u);
    EXPECT_EQ((*unit.Inventory)[0], 0xc9);  // long enough to be compressed

    auto back = Read<UnitServerData>(Write(std::make_shared<UnitServerData>(unit)));
    EXPECT_EQ(back->UnitId->Id, std::string("UNIT_BOT_1"));
    auto items = back->ReadInventory();
    ASSERT_EQ(items->Items().size(), 8u);
    EXPECT_EQ(items->Items()[7]->GetData<shared::protocol::DefIdData>()->Id, std::string("WEAPON_RIFLE_7"));
    EXPECT_EQ(items->Items()[7]->Id()->Id, 7);

    EXPECT_EQ(UnitServerData().ReadInventory(), nullptr);
}

TEST(ClientDataRecordsTest, AnInventoryAnnouncingMoreThanTheLimitIsRefusedBeforeDecoding) {
    // The announced plain length is checked before the block is looked at (the block need not be valid).
    const Bytes block(8192, 0);
    Bytes message{0xc9};
    auto put32 = [&](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) message.push_back(static_cast<std::uint8_t>(v >> s));
    };
    put32(static_cast<std::uint32_t>(block.size() + 5));
    message.push_back(99);
    message.push_back(0xd2);
    put32(static_cast<std::uint32_t>(UnitServerData::MaxInventoryPlainBytes + 1));
    message.insert(message.end(), block.begin(), block.end());
    UnitServerData unit;
    unit.Inventory = message;
    EXPECT_THAT([&] { unit.ReadInventory(); },
                ::testing::Throws<platform::MessagePackSerializationException>(::testing::Property(
                    &std::exception::what, ::testing::HasSubstr("more than the limit of 1048576"))));
    unit.Inventory = Bytes{0x92, 0x01};
    EXPECT_THROW(unit.ReadInventory(), platform::MessagePackSerializationException);
}

TEST(ClientDataRecordsTest, SpawnGroupsAndEquations) {
    auto group = std::make_shared<SpawnGroupData>();
    group->Id = 2;
    group->PointsAmount = 4;
    group->DefaultTeam = 1;
    EXPECT_EQ(Write(group), (Bytes{0x93, 0x02, 0x04, 0x01}));

    Equation e;
    e.A0 = 1;
    e.A1 = 2;
    e.Div = 2;
    e.Mod = 4;
    EXPECT_EQ(e.GetValue(1.0f), 6.0f);
    e.A3 = 0.5f;
    EXPECT_EQ(e.GetValue(2.0f), 4.0f * (1.0f + 4.0f + 4.0f) / 2.0f);
    e.Div = 0;
    EXPECT_TRUE(std::isinf(e.GetValue(1.0f)));
}

TEST(ClientDataRecordsTest, DescriptorsAreEqualAndHashedByValue) {
    auto make = [](std::shared_ptr<IdIntData> unit, std::shared_ptr<IdIntData> item) {
        return std::make_shared<UnitItemDescriptor>(std::move(unit), std::move(item));
    };
    auto a = make(std::make_shared<IdIntData>(12), std::make_shared<IdIntData>(3));
    auto b = make(std::make_shared<IdIntData>(12), std::make_shared<IdIntData>(3));
    EXPECT_TRUE(UnitItemDescriptor::AreEqual(a.get(), b.get()));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_EQ(a->GetHashCode(), (12 * 397) ^ 3);

    auto noItem = make(std::make_shared<IdIntData>(12), nullptr);
    EXPECT_TRUE(noItem->Equals(make(std::make_shared<IdIntData>(12), nullptr).get()));
    EXPECT_FALSE(noItem->Equals(a.get()));
    EXPECT_FALSE(a->Equals(static_cast<const rt::Object*>(a->UnitIntId.get())));
    EXPECT_TRUE(UnitItemDescriptor::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(UnitItemDescriptor::AreEqual(a.get(), nullptr));

    // The multiplication wraps at 32 bits.
    auto big = make(std::make_shared<IdIntData>(0x7fffffff), std::make_shared<IdIntData>(0));
    EXPECT_EQ(big->GetHashCode(), static_cast<std::int32_t>(0x7fffffffu * 397u));

    EXPECT_EQ(Write(a), (Bytes{0x92, 0x91, 0x0c, 0x91, 0x03}));
}

}  // namespace
}  // namespace fox::matchnet::match

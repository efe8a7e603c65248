/*
 * Checks the MessagePack form of shop, case, reward cell and ad reward state. The tests construct
 * records, some through constructors that derive fields, and compare them with literal bytes or
 * with a second serialization after reading. They show that new records start with empty
 * containers while short arrays leave null ones, and that maps and lists keep the order in which
 * they were filled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/records/AdRewardState.h"
#include "shared-logic/records/CaseModuleState.h"
#include "shared-logic/records/CompleteCellData.h"
#include "shared-logic/records/ShopItemSlot.h"
#include "shared-logic/records/ShopModuleState.h"
#include "shared-logic/tests/records/RecordTestBytes.h"

namespace fox::shared {
namespace {

using platform::MessagePackSerializer;
using test::Hex;

TEST(ShopStateRecords, FreshShopState) {
    ShopModuleState state;
    EXPECT_EQ(state.Shop, nullptr);
    // The state holds the shop by pointer, null at first, so it is an array with a single nil
    // until a shop is assigned.
    EXPECT_EQ(MessagePackSerializer::Serialize(state), Hex("91 c0"));
    state.Shop = std::make_shared<Shop>();
    // A new shop writes an empty map for its tabs and three empty lists.
    EXPECT_EQ(MessagePackSerializer::Serialize(state), Hex("91 94 80 90 90 90"));

    // Keys the array does not reach are null, whatever the constructor made.
    auto shop = MessagePackSerializer::Deserialize<Shop>(Hex("92 80 90"));
    EXPECT_TRUE(shop->ShopTabs.HasValue());
    EXPECT_TRUE(shop->OfferCooldowns.HasValue());
    // Two elements reach keys 0 and 1, so the queue and the history at keys 2 and 3 come back
    // null, unlike in a shop made by its constructor.
    EXPECT_TRUE(shop->OffersQueue.IsNull());
    EXPECT_TRUE(shop->UsedOfferHistory.IsNull());
}

TEST(ShopStateRecords, ShopRoundTrip) {
    auto shop = std::make_shared<Shop>();
    // The third argument is a duration, not an end time: the constructor adds it to the buy time,
    // 1,700,000,000 + 3600 = 1,700,003,600.
    auto item = std::make_shared<ShopItem>("case_gold", 1'700'000'000, 3600, SlotType::Case);
    EXPECT_EQ(item->BuyTimestamp, 1'700'000'000);
    EXPECT_EQ(item->ExpiredTimestamp, 1'700'003'600);
    shop->ShopTabs->Add(ShopTabType::Chests, Shop::ItemList{item});
    // A tab may have a null list. It stays in the map and is read back as null, not as an empty
    // list.
    shop->ShopTabs->Add(ShopTabType::Default, nullptr);
    shop->OfferCooldowns->push_back(std::make_shared<OfferCooldown>("offer_a", 1'700'086'400));
    shop->OffersQueue->push_back(std::make_shared<OfferQueueItem>("offer_b", 600, SlotType::Weapon));
    shop->UsedOfferHistory->push_back("offer_c");
    auto bytes = MessagePackSerializer::Serialize(shop);
    // The Chests tab's key is the integer 3, then its one item.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 5), Hex("94 82 03 91 95"));
    auto back = MessagePackSerializer::Deserialize<Shop>(bytes);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    auto& tab = (*back->ShopTabs)[ShopTabType::Chests];
    // The tab must hold one item before the lines below index into it.
    ASSERT_EQ(tab->size(), 1u);
    EXPECT_EQ((*tab)[0]->ItemId, "case_gold");
    EXPECT_EQ((*tab)[0]->SlotType, SlotType::Case);
    EXPECT_TRUE((*back->ShopTabs)[ShopTabType::Default].IsNull());
    EXPECT_EQ((*back->OfferCooldowns)[0]->EndCooldownTimestamp, 1'700'086'400);
    EXPECT_EQ((*back->OffersQueue)[0]->Group, SlotType::Weapon);
    // The constructor takes no argument for IsUsed; an item starts unused.
    EXPECT_FALSE((*back->OffersQueue)[0]->IsUsed);

    OfferQueueItem used("x", 1, SlotType::Currency);
    used.IsUsed = true;
    // "x", 1, Currency as 3, and c3 for the used flag at key 3.
    EXPECT_EQ(MessagePackSerializer::Serialize(used), Hex("94 a1 78 01 03 c3"));
    // Without the fourth element the flag reads as false, so an array of three is still accepted.
    auto shortItem = MessagePackSerializer::Deserialize<OfferQueueItem>(Hex("93 a1 78 01 03"));
    EXPECT_EQ(shortItem->Group, SlotType::Currency);
    EXPECT_FALSE(shortItem->IsUsed);
}

TEST(ShopStateRecords, ShopItemSlotReadsAnyArray) {
    EXPECT_EQ(MessagePackSerializer::Serialize(ShopItemSlot()), Hex("90"));
    size_t read = 0;
    EXPECT_NE(MessagePackSerializer::Deserialize<ShopItemSlot>(Hex("92 01 90"), read), nullptr);
    // The slot has no fields, but its reader still has to pass over the two elements, 01 and the
    // empty array 90, which makes three bytes with the header.
    EXPECT_EQ(read, 3u);
}

TEST(ShopStateRecords, CaseStateMultiplierIsFloat32) {
    CaseModuleState fresh;
    EXPECT_EQ(MessagePackSerializer::Serialize(fresh), Hex("93 80 80 00"));
    CaseModuleState state;
    state.CaseGroupsCooldownTimestamps->Add("g", 1'700'000'000);
    // 1.5 has an exact binary form, so it can be compared for equality after the round trip.
    state.CasePriceMultiplier->Add("c", 1.5f);
    state.DoublePriceCooldown = 366;
    auto bytes = MessagePackSerializer::Serialize(state);
    // The timestamp is ce 65 53 f1 00. The multiplier is written with ca, a 32-bit float, as 3f c0
    // 00 00; a 64-bit float would use another prefix and four more bytes. 366 is cd 01 6e.
    EXPECT_EQ(bytes, Hex("93 81 a1 67 ce 65 53 f1 00 81 a1 63 ca 3f c0 00 00 cd 01 6e"));
    auto back = MessagePackSerializer::Deserialize<CaseModuleState>(bytes);
    EXPECT_EQ((*back->CasePriceMultiplier)["c"], 1.5f);
    EXPECT_EQ(back->DoublePriceCooldown, 366);
    // One element covers the first map, so the multiplier map at key 1 is null rather than empty.
    EXPECT_TRUE(
        MessagePackSerializer::Deserialize<CaseModuleState>(Hex("91 80"))->CasePriceMultiplier.IsNull());
}

TEST(ShopStateRecords, CompleteCellData) {
    CompleteCellData cell;
    // The three texts are nil and the four numbers 0 in a new cell.
    EXPECT_EQ(MessagePackSerializer::Serialize(cell), Hex("97 c0 c0 00 00 00 00 c0"));
    cell.GroupId = "g";
    cell.RewardId = "";
    cell.RewardCost = 100;
    cell.RewardCount = 2;
    cell.Cost = -1;
    cell.CustomCost = 7;
    cell.PoolName = "p";
    auto bytes = MessagePackSerializer::Serialize(cell);
    // 100 is the single byte 64 and -1 is the single byte ff. The empty reward id is a0, which
    // keeps it apart from a null one.
    EXPECT_EQ(bytes, Hex("97 a1 67 a0 64 02 ff 07 a1 70"));
    auto back = MessagePackSerializer::Deserialize<CompleteCellData>(bytes);
    EXPECT_FALSE(back->RewardId.IsNull());
    EXPECT_EQ(back->Cost, -1);
}

TEST(ShopStateRecords, AdRewardStateKeepsClaimOrder) {
    AdRewardState fresh;
    EXPECT_EQ(MessagePackSerializer::Serialize(fresh), Hex("95 80 00 00 80 80"));
    AdRewardState state;
    state.CooldownTimestamps->Add("video", 10);
    state.CooldownDay = 86400;
    state.Count = 3;
    state.RewardViewedInDay->Add("coins", 2);
    // The times are out of numeric order, and lobby_b is added before lobby_a, so any sorting of
    // the list or the map would be noticed.
    state.RewardClaimTime->Add("lobby_b", rt::List<std::int64_t>{30, 20});
    state.RewardClaimTime->Add("lobby_a", nullptr);
    auto bytes = MessagePackSerializer::Serialize(state);
    auto back = MessagePackSerializer::Deserialize<AdRewardState>(bytes);
    EXPECT_EQ(MessagePackSerializer::Serialize(back), bytes);
    EXPECT_EQ((*back->RewardClaimTime)["lobby_b"], (rt::List<std::int64_t>{30, 20}));
    // A null list of times is kept as an entry with its key.
    EXPECT_TRUE((*back->RewardClaimTime)["lobby_a"].IsNull());
    // The first entry is still the one added first, not the alphabetically first.
    EXPECT_EQ(back->RewardClaimTime->begin()->first, "lobby_b");
    EXPECT_EQ(back->CooldownDay, 86400);
}

}  // namespace
}  // namespace fox::shared

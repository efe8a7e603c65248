// The inventory's lookups by definition id and by inventory id must find what a walk over the list
// finds (the first item), whatever the list repeats, also after items were added and registered.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CardData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::shared {
namespace {

using shared::protocol::Inventory;
using shared::protocol::Item;

// Has no CardData, so the card lookups must pass over it.
std::shared_ptr<Item> Thing(std::int32_t id, const char* defId) {
    return std::make_shared<Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::DefIdData>(std::string(defId))});
}
// The two strings play different parts: defId is the card's own definition id, while of names the
// item the card counts for.
std::shared_ptr<Item> Card(std::int32_t id, const char* defId, const char* of) {
    return std::make_shared<Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::DefIdData>(std::string(defId)),
        std::make_shared<shared::protocol::CardData>(std::string(of))});
}

// The walks are the yardstick: plain scans from the front that use no index, skip null entries and
// return null when nothing matches.
std::shared_ptr<Item> WalkByDefId(const Inventory& inventory, const std::string& id) {
    for (const auto& item : inventory.Items())
        if (item && inventory::DefIdOf(*item) == id) return item;
    return nullptr;
}
std::shared_ptr<Item> WalkById(const Inventory& inventory, std::int32_t id) {
    // The order of the conditions matters: Datas has to exist and hold something before Id() is
    // asked, and Id() may itself be null.
    for (const auto& item : inventory.Items())
        if (item && item->Datas && !item->Datas->empty() && item->Id() && item->Id()->Id == id) return item;
    return nullptr;
}

// A null item gives a null card, and the second half of the condition then skips it.
std::shared_ptr<Item> WalkCards(const Inventory& inventory, const std::string& of) {
    for (const auto& item : inventory.Items())
        if (auto card = item ? item->GetData<shared::protocol::CardData>() : nullptr;
            card && card->ItemId == of)
            return item;
    return nullptr;
}

// Shared pointers are compared, so both sides must return the very same object and not just an
// equal one. Keys absent from the list, such as NONE, must give null on both sides.
void ExpectLookupsWalk(const Inventory& inventory, const std::string& what) {
    for (const char* id : {"A", "B", "X", "ITEM_CARD", "", "NONE"}) {
        EXPECT_EQ(inventory::FirstWithDefId(inventory, id), WalkByDefId(inventory, id)) << what << ", " << id;
        EXPECT_EQ(inventory::CardsOf(inventory, id), WalkCards(inventory, id)) << what << ", cards of " << id;
    }
    // The range extends past the ids used in the lists at both ends, so misses are probed too.
    for (std::int32_t id = -1; id <= 9; ++id)
        EXPECT_EQ(inventory.FindById(id), WalkById(inventory, id)) << what << ", id " << id;
}

TEST(InventoryLookupTest, TheLookupsFindTheFirstItemAsTheWalkDoes) {
    struct Case {
        const char* what;
        Inventory::ItemList items;
    };
    // Each list repeats a key in its own way, apart from the first. With id 3 held by both A and
    // B, FindById(3) must give A's item. With card 1 defined as X ahead of item 2, also X, the
    // lookup of X must give the card. With cards 1 and 2 both for A, CardsOf must give card 1.
    const std::vector<Case> cases{
        {"distinct", {Thing(0, "A"), Thing(1, "B"), Card(2, "ITEM_CARD", "A")}},
        {"a definition id twice", {Thing(0, "A"), Thing(1, "A"), Thing(2, "B")}},
        {"an inventory id twice", {Thing(3, "A"), Thing(3, "B"), Thing(1, "X")}},
        {"a card before an item of its definition id", {Card(1, "X", "A"), Thing(2, "X"), Thing(4, "A")}},
        {"a card holding an item's id first", {Card(5, "ITEM_CARD", "A"), Thing(5, "A")}},
        {"two cards of one item", {Thing(0, "A"), Card(1, "ITEM_CARD", "A"), Card(2, "ITEM_CARD", "A")}},
    };
    for (const Case& c : cases) {
        // As the profile brings it: decoded, then indexed.
        auto inventory = platform::MessagePackSerializer::Deserialize<std::shared_ptr<Inventory>>(
            platform::MessagePackSerializer::Serialize(std::make_shared<Inventory>(c.items)));
        // Decoding made new item objects, so the index has to be built over these; the walk runs
        // over the decoded inventory too, not over the case's own list.
        inventory->Init();
        ExpectLookupsWalk(*inventory, c.what);
    }
}

// One inventory grows step by step, and each step leaves the index and the list disagreeing in a
// new way before the lookups are compared again.
TEST(InventoryLookupTest, ItemsAddedLaterKeepTheFirstFirst) {
    Inventory inventory({Thing(0, "A"), Thing(1, "B")});
    inventory.Init();
    // Registered: the lookups now hold the later item of each key.
    auto a = inventory.AddWithIdAllocation({std::make_shared<shared::protocol::DefIdData>(std::string("A"))});
    inventory::Register(inventory, a);
    // Confirms the premise: the map now points at the second A, while the lookup below must still
    // return the first one.
    EXPECT_EQ(inventory.ItemsMap.at("A"), a);
    ExpectLookupsWalk(inventory, "a second A");
    // Ids are not always fresh: a stored list can end below an earlier id.
    inventory._Items->push_back(Thing(0, "X"));
    auto again =
        inventory.AddWithIdAllocation({std::make_shared<shared::protocol::DefIdData>(std::string("B"))});
    // The new id is one more than that of the last item in the list, X with 0, and not one more
    // than the highest id. Id 1 now belongs to two items, and FindById(1) must return the older B.
    EXPECT_EQ(again->Id()->Id, 1);
    inventory::Register(inventory, again);
    ExpectLookupsWalk(inventory, "ids 0 and 1 again");
    // Cards are added without registering.
    inventory.AddWithIdAllocation({std::make_shared<shared::protocol::DefIdData>(std::string("ITEM_CARD")),
                                   std::make_shared<shared::protocol::CardData>(std::string("B"))});
    // The lookups have to notice an item that reached the list without Register, so CardsOf for B
    // must find this card.
    ExpectLookupsWalk(inventory, "a card");
    // A card that changes its item in place is found as the walk finds it.
    inventory::CardsOf(inventory, "B");
    // The lookup of B just before gives any remembered answer the chance to go stale. After this
    // change B must have no card, and A must lead to this one.
    inventory.Items().back()->GetData<shared::protocol::CardData>()->ItemId = std::string("A");
    ExpectLookupsWalk(inventory, "a card now of A");
}

}  // namespace
}  // namespace fox::shared

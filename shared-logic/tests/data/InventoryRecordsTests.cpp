#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/BlockPool.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CardData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::shared::protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A component of another subsystem: it has no key in the union.
class ForeignData : public rt::Object, public IData {
    FOX_INLINE_CLASS(ForeignData, "Tests.Data.ForeignData", rt::Object, IData)
};

template <class T>
Bytes Write(const std::shared_ptr<T>& value) {
    return platform::MessagePackSerializer::Serialize(value);
}
template <class T>
std::shared_ptr<T> Read(const Bytes& bytes) {
    return platform::MessagePackSerializer::Deserialize<std::shared_ptr<T>>(bytes);
}

std::shared_ptr<Item> ItemOf(CompositeData::DataList datas) {
    return std::make_shared<Item>(std::move(datas));
}

TEST(InventoryRecordsTest, ComponentsTravelUnderTheirUnionKeys) {
    auto item = ItemOf({std::make_shared<IdIntData>(5), std::make_shared<DefIdData>(std::string("X")),
                        std::make_shared<ForeignData>(), std::make_shared<WrappedDefinitionsData>()});
    // [[ [30,[5]], [50,["X"]], nil, [65,[]] ]]
    const Bytes expected{0x91, 0x94, 0x92, 0x1e, 0x91, 0x05, 0x92, 0x32,
                         0x91, 0xa1, 'X',  0xc0, 0x92, 0x41, 0x90};
    EXPECT_EQ(Write(item), expected);
    auto back = Read<Item>(expected);
    ASSERT_EQ(back->Datas->size(), 4u);
    EXPECT_EQ(back->Id()->Id, 5);
    EXPECT_EQ(back->GetData<DefIdData>()->Id, std::string("X"));
    EXPECT_EQ((*back->Datas)[2], nullptr);
    EXPECT_FALSE(back->GetData<WrappedDefinitionsData>()->Definitions);
    // An unknown key skips its value; a pair of another length is an error.
    auto unknown = Read<Item>({0x91, 0x91, 0x92, 0x48, 0x91, 0x01});
    EXPECT_EQ((*unknown->Datas)[0], nullptr);
    EXPECT_THROW(Read<Item>({0x91, 0x91, 0x93, 0x1e, 0x91, 0x05, 0xc0}), std::exception);
}

TEST(InventoryRecordsTest, AnInventoryKeepsItsItemsInOrderAndIndexesThemOnInit) {
    Inventory inventory;
    EXPECT_EQ(inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("A"))})->Id()->Id, 0);
    inventory._Items->push_back(
        ItemOf({std::make_shared<IdIntData>(7), std::make_shared<DefIdData>(std::string("B"))}));
    auto card1 = inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("ITEM_CARD")),
                                                std::make_shared<CardData>(std::string("A"))});
    EXPECT_EQ(card1->Id()->Id, 8);
    auto card2 = inventory.AddWithIdAllocation({std::make_shared<DefIdData>(std::string("ITEM_CARD")),
                                                std::make_shared<CardData>(std::string("A"))});
    EXPECT_TRUE(inventory.ItemsMap.empty());  // not indexed until Init

    auto back = Read<Inventory>(Write(std::make_shared<Inventory>(inventory)));
    ASSERT_EQ(back->Items().size(), 4u);
    EXPECT_TRUE(back->ItemsMap.empty());
    back->Init();
    EXPECT_EQ(back->ItemsMap.size(), 2u);
    EXPECT_EQ(back->ItemsMap.at("B")->Id()->Id, 7);
    EXPECT_EQ(back->IdItemsMap.at(0), back->ItemsMap.at("A"));
    EXPECT_EQ(back->CardItemsMap.at("A")->Id()->Id, 9);  // the later card wins
    EXPECT_EQ(Write(back), Write(std::make_shared<Inventory>(inventory)));

    // Nil stays nil; an item without a definition id cannot be indexed.
    EXPECT_EQ(Write(std::shared_ptr<Inventory>()), Bytes{0xc0});
    Inventory bad;
    bad._Items->push_back(ItemOf({std::make_shared<IdIntData>(1)}));
    EXPECT_THROW(bad.Init(), std::invalid_argument);
}

TEST(InventoryRecordsTest, ADecodedInventorysListsComeFromTheBlockPool) {
#ifdef FOX_BLOCK_POOL_OFF
    GTEST_SKIP() << "the pool passes through under AddressSanitizer";
#endif
    Inventory::ItemList items;
    for (int i = 0; i < 200; ++i) items.push_back(ItemOf({std::make_shared<IdIntData>(i)}));
    const Bytes bytes = Write(std::make_shared<Inventory>(std::move(items)));
    // The list's array (200 references, a large block) and each item's array of components (a small
    // one) go back to this thread's pool with the inventory, and the next decode takes them again.
    const void* list = nullptr;
    const void* firstDatas = nullptr;
    {
        auto first = Read<Inventory>(bytes);
        list = first->Items().data();
        firstDatas = first->Items().back()->Datas->data();
    }
    auto second = Read<Inventory>(bytes);
    ASSERT_EQ(second->Items().size(), 200u);
    EXPECT_EQ(second->Items().data(), list);
    EXPECT_EQ(second->Items()[199]->Id()->Id, 199);
    bool reused = false;
    for (const auto& item : second->Items()) reused = reused || item->Datas->data() == firstDatas;
    EXPECT_TRUE(reused);
}

TEST(InventoryRecordsTest, CompositeAddKeepsTheFirstOfAClass) {
    auto item = ItemOf({std::make_shared<IdIntData>(1)});
    auto first = std::make_shared<AmountData>(1);
    item->Add(first);
    item->Add(std::make_shared<AmountData>(2));
    EXPECT_EQ(item->Datas->size(), 2u);
    EXPECT_EQ(item->GetData<AmountData>(), first);
    item->AddDatas({std::make_shared<AmountData>(3)});
    EXPECT_EQ(item->Datas->size(), 3u);
    EXPECT_EQ(item->GetData<AmountData>(), first);
    // An item whose first component is not an id has none; one without components fails.
    EXPECT_EQ(ItemOf({std::make_shared<AmountData>(1)})->Id(), nullptr);
    EXPECT_THROW(ItemOf({})->Id(), std::out_of_range);
    // Unlock data: the set in order, nil when never made.
    UnlockData unlock({std::make_shared<IdIntData>(4)}, false);
    unlock.Unlock();
    EXPECT_EQ(Write(std::make_shared<UnlockData>(unlock)), (Bytes{0x92, 0x91, 0x91, 0x04, 0xc3}));
    EXPECT_EQ(Write(std::make_shared<UnlockData>()), (Bytes{0x92, 0xc0, 0xc2}));
}

}  // namespace
}  // namespace fox::shared::protocol

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ListStamp.h"

namespace fox::shared::protocol {

// The player's items in order, with lookups by definition id, by the item a card belongs to and by
// inventory id. Only the list travels; the lookups are empty after decoding until Init.
class Inventory : public rt::Object {
    FOX_CLASS(Inventory, "CommonProtocol.Data.Inventory", rt::Object)
public:
    using ItemList = rt::List<std::shared_ptr<Item>>;

    Inventory() = default;
    explicit Inventory(ItemList items) : _Items(std::move(items)) {}

    // Null only when decoded from a nil list.
    rt::Nullable<ItemList> _Items = ItemList{};
    std::unordered_map<std::string, std::shared_ptr<Item>> ItemsMap;
    std::unordered_map<std::string, std::shared_ptr<Item>> CardItemsMap;
    std::unordered_map<std::int32_t, std::shared_ptr<Item>> IdItemsMap;
    // Definition ids that more than one item holds (cards included): ItemsMap's entry for one of them
    // may not be the first item of the list that holds it.
    std::unordered_set<std::string> RepeatedDefIds;
    // Inventory ids that more than one item holds as its first component, for the same reason.
    std::unordered_set<std::int32_t> RepeatedIds;
    // The client's default upgrade items found by name, kept with the inventory they were found in so
    // another player's inventory never sees them. Run-time only.
    mutable std::unordered_map<std::string, std::shared_ptr<Item>> DefaultUpgradeCache;

    // The list (empty for a nil list).
    const ItemList& Items() const;

    // Fills the lookups from the list: a card under its CardData.ItemId, any other item under its
    // DefIdData.Id and its id (a later item with the same key wins), and the repeated keys. A
    // non-card item without those is std::invalid_argument.
    void Init();
    // A new item with the next id (0 for the first, else the last item's id + 1) followed by `datas`,
    // appended to the list; the lookups are not updated.
    std::shared_ptr<Item> AddWithIdAllocation(const CompositeData::DataList& datas);
    // The first item of the list whose first component is the id `id`, or null.
    std::shared_ptr<Item> FindById(std::int32_t id) const;
    // The first card item in list order whose CardData.ItemId is `itemId`, or null.
    std::shared_ptr<Item> FirstCardOf(const std::string& itemId) const;
    // The first component of type T over the items in order, or null.
    template <class T>
    std::shared_ptr<T> GetUniqueData() const {
        for (const auto& item : Items())
            if (item)
                if (auto t = item->GetData<T>()) return t;
        return nullptr;
    }
    FOX_RECORD(Inventory, FOX_KEY(0, _Items))

private:
    // FirstCardOf's index: per CardData.ItemId the place of its first card, kept while the list
    // keeps its storage and length (items are only ever appended), else built again.
    struct CardIndex {
        ListStamp stamp;
        bool built = false;
        std::unordered_map<std::string, size_t> first;
    };
    mutable CardIndex cards_;
};

}  // namespace fox::shared::protocol

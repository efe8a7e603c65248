#include <stdexcept>
#include <string>
#include <unordered_set>

#include "platform/codec/RecordCodec.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CardData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

FOX_RECORD_CODEC(fox::protocol::AmountData)
FOX_RECORD_CODEC(fox::protocol::CardData)
FOX_RECORD_CODEC(fox::protocol::CurrencyData)
FOX_RECORD_CODEC(fox::protocol::DefIdData)
FOX_RECORD_CODEC(fox::protocol::DefaultSelectedData)
FOX_RECORD_CODEC(fox::protocol::EquipmentData)
FOX_RECORD_CODEC(fox::protocol::IdIntData)
FOX_RECORD_CODEC(fox::protocol::Inventory)
FOX_RECORD_CODEC(fox::protocol::Item)
FOX_RECORD_CODEC(fox::protocol::ItemConfigData)
FOX_RECORD_CODEC(fox::protocol::ItemEquip)
FOX_RECORD_CODEC(fox::protocol::LevelData)
FOX_RECORD_CODEC(fox::protocol::ReceivedCardsData)
FOX_RECORD_CODEC(fox::protocol::UnlockData)
FOX_RECORD_CODEC(fox::protocol::WrappedDefinitionsData)

namespace fox::protocol {

// The match protocol's component keys. Only the components the rules' inventory carries are built
// so far; the others join this table under their keys as they arrive.
FOX_UNION_CODEC(IData, FOX_CASE(4, AmountData), FOX_CASE(9, CardData), FOX_CASE(10, CurrencyData),
                FOX_CASE(15, DefaultSelectedData), FOX_CASE(19, EquipmentData), FOX_CASE(30, IdIntData),
                FOX_CASE(35, LevelData), FOX_CASE(49, ReceivedCardsData), FOX_CASE(50, DefIdData),
                FOX_CASE(63, UnlockData), FOX_CASE(65, WrappedDefinitionsData), FOX_CASE(66, ItemConfigData))

std::shared_ptr<IdIntData> CompositeData::Id() const {
    if (!Datas || Datas->empty()) throw std::out_of_range("The composite has no components");
    return std::dynamic_pointer_cast<IdIntData>(Datas->front());
}

void CompositeData::Add(std::shared_ptr<IData> data) {
    if (!Datas) Datas = DataList{};
    for (const auto& d : *Datas)
        if (d && data && typeid(*d) == typeid(*data)) return;
    Datas->push_back(std::move(data));
}

void CompositeData::AddDatas(const DataList& datas) {
    if (!Datas) Datas = DataList{};
    Datas->insert(Datas->end(), datas.begin(), datas.end());
}

std::shared_ptr<ItemEquip> EquipmentData::GetEquippedItem(const IdIntData* id) const {
    if (!ItemEquips) return nullptr;
    for (const auto& e : *ItemEquips)
        if (e && IdIntData::AreEqual(e->ItemId.get(), id)) return e;
    return nullptr;
}

std::shared_ptr<ItemEquip> EquipmentData::CreateEquipmentItem(std::shared_ptr<IdIntData> id) {
    if (!ItemEquips) ItemEquips = std::vector<std::shared_ptr<ItemEquip>>{};
    auto entry = std::make_shared<ItemEquip>(std::move(id), ItemEquip::SlotMap{}, false);
    ItemEquips->push_back(entry);
    return entry;
}

const Inventory::ItemList& Inventory::Items() const {
    static const ItemList empty;
    return _Items ? *_Items : empty;
}

void Inventory::Init() {
    ItemsMap.clear();
    CardItemsMap.clear();
    IdItemsMap.clear();
    RepeatedDefIds.clear();
    RepeatedIds.clear();
    std::unordered_set<std::string> seen;
    std::unordered_set<std::int32_t> seenIds;
    for (const auto& item : Items()) {
        if (!item) throw std::invalid_argument("The inventory holds a null item");
        auto defId = item->GetData<DefIdData>();
        const std::string key = defId ? defId->Id.ValueOr(std::string()) : std::string();
        if (!seen.insert(key).second) RepeatedDefIds.insert(key);
        if (item->Datas && !item->Datas->empty())
            if (auto first = item->Id(); first && !seenIds.insert(first->Id).second)
                RepeatedIds.insert(first->Id);
        if (auto card = item->GetData<CardData>()) {
            CardItemsMap[card->ItemId.ValueOr(std::string())] = item;
            continue;
        }
        auto id = item->GetData<IdIntData>();
        if (!defId || !id) throw std::invalid_argument("An inventory item has no definition id or no id");
        ItemsMap[key] = item;
        IdItemsMap[id->Id] = item;
    }
}

std::shared_ptr<Item> Inventory::AddWithIdAllocation(const CompositeData::DataList& datas) {
    if (!_Items) _Items = ItemList{};
    std::int32_t id = 0;
    if (!_Items->empty()) {
        const auto& last = _Items->back();
        auto lastId = last ? last->Id() : nullptr;
        if (!lastId) throw std::invalid_argument("The last inventory item has no id");
        id = lastId->Id + 1;
    }
    auto item = std::make_shared<Item>();
    item->Add(std::make_shared<IdIntData>(id));
    item->AddDatas(datas);
    _Items->push_back(item);
    return item;
}

std::shared_ptr<Item> Inventory::FindById(std::int32_t id) const {
    // The lookup keeps the last item of an id, the walk the first: only an id no other item holds
    // is taken from it.
    if (!RepeatedIds.contains(id))
        if (auto it = IdItemsMap.find(id);
            it != IdItemsMap.end() && it->second && it->second->Datas && !it->second->Datas->empty())
            if (auto first = it->second->Id(); first && first->Id == id) return it->second;
    for (const auto& item : Items()) {
        if (!item || !item->Datas || item->Datas->empty()) continue;
        auto itemId = item->Id();
        if (itemId && itemId->Id == id) return item;
    }
    return nullptr;
}

}  // namespace fox::protocol

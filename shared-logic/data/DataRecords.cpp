#include <stdexcept>

#include "platform/codec/RecordCodec.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CardData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/MaxHealthData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

FOX_RECORD_CODEC(fox::protocol::AmountData)
FOX_RECORD_CODEC(fox::protocol::CardData)
FOX_RECORD_CODEC(fox::protocol::CurrencyData)
FOX_RECORD_CODEC(fox::protocol::DefIdData)
FOX_RECORD_CODEC(fox::protocol::DefaultSelectedData)
FOX_RECORD_CODEC(fox::protocol::EquipmentData)
FOX_RECORD_CODEC(fox::protocol::ExperienceData)
FOX_RECORD_CODEC(fox::protocol::IdIntData)
FOX_RECORD_CODEC(fox::protocol::IdStringData)
FOX_RECORD_CODEC(fox::protocol::Inventory)
FOX_RECORD_CODEC(fox::protocol::Item)
FOX_RECORD_CODEC(fox::protocol::ItemConfigData)
FOX_RECORD_CODEC(fox::protocol::ItemDefinitionData)
FOX_RECORD_CODEC(fox::protocol::ItemEquip)
FOX_RECORD_CODEC(fox::protocol::LevelData)
FOX_RECORD_CODEC(fox::protocol::MaxHealthData)
FOX_RECORD_CODEC(fox::protocol::MaxHealthEquipmentMapData)
FOX_RECORD_CODEC(fox::protocol::ReceivedCardsData)
FOX_RECORD_CODEC(fox::protocol::UnlockData)
FOX_RECORD_CODEC(fox::protocol::WrappedDefinitionsData)

namespace fox::protocol {

// The match protocol's component keys. Only the components the rules' inventory carries are built
// so far; the others join this table under their keys as they arrive.
FOX_UNION_CODEC(IData, FOX_CASE(4, AmountData), FOX_CASE(9, CardData), FOX_CASE(10, CurrencyData),
                FOX_CASE(15, DefaultSelectedData), FOX_CASE(19, EquipmentData), FOX_CASE(20, ExperienceData),
                FOX_CASE(30, IdIntData), FOX_CASE(32, IdStringData), FOX_CASE(35, LevelData),
                FOX_CASE(39, MaxHealthData), FOX_CASE(40, MaxHealthEquipmentMapData),
                FOX_CASE(49, ReceivedCardsData), FOX_CASE(50, DefIdData), FOX_CASE(63, UnlockData),
                FOX_CASE(65, WrappedDefinitionsData), FOX_CASE(66, ItemConfigData))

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
    for (const auto& item : Items()) {
        if (!item) throw std::invalid_argument("The inventory holds a null item");
        if (auto card = item->GetData<CardData>()) {
            CardItemsMap[card->ItemId.ValueOr(std::string())] = item;
            continue;
        }
        auto def = item->GetData<DefIdData>();
        auto id = item->GetData<IdIntData>();
        if (!def || !id) throw std::invalid_argument("An inventory item has no definition id or no id");
        ItemsMap[def->Id.ValueOr(std::string())] = item;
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
    for (const auto& item : Items()) {
        if (!item || !item->Datas || item->Datas->empty()) continue;
        auto itemId = item->Id();
        if (itemId && itemId->Id == id) return item;
    }
    return nullptr;
}

}  // namespace fox::protocol

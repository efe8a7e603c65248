#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "runtime/Dictionary.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdData.h"

namespace fox::matchnet::protocol {

// What a unit has equipped: per equipment set the construction data of its items in weapon order, the
// item in hand and the one before it. Every assignment of ActiveItem raises OnDataChanged, also when
// the value is unchanged. TConstructData is a shared pointer to a class record or a value record.
template <class TConstructData>
class ItemEquipmentData : public rt::Object, public shared::protocol::IData {
public:
    static const rt::Type& StaticType() {
        static const rt::Type& type =
            rt::detail::MakeType<ItemEquipmentData, rt::Object, shared::protocol::IData>(
                ("ItemEquipmentData`1[[" + ConstructName() + "]]").c_str(), rt::TypeKind::Class);
        return type;
    }
    const rt::Type& GetType() const override { return StaticType(); }

    using ConstructList = std::vector<TConstructData>;
    using SetMap = rt::Dictionary<std::shared_ptr<EquipmentItemDataGroup>, ConstructList,
                                  shared::protocol::IdDataHash, shared::protocol::IdDataEqual>;

    SetMap EquippedConstructionDatas;
    TConstructData PreviousActiveItem{};
    rt::Event<const TConstructData&> OnDataChanged;

    ItemEquipmentData() {
        // Starts with a handler that does nothing, as raising it never needs a test.
        OnDataChanged.Add([](const TConstructData&) {});
    }

    const TConstructData& ActiveItem() const { return _activeItem; }
    void SetActiveItem(TConstructData value) {
        PreviousActiveItem = _activeItem;
        _activeItem = std::move(value);
        OnDataChanged.Invoke(_activeItem);
    }

    // The list of the set, created on first use.
    ConstructList& ListFor(const std::shared_ptr<EquipmentItemDataGroup>& set) {
        if (ConstructList* list = EquippedConstructionDatas.TryGetValue(set)) return *list;
        EquippedConstructionDatas.Add(set, ConstructList{});
        return *EquippedConstructionDatas.TryGetValue(set);
    }
    // The list of the set, or null.
    const ConstructList* Find(const std::shared_ptr<EquipmentItemDataGroup>& set) const {
        return set ? EquippedConstructionDatas.TryGetValue(set) : nullptr;
    }

private:
    template <class T>
    struct Element {
        using type = T;
    };
    template <class T>
    struct Element<std::shared_ptr<T>> {
        using type = T;
    };
    static std::string ConstructName() {
        return rt::TypeOf<typename Element<TConstructData>::type>().FullName();
    }

    TConstructData _activeItem{};
};

}  // namespace fox::matchnet::protocol

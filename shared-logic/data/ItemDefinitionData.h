#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IDefGroup.h"
#include "shared-logic/definitions/Def.h"

namespace fox::protocol {

// Every definition record of one item (at one level): its ItemDef first, then the other tables' rows.
// On the wire only the union's cases keep their contents; the other definitions travel as nil.
class ItemDefinitionData : public rt::Object {
    FOX_CLASS(ItemDefinitionData, "CommonProtocol.ItemDefinitionData", rt::Object)
public:
    using DefList = std::vector<std::shared_ptr<Def>>;

    // What the list constructor makes of an empty list; the reader then assigns the list it read.
    ItemDefinitionData() : Defs(DefList{}) {}
    explicit ItemDefinitionData(rt::Nullable<DefList> defs) : Defs(std::move(defs)) {}

    rt::Nullable<DefList> Defs;

    // The sequence the cached lookups read; a null list is rt::NullReferenceException.
    const DefList& Objects() const { return *Defs; }

    // The first record that is a T (subclasses included), or null; uncached, for the rules.
    template <class T>
    std::shared_ptr<T> Get() const {
        if (!Defs) return nullptr;
        for (const auto& d : *Defs)
            if (auto t = std::dynamic_pointer_cast<T>(d)) return t;
        return nullptr;
    }

    // The group of type TGroup over the definitions, built once: a failed build (null) is remembered
    // too, until InvalidateDataGroupCache or ClearCache.
    template <class TGroup>
    std::shared_ptr<TGroup> GetDataGroup() {
        auto key = std::type_index(typeid(TGroup));
        auto it = _DataGroupCache.find(key);
        if (it == _DataGroupCache.end())
            it = _DataGroupCache.emplace(key, CachedData{BuildDefGroup<TGroup>(Objects()), true}).first;
        return std::static_pointer_cast<TGroup>(it->second.Data);
    }
    // The first definition that is a TData (subclasses included), or null; a miss is remembered.
    template <class TData>
    std::shared_ptr<TData> GetData() {
        auto key = std::type_index(typeid(TData));
        auto it = _CachedDatas.find(key);
        if (it == _CachedDatas.end()) it = _CachedDatas.emplace(key, CachedData{Get<TData>(), true}).first;
        return std::static_pointer_cast<TData>(it->second.Data);
    }
    template <class TData>
    bool GetData(std::shared_ptr<TData>& data) {
        data = GetData<TData>();
        return data != nullptr;
    }

    template <class TData>
    void InvalidateDataCache() {
        _CachedDatas.erase(std::type_index(typeid(TData)));
    }
    template <class TGroup>
    void InvalidateDataGroupCache() {
        _DataGroupCache.erase(std::type_index(typeid(TGroup)));
    }
    void ClearCache() {
        _DataGroupCache.clear();
        _CachedDatas.clear();
    }

    FOX_RECORD(ItemDefinitionData, FOX_KEY(0, Defs))

private:
    // One cache entry: the object found or built under its type key, null for a remembered miss.
    struct CachedData {
        std::shared_ptr<void> Data;
        bool IsCached = true;
    };
    std::unordered_map<std::type_index, CachedData> _DataGroupCache;
    std::unordered_map<std::type_index, CachedData> _CachedDatas;
};

}  // namespace fox::protocol

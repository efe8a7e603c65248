#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/CachableData.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::shared::protocol {

// A thing of the battle data model as an ordered list of typed components; the first is its id.
// Lookups go through the per-type cache of the base: ClearData, RemoveData and AddDatas leave it as it
// was, so a lookup made before them answers the same until its entry is invalidated.
class CompositeData : public rt::Object, public CachableData<IDataGroup, IData> {
    FOX_CLASS(CompositeData, "CommonProtocol.Data.CompositeData", rt::Object)
    FOX_UNION(CompositeData)
public:
    using DataList = rt::List<std::shared_ptr<IData>>;

    rt::Nullable<DataList> Datas = DataList{};

    // Datas (empty for a null list).
    const DataList& Objects() const override;

    // Element 0 if it is an id, else null; a composite without components is std::out_of_range.
    std::shared_ptr<IdIntData> Id() const;

    template <class T>
    bool HasData() const {
        return GetData<T>() != nullptr;
    }

    // Appends the component and records it in the cache, unless one of exactly its class is present
    // (the present one stays).
    void Add(std::shared_ptr<IData> data);
    // Appends all, duplicates included.
    void AddDatas(const DataList& datas);
    void ClearData();
    // Removes every component that is a T (subclasses included).
    template <class T>
    void RemoveData() {
        if (Datas)
            std::erase_if(
                *Datas, [](const std::shared_ptr<IData>& d) { return dynamic_cast<T*>(d.get()) != nullptr; });
    }
    // Calls the action with the first component that is a T, if there is one.
    template <class T>
    void ProcessData(const std::function<void(const std::shared_ptr<T>&)>& action) const {
        if (auto data = GetData<T>(); data && action) action(data);
    }

    // Same run-time class and equal ids (two null ids are equal).
    bool Equals(const rt::Object* obj) const;
    // The id's hash; a composite without an id cannot be hashed (rt::NullReferenceException).
    std::int32_t GetHashCode() const;
    // The null-safe comparison: two nulls are equal, one null is not.
    static bool AreEqual(const CompositeData* a, const CompositeData* b);
    friend bool operator==(const CompositeData& a, const CompositeData& b) { return AreEqual(&a, &b); }

protected:
    CompositeData() = default;
    explicit CompositeData(DataList datas) : Datas(std::move(datas)) {}
};

}  // namespace fox::shared::protocol

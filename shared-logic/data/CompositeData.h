#pragma once

#include <memory>
#include <vector>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::protocol {

// A thing of the battle data model as an ordered list of typed components; the first is its id.
// Lookups walk the list (inventories are small); the original's per-type cache only saved time.
class CompositeData : public rt::Object {
    FOX_CLASS(CompositeData, "CommonProtocol.Data.CompositeData", rt::Object)
public:
    using DataList = std::vector<std::shared_ptr<IData>>;

    rt::Nullable<DataList> Datas = DataList{};

    // Element 0 if it is an id, else null; a composite without components is std::out_of_range.
    std::shared_ptr<IdIntData> Id() const;

    // The first component that is a T (subclasses included), or null.
    template <class T>
    std::shared_ptr<T> GetData() const {
        if (!Datas) return nullptr;
        for (const auto& d : *Datas)
            if (auto t = std::dynamic_pointer_cast<T>(d)) return t;
        return nullptr;
    }
    template <class T>
    bool HasData() const {
        return GetData<T>() != nullptr;
    }

    // Appends the component unless one of exactly its class is present (the present one stays).
    void Add(std::shared_ptr<IData> data);
    // Appends all, duplicates included.
    void AddDatas(const DataList& datas);

protected:
    CompositeData() = default;
    explicit CompositeData(DataList datas) : Datas(std::move(datas)) {}
};

}  // namespace fox::protocol

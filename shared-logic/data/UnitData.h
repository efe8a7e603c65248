#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "shared-logic/data/CompositeData.h"
#include "shared-logic/data/TypeMap.h"

namespace fox::shared::protocol {

// A unit (player or bot). Besides the list it keeps a map from exact type to component, made only by
// the constructor from a list (a later component of one type wins there); a decoded unit has none.
class UnitData : public CompositeData {
    FOX_CLASS(UnitData, "CommonProtocol.Data.UnitData", CompositeData)
public:
    UnitData() = default;
    explicit UnitData(DataList datas);

    // The base's cached lookups (GetData(Type), GetData(out)) stay; the parameterless GetData<T> is the
    // map's: the component of exactly type T, or null. The base's one answers on a CompositeData&.
    using CompositeData::GetData;
    template <class T>
    std::shared_ptr<T> GetData() const {
        const auto* hit = _DataMap.Find(&rt::TypeOf<T>());
        return hit ? CastTo<T>(*hit) : nullptr;
    }
    FOX_RECORD(UnitData, FOX_KEY(0, Datas))

private:
    TypeMap<std::shared_ptr<IData>> _DataMap;
};

}  // namespace fox::shared::protocol

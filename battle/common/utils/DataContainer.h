#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/MonoBehaviour.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::battle {

// A unit's live data records on its root scene object, one per exact type, for code that only has a
// scene object (a hit collider, an object in a trigger area).
class DataContainer final : public engine::MonoBehaviour {
    FOX_CLASS(DataContainer, "DataContainer", engine::MonoBehaviour)
public:
    DataContainer() = default;
    DataContainer(const DataContainer& other) : engine::MonoBehaviour(other), _Datas(other._Datas) {}

    // Stores the record under its exact type; a second record of a type is refused with the error
    // "Already have data {0}" (its type's full name), the first kept.
    void AddData(const std::shared_ptr<shared::protocol::IData>& data);

    // The record of exactly T, or null (a base or interface of a stored record finds nothing).
    template <class T>
    std::shared_ptr<T> GetData() const {
        auto it = _Datas.find(&rt::TypeOf<T>());
        return it == _Datas.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }

private:
    std::unordered_map<const rt::Type*, std::shared_ptr<shared::protocol::IData>> _Datas;
};

}  // namespace fox::battle

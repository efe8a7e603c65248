#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The base of the groups over one unit or item that carry its id. Compared by reference.
class DataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(DataGroup, "CommonProtocol.Data.DataGroup", rt::Object, shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::IdIntData> IdData;
    FOX_DATA_GROUP(DataGroup, FOX_GROUP_FIELD(IdData))

protected:
    DataGroup() = default;
};

}  // namespace fox::matchnet::protocol

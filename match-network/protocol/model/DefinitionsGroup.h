#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::protocol {

class DefinitionsGroup : public rt::Object, public IDataGroup {
    FOX_CLASS(DefinitionsGroup, "CorvidLib.SharedLogic.Modules.DefinitionsGroup", rt::Object, IDataGroup)
public:
    std::shared_ptr<protocol::DefIdData> DefIdData;
    std::shared_ptr<protocol::WrappedDefinitionsData> WrappedDefinitionsData;
    FOX_DATA_GROUP(DefinitionsGroup, FOX_GROUP_FIELD(DefIdData), FOX_GROUP_FIELD(WrappedDefinitionsData))
};

}  // namespace fox::protocol

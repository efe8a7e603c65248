/*
 * Pairs an item's definition id with its wrapped definitions. CaseDataGroup has the same two
 * fields, but neither class derives from the other, so DataGroupGetter does not fill one with the
 * other's table.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

class DefinitionsGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(DefinitionsGroup, "CorvidLib.SharedLogic.Modules.DefinitionsGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedDefinitionsData;
    FOX_DATA_GROUP(DefinitionsGroup, FOX_GROUP_FIELD(DefIdData), FOX_GROUP_FIELD(WrappedDefinitionsData))
};

}  // namespace fox::matchnet::protocol

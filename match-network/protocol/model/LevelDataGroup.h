/*
 * Pairs two shared components as a group that stands directly on rt::Object and IDataGroup, with
 * no DataGroup part.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/LevelData.h"

namespace fox::matchnet::protocol {

// A levelled item's definition and level, without its id.
class LevelDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(LevelDataGroup, "CommonProtocol.Data.LevelDataGroup", rt::Object, shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    std::shared_ptr<shared::protocol::LevelData> LevelData;
    // There is no FOX_GROUP_BASE entry because the class does not derive from DataGroup; these two
    // fields are the whole list.
    FOX_DATA_GROUP(LevelDataGroup, FOX_GROUP_FIELD(DefIdData), FOX_GROUP_FIELD(LevelData))
};

}  // namespace fox::matchnet::protocol

#pragma once

#include "battle/common/units/data/DataWrappers.h"
#include "battle/common/units/data/UnitRecords.h"

namespace fox::scenescripts {

// A scene object's hold on a unit's transform record, as the other data wrappers hold theirs.
class TransformDataWrapper final : public battle::DataWrapper<battle::TransformData> {
    FOX_CLASS(TransformDataWrapper, "TransformDataWrapper", battle::DataWrapper<battle::TransformData>)
};

}  // namespace fox::scenescripts

#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether a melee target is in reach.
class MeleeGamePlayData : public rt::Object, public IData {
    FOX_CLASS(MeleeGamePlayData, "CommonProtocol.Data.MeleeGamePlayData", rt::Object, IData)
public:
    bool TargetExists = false;
    FOX_RECORD(MeleeGamePlayData, FOX_KEY(0, TargetExists))
};

}  // namespace fox::shared::protocol

#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// A marker: aim assistance may lock on the unit.
class AimAssistTargetData : public rt::Object, public IData {
    FOX_CLASS(AimAssistTargetData, "CommonProtocol.Data.AimAssistTargetData", rt::Object, IData)
public:
    FOX_RECORD(AimAssistTargetData)
};

}  // namespace fox::shared::protocol

#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// A marker: the composite deals damage.
class DamageSourceData : public rt::Object, public IData {
    FOX_CLASS(DamageSourceData, "CommonProtocol.Data.DamageSourceData", rt::Object, IData)
public:
    FOX_RECORD(DamageSourceData)
};

}  // namespace fox::shared::protocol

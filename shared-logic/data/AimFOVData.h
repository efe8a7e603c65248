#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// The fields of view while aiming. Travels as an empty record.
class AimFOVData : public rt::Object, public IData {
    FOX_CLASS(AimFOVData, "CommonProtocol.Data.AimFOVData", rt::Object, IData)
public:
    Provider<std::int32_t()> WeaponFOVFunc;
    Provider<std::int32_t()> ViewFOVFunc;
    FOX_RECORD(AimFOVData)
};

}  // namespace fox::shared::protocol

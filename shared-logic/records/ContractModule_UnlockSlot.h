#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Unlocks a contract slot, by purchase or by watching an advert.
class ContractModule_UnlockSlot : public rt::Object {
    FOX_CLASS(ContractModule_UnlockSlot, "S.ContractModule_UnlockSlot", rt::Object)
public:
    std::int32_t slotId = 0;
    bool isAdsSlot = false;
    FOX_RECORD(ContractModule_UnlockSlot, FOX_KEY(1, slotId), FOX_KEY(2, isAdsSlot))
};

}  // namespace fox::S

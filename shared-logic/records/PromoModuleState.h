#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// The promo module keeps nothing of its own.
class PromoModuleState : public rt::Object {
    FOX_CLASS(PromoModuleState, "S.PromoModuleState", rt::Object)
public:
    FOX_RECORD(PromoModuleState)
};

}  // namespace fox::S

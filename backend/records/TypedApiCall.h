#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// A call of a typed back-end API: `Type` selects the operation, `Data` holds its argument record.
class TypedApiCall : public rt::Object {
    FOX_CLASS(TypedApiCall, "S.TypedApiCall", rt::Object)
public:
    std::int32_t Type = 0;
    rt::Nullable<rt::Bytes> Data;
    FOX_RECORD(TypedApiCall, FOX_KEY(0, Type), FOX_KEY(1, Data))
};

}  // namespace fox::S

#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Session check (no fields).
class ValidateSessionRequest : public rt::Object {
    FOX_CLASS(ValidateSessionRequest, "S.ValidateSessionRequest", rt::Object)
public:
    FOX_RECORD(ValidateSessionRequest)
};

}  // namespace fox::S

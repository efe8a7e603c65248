#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Definitions download (no fields).
class DefsRequest : public rt::Object {
    FOX_CLASS(DefsRequest, "S.DefsRequest", rt::Object)
public:
    FOX_RECORD(DefsRequest)
};

}  // namespace fox::S

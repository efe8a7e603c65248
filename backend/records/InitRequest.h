#pragma once

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Login request; `State` stays null when the client sends it.
class InitRequest : public rt::Object {
    FOX_CLASS(InitRequest, "S.InitRequest", rt::Object)
public:
    rt::Nullable<rt::Bytes> State;
    FOX_RECORD(InitRequest, FOX_KEY(1, State))
};

}  // namespace fox::S

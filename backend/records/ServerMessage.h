#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// One inbox message: `Data` is the message object as UTF-8 JSON text, `MessageType` its kind.
class ServerMessage : public rt::Object {
    FOX_CLASS(ServerMessage, "S.ServerMessage", rt::Object)
public:
    rt::Nullable<rt::Bytes> Data;
    rt::Nullable<std::string> MessageType;
    FOX_RECORD(ServerMessage, FOX_KEY(1, Data), FOX_KEY(2, MessageType))
};

}  // namespace fox::S

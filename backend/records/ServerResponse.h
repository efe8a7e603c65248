#pragma once

#include <cstdint>
#include <string>

#include "backend/records/ResponseCode.h"
#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The back-end's own view of a reply; the client only needs it writable and readable.
class ServerResponse : public rt::Object {
    FOX_CLASS(ServerResponse, "CorvidLib.ServerShared.ServerResponse", rt::Object)
public:
    S::ResponseCode ResponseCode{};
    rt::Guid PlayerId;
    rt::Nullable<rt::Bytes> Data;
    rt::Nullable<rt::Bytes> ActualUserProfile;
    rt::Nullable<std::string> DebugInfo;
    rt::Nullable<rt::Bytes> Token;
    std::int32_t ShortId = 0;
    FOX_RECORD(ServerResponse, FOX_KEY(0, ResponseCode), FOX_KEY(1, PlayerId), FOX_KEY(2, Data),
               FOX_KEY(3, ActualUserProfile), FOX_KEY(4, DebugInfo), FOX_KEY(5, Token), FOX_KEY(6, ShortId))
};

}  // namespace fox::S

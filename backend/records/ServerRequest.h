#pragma once

#include <memory>
#include <string>

#include "backend/records/Request.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The back-end's own view of a request; the client only needs it writable and readable.
class ServerRequest : public rt::Object {
    FOX_CLASS(ServerRequest, "CorvidLib.ServerShared.ServerRequest", rt::Object)
public:
    std::shared_ptr<S::Request> Request;
    rt::Nullable<rt::Bytes> Data;
    rt::Nullable<rt::Bytes> State;
    rt::Nullable<std::string> HostAddr;  // address of the requesting host
    FOX_RECORD(ServerRequest, FOX_KEY(1, Request), FOX_KEY(2, Data), FOX_KEY(3, State), FOX_KEY(4, HostAddr))
};

}  // namespace fox::S

#pragma once

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Body of one back-end exchange. A request carries the plain S.Request and its payload (and, with a
// command batch, the profile after it); a reply carries the S.Response in the compressed form and the
// typed result or profile.
class DataCollection : public rt::Object {
    FOX_CLASS(DataCollection, "S.DataCollection", rt::Object)
public:
    rt::Nullable<rt::Bytes> Request;
    rt::Nullable<rt::Bytes> Response;
    rt::Nullable<rt::Bytes> Data;
    rt::Nullable<rt::Bytes> State;
    FOX_RECORD(DataCollection, FOX_KEY(1, Request), FOX_KEY(2, Response), FOX_KEY(3, Data), FOX_KEY(4, State))
};

}  // namespace fox::S

#pragma once

#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// A request log: each element is one complete signed request body as it was sent.
class BenchmarkRequest : public rt::Object {
    FOX_CLASS(BenchmarkRequest, "S.BenchmarkRequest", rt::Object)
public:
    rt::Nullable<std::vector<rt::Nullable<rt::Bytes>>> SerializedRequest =
        std::vector<rt::Nullable<rt::Bytes>>{};
    FOX_RECORD(BenchmarkRequest, FOX_KEY(1, SerializedRequest))
};

}  // namespace fox::S

#pragma once

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// A list of texts as one cell value (the arguments of one ability).
class StringArrayWrapper : public rt::Object {
    FOX_CLASS(StringArrayWrapper, "CorvidLib.SharedLogic.StringArrayWrapper", rt::Object)
public:
    rt::Nullable<std::vector<rt::Nullable<std::string>>> Array;
    FOX_RECORD(StringArrayWrapper, FOX_KEY(0, Array))
};

}  // namespace fox::shared

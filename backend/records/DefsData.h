#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The game definitions as pages (name i, JSON text i) with their version.
class DefsData : public rt::Object {
    FOX_CLASS(DefsData, "S.DefsData", rt::Object)
public:
    rt::Nullable<std::vector<rt::Nullable<std::string>>> PageName = std::vector<rt::Nullable<std::string>>{};
    rt::Nullable<std::vector<rt::Nullable<std::string>>> Json = std::vector<rt::Nullable<std::string>>{};
    std::int32_t Version = 0;
    FOX_RECORD(DefsData, FOX_KEY(1, PageName), FOX_KEY(2, Json), FOX_KEY(3, Version))
};

}  // namespace fox::S

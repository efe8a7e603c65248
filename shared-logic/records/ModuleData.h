#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// One module's name and serialized state, as a record of its own.
class ModuleData : public rt::Object {
    FOX_CLASS(ModuleData, "S.ModuleData", rt::Object)
public:
    rt::Nullable<std::string> ModuleName;
    rt::Nullable<rt::Bytes> Data;
    FOX_RECORD(ModuleData, FOX_KEY(0, ModuleName), FOX_KEY(1, Data))
};

}  // namespace fox::S

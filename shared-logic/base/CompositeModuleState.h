#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// The state of a composite module: its sub-modules' serialized states by sub-module name.
class CompositeModuleState : public rt::Object {
    FOX_CLASS(CompositeModuleState, "CorvidLib.SharedLogicBase.CompositeModuleState", rt::Object)
public:
    using ModulesMap = rt::Dictionary<std::string, rt::Nullable<rt::Bytes>>;

    rt::Nullable<ModulesMap> ModulesDict = ModulesMap{};
    FOX_RECORD(CompositeModuleState, FOX_KEY(0, ModulesDict))
};

}  // namespace fox::shared

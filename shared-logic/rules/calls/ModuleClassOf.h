#pragma once

// The definition of calls::ModuleClass, for a module's own unit: it instantiates its class there once,
// with template const rt::Type& calls::ModuleClass<M>();

#include "runtime/Type.h"
#include "shared-logic/rules/calls/ModuleCalls.h"

namespace fox::shared::calls {

template <class M>
const rt::Type& ModuleClass() {
    return rt::TypeOf<M>();
}

}  // namespace fox::shared::calls

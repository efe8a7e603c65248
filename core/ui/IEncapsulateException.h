#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Renderers below an object carrying this are left out of a model's bounds when exceptions are
// allowed.
class IEncapsulateException {
    FOX_INTERFACE(IEncapsulateException, "Tools.IEncapsulateException")
};

}  // namespace fox::core

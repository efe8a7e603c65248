#pragma once

#include "core/di/ObjectPtr.h"

namespace fox::core {

class Container;

// An untyped provider as the container stores it; `container` is the one holding the registration.
class IProviderWrapper {
public:
    virtual ~IProviderWrapper() = default;
    virtual ObjectPtr GetObject(Container& container) = 0;
};

}  // namespace fox::core

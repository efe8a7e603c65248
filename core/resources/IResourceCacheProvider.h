#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "runtime/Object.h"

namespace fox::core {

// The keys and the objects of a resource cache, in matching order.
class IResourceCacheProvider {
    FOX_INTERFACE(IResourceCacheProvider, "IResourceCacheProvider")
public:
    virtual std::vector<std::string> GetLoadedKeys() const = 0;
    virtual std::vector<engine::Object*> GetLoadedObjects() const = 0;
};

}  // namespace fox::core

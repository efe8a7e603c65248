#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "runtime/Object.h"

namespace fox::core {

// A resource cache: loaded once, its keys (as text) and its objects in matching order; reading the
// keys or the objects loads it first.
class IResourceCacheProvider {
    FOX_INTERFACE(IResourceCacheProvider, "IResourceCacheProvider")
public:
    virtual bool Loaded() const = 0;
    virtual void Load() = 0;
    virtual void Unload() = 0;
    virtual std::vector<std::string> GetLoadedKeys() = 0;
    virtual std::vector<engine::Object*> GetLoadedObjects() = 0;
};

}  // namespace fox::core

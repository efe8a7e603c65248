#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace fox::menu {

// The asset bundle service as the arsenal asks it (the bundle layer lies above the menu and
// registers the implementation): whether a bundle is cached, caching one at high priority, and the
// caching progress of an item's bundles. A cache task is the service's own object.
class IArsenalBundleCache {
    FOX_INTERFACE(IArsenalBundleCache, "MainMenu.Arsenal.IArsenalBundleCache")
public:
    using Task = std::shared_ptr<rt::Object>;
    virtual void CheckBundleCached(const std::string& bundleName, std::function<void(bool)> answer) = 0;
    virtual void CacheBundle(const std::string& bundleName,
                             std::function<void(const Task&)> taskCallback) = 0;
    virtual void ShowBundleCachingProgress(const std::string& itemName, const std::vector<Task>& tasks) = 0;
};

}  // namespace fox::menu

/*
 * Lets the arsenal menu check for bundles, request them and show their progress through its own
 * interface, while the signal and task types of the asset service stay in the .cpp.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/signals/SignalBus.h"
#include "menu/arsenal/context/IArsenalBundleCache.h"
#include "runtime/Object.h"

namespace fox::services::assets {

// The arsenal's questions to the asset bundle service, as its signals on the bus.
class ArsenalBundleCache final : public rt::Object, public menu::IArsenalBundleCache {
    FOX_CLASS(ArsenalBundleCache, "FG.Core.AssetBundles.ArsenalBundleCache", rt::Object,
              menu::IArsenalBundleCache)
public:
    // A null bus is accepted: each method checks for it before firing.
    explicit ArsenalBundleCache(std::shared_ptr<core::SignalBus> signalBus)
        : _SignalBus(std::move(signalBus)) {}

    void CheckBundleCached(const std::string& bundleName, std::function<void(bool)> answer) override;
    void CacheBundle(const std::string& bundleName, std::function<void(const Task&)> taskCallback) override;
    void ShowBundleCachingProgress(const std::string& itemName, const std::vector<Task>& tasks) override;

private:
    // Shared, so the bus lives at least as long as this object.
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::services::assets

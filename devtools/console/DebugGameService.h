#pragma once

#include <memory>
#include <vector>

#include "core/contexts/GameContextService.h"
#include "runtime/ScopedSubscription.h"

namespace fox::devtools {

// A developer hook on the creation of unit data; it keeps nothing of them yet.
class DebugGameService final : public core::GameContextService {
    FOX_CLASS(DebugGameService, "Gameplay.Features.Debug.DebugGameService", core::GameContextService)
public:
    void Load() override;
    void Unload() override { links_.Reset(); }

    // Empty: no inventory is wrapped for debugging yet.
    const std::vector<std::shared_ptr<rt::Object>>& InventoryWrappers() const { return inventoryWrappers_; }

private:
    std::vector<std::shared_ptr<rt::Object>> inventoryWrappers_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools

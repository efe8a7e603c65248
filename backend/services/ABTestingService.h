#pragma once

#include <memory>

#include "backend/requests/RequestQueue.h"
#include "backend/services/ABTestSettings.h"
#include "core/contexts/CoreContextService.h"
#include "core/di/DependencyTable.h"
#include "runtime/Guid.h"

namespace fox::backend {

// The local player's A/B test group, computed once at load from the back-end player id by the shared
// rules' rule (so every device puts the player in the same group) and kept for the run. A developer
// build may force it with the settings' ForceGroup; a release build ignores that.
class ABTestingService final : public core::CoreContextService {
    FOX_CLASS(ABTestingService, "Nimbus.ABTesting.ABTestingService", core::CoreContextService)
    FOX_DEPENDENCIES(ABTestingService, FOX_DEPENDENCY(_ABTestSettings), FOX_DEPENDENCY(_RequestQueue))
public:
    void Load() override;
    bool IsInExperimentGroup() const;

    static bool IsExperimentalId(const rt::Guid& playerId);

private:
    std::shared_ptr<ABTestSettings> _ABTestSettings;
    std::shared_ptr<RequestQueue> _RequestQueue;
    bool _IsExperimentalPlayerId = false;
};

}  // namespace fox::backend

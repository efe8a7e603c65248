/*
 * Settles at load which side of the A/B test the player is on and answers from that stored result
 * afterwards. Load takes the player id from the request queue and throws without one.
 */
#include "backend/services/ABTestingService.h"

#include <stdexcept>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "shared-logic/base/AbTesting.h"

namespace fox::backend {

bool ABTestingService::IsExperimentalId(const rt::Guid& playerId) {
    return shared::AbTesting::IsInExperimentGroup(playerId);
}

void ABTestingService::Load() {
    if (!_RequestQueue) throw std::logic_error("ABTestingService: no _RequestQueue");
    _IsExperimentalPlayerId = IsExperimentalId(_RequestQueue->PlayerId());
    core::ConsoleLog::Log(std::string("<b>ABTEST</b>: IsInExperimentGroup = <color=red>") +
                          (IsInExperimentGroup() ? "True" : "False") + "</color>");
}

// Without a debug build or settings, the forced group is not read. Otherwise GroupA gives false
// and GroupB true whatever the id says, and None falls through to the id's result.
bool ABTestingService::IsInExperimentGroup() const {
    if (!engine::Application::Current().isDebugBuild() || !_ABTestSettings) return _IsExperimentalPlayerId;
    switch (_ABTestSettings->ForceGroup) {
        case TestGroup::GroupA: return false;
        case TestGroup::GroupB: return true;
        case TestGroup::None: break;
    }
    return _IsExperimentalPlayerId;
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::ABTestingService)

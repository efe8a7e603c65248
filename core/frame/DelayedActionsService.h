#pragma once

#include <functional>

#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"

namespace fox::core {

// Calls back once a condition holds, tested once per frame from the next frame on, by a routine
// on the UnityEventProvider's component (which ends with that component).
class DelayedActionsService final : public rt::Object {
    FOX_CLASS(DelayedActionsService, "Common.Core.Features.DelayedAction.DelayedActionsService", rt::Object)
    FOX_DEPENDENCIES(DelayedActionsService, FOX_DEPENDENCY(_UnityEventProvider))

public:
    // Once `condition` is false.
    void WaitWhile(std::function<bool()> condition, std::function<void()> callback);
    // Once `condition` is true.
    void WaitUntil(std::function<bool()> condition, std::function<void()> callback);

private:
    engine::Ref<UnityEventProvider> _UnityEventProvider;
};

}  // namespace fox::core

#pragma once

#include "runtime/Object.h"

namespace fox::battle {

// A per-unit controller that a service's controllers processor ticks and routes signals to.
class IDataGroupController {
    FOX_INTERFACE(IDataGroupController, "GamePlay.Movement.IDataGroupController")
public:
    virtual void UpdateController() = 0;
    virtual void FixedUpdateController() = 0;
    virtual void LateUpdateController() = 0;
    virtual void Initialize() = 0;
    // The exact run-time class, which binds signal routes; every controller is declared with FOX_CLASS.
    virtual const rt::Type& GetType() const = 0;
};

}  // namespace fox::battle

#pragma once

#include "runtime/Object.h"

namespace fox::ui {

// What the back key asks of the global notifications: whether one is on screen (or queued) now.
class IGlobalNotificationService {
    FOX_INTERFACE(IGlobalNotificationService, "Common.Features.GlobalInput.IGlobalNotificationService")
public:
    virtual bool ShowNotificationNow() const = 0;
};

}  // namespace fox::ui

#pragma once

#include <memory>

#include "backend/services/SharedTimeContextService.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Ref.h"
#include "menu/shop/ShopTimer.h"

namespace fox::menu {

// Tells the menu how long the day of the shared clock has left and when it ends. The shared clock
// is read only when a countdown starts; the countdown runs on the engine's unscaled time, so a new
// synchronisation during the day does not move it. Renews itself at every midnight.
class EndDayTimerService : public core::MenuContextService {
    FOX_CLASS(EndDayTimerService, "EndDayTimerService", core::MenuContextService)
    FOX_DEPENDENCIES(EndDayTimerService, FOX_DEPENDENCY(_FrameEventProvider),
                     FOX_DEPENDENCY(_SharedTimeContextService))
public:
    ~EndDayTimerService() override;

    void Load() override;
    void Unload() override;

    // Whole seconds since 1970-01-01 of a UTC time, cut toward zero.
    static std::int64_t TotalSeconds(const rt::DateTime& time);

    const std::shared_ptr<ShopTimer>& Timer() const { return _EndDayTimer; }

private:
    void StartTimer();
    void OnEndDay();
    void StopTimer();

    engine::Ref<core::UnityEventProvider> _FrameEventProvider;
    std::shared_ptr<backend::SharedTimeContextService> _SharedTimeContextService;
    std::shared_ptr<ShopTimer> _EndDayTimer;
};

}  // namespace fox::menu

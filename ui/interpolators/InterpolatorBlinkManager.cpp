/*
 * Chains two driver transitions, to 0 and then to 1, starting the second from the first one's
 * callback. Without a driver neither callback runs.
 */
#include "ui/interpolators/InterpolatorBlinkManager.h"

namespace fox::ui {

void InterpolatorBlinkManager::Blink(std::function<void()> onHidden, std::function<void()> onComplete) {
    if (!_Driver) return;
    engine::Ref<UIInterpolatorDriver> driver = _Driver;
    _Driver->SetTargetFraction(
        0.0f,
        [driver, onHidden = std::move(onHidden), onComplete = std::move(onComplete)]() mutable {
            if (onHidden) onHidden();
            // Tested again because onHidden may have destroyed the driver.
            if (driver) driver->SetTargetFraction(1.0f, std::move(onComplete), true);
        },
        true);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::InterpolatorBlinkManager)

/*
 * Both methods work by setting a target on each driver and snapping to it, passing over empty
 * slots in the list.
 */
#include "devtools/test-scenes/TEST_HitDampingController.h"

namespace fox::devtools {

void TEST_HitDampingController::OnEnable() {
    for (const auto& driver : _Drivers) {
        if (!driver) continue;
        driver->SetTargetFraction(0.0f);
        driver->SnapToTarget();
    }
}

void TEST_HitDampingController::OnHit() {
    for (const auto& driver : _Drivers) {
        if (!driver) continue;
        driver->SetTargetFraction(1.0f);
        driver->SnapToTarget();
        // Set after the snap, so the driver stands at 1 with 0 still to ease towards.
        driver->SetTargetFraction(0.0f);
    }
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::TEST_HitDampingController)

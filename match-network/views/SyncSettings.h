/*
 * Holds the default tuning values for remote movement, as plain floats that UnitPhotonProcessor
 * passes on to each unit's network controller.
 */
#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// How remote units are moved toward what their owners send.
class SyncSettings : public core::Settings {
    FOX_CLASS(SyncSettings, "Settings.GamePlay.Movement.SyncSettings", core::Settings)
public:
    float NetworkSmoothPositionTime = 0.2f;
    float LagDamping = 15;
    float LagDampTime = 0.1f;
    float MinLag = 0;
    float MaxLag = 0.75f;
    float PositionDamping = 5;
    float TeleportationDistance = 5;
    // Each of the seven floats above is named again here, so renaming or removing one means
    // changing this list too.
    FOX_TUNING_ASSET(SyncSettings, FOX_TUNING_FIELD(NetworkSmoothPositionTime), FOX_TUNING_FIELD(LagDamping),
                     FOX_TUNING_FIELD(LagDampTime), FOX_TUNING_FIELD(MinLag), FOX_TUNING_FIELD(MaxLag),
                     FOX_TUNING_FIELD(PositionDamping), FOX_TUNING_FIELD(TeleportationDistance))
};

}  // namespace fox::matchnet

#pragma once

#include "core/settings/Settings.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// How remote units are moved toward what their owners send.
class SyncSettings : public core::Settings {
    FOX_CLASS(SyncSettings, "SyncSettings", core::Settings)
public:
    float NetworkSmoothPositionTime = 0.2f;
    float LagDamping = 15;
    float LagDampTime = 0.1f;
    float MinLag = 0;
    float MaxLag = 0.75f;
    float PositionDamping = 5;
    float TeleportationDistance = 5;
};

}  // namespace fox::matchnet

#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// Placed on test vehicles for an effect that was never written: it does nothing.
class VehicleHideRenderEffect final : public engine::MonoBehaviour {
    FOX_CLASS(VehicleHideRenderEffect, "VehicleHideRenderEffect", engine::MonoBehaviour)
};

}  // namespace fox::scenescripts

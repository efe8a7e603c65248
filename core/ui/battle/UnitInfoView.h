#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// A unit's health and name marker over its head.
class UnitInfoView : public engine::MonoBehaviour {
    FOX_CLASS(UnitInfoView, "UnitInfoView", engine::MonoBehaviour)
};

}  // namespace fox::core

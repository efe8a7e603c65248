#pragma once

#include "core/ui/MonoContainer.h"
#include "core/ui/View.h"

namespace fox::battle {

// A unit's root view: the views container that bot code finds the first-person and camera host
// views in, and whose transform it moves.
class UnitRootView final : public core::MonoContainer<core::View> {
    FOX_CLASS(UnitRootView, "UnitRootView", core::MonoContainer<core::View>)
};
}  // namespace fox::battle

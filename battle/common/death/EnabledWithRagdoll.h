#pragma once

#include "core/ui/View.h"

namespace fox::battle {

// Marks an object of a unit's body that is shown only while the body is a ragdoll.
class EnabledWithRagdoll final : public core::View {
    FOX_CLASS(EnabledWithRagdoll, "EnabledWithRagdoll", core::View)
};

}  // namespace fox::battle

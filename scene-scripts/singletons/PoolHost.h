#pragma once

#include "scene-scripts/singletons/InstancedBehaviour.h"

namespace fox::scenescripts {

// The scene object "PoolHost", made on first use, for pooled objects to live under.
class PoolHost final : public InstancedBehaviour<PoolHost> {
    FOX_CLASS(PoolHost, "PoolHost", InstancedBehaviour<PoolHost>)
};

}  // namespace fox::scenescripts

#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::matchnet {

// The unit's speed meter, so far the part the network controller sets: whether this client owns the
// unit's view.
class SpeedProvider final : public engine::MonoBehaviour {
    FOX_CLASS(SpeedProvider, "SpeedProvider", engine::MonoBehaviour)
public:
    bool IsMine = false;
};

}  // namespace fox::matchnet

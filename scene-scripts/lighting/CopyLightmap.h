#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::scenescripts {

// Authoring: gives its object's renderer the baked lightmap place of its parent's first child's
// renderer, so that a copy placed beside a baked object is lit as it is.
class CopyLightmap final : public engine::MonoBehaviour {
    FOX_CLASS(CopyLightmap, "CopyLightmap", engine::MonoBehaviour)
public:
    void Copy();
};

}  // namespace fox::scenescripts

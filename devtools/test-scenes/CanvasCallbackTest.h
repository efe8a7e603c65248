#pragma once

#include "engine/scene/ITransformParentChanged.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::devtools {

// Logs "TEST OnTransformParentChanged" whenever a direct or indirect parent of its transform changes.
class CanvasCallbackTest final : public engine::MonoBehaviour, public engine::ITransformParentChanged {
    FOX_CLASS(CanvasCallbackTest, "DEBUG.CanvasCallbackTest", engine::MonoBehaviour)
public:
    void OnTransformParentChanged() override;
};

}  // namespace fox::devtools

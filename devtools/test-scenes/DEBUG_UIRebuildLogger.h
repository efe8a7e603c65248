#pragma once

#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"

namespace fox::devtools {

// An interface graphic that reports each of its canvas rebuilds as an error naming its object.
class DEBUG_UIRebuildLogger final : public engine::Graphic {
    FOX_CLASS(DEBUG_UIRebuildLogger, "GamePlay.Test.DEBUG_UIRebuildLogger", engine::Graphic)
public:
    void Rebuild(engine::CanvasUpdate update) override;
};

}  // namespace fox::devtools

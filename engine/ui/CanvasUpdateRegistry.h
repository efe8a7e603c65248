#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace fox::engine {

class Engine;
class Graphic;

// The stages of a canvas update, as a graphic's rebuild is told them.
enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

// One engine's canvas update: the graphics queued since the last one (on enable, or by asking for new
// vertices) rebuild once each, in the order queued, after the frame's LateUpdate, while they are still
// active and enabled. A graphic queued during the update waits for the next frame's.
class CanvasUpdateRegistry {
public:
    static CanvasUpdateRegistry& Of(Engine& engine);

    void RegisterForGraphicRebuild(Graphic& graphic);
    void PerformUpdate();
    bool IsQueued(const Graphic& graphic) const;

private:
    std::vector<Ref<Graphic>> graphics_;
    std::vector<Ref<Graphic>> processing_;
};

}  // namespace fox::engine

#pragma once

#include <cstdint>

#include "engine/scene/MonoBehaviour.h"

namespace fox::ui {

enum class GraphicsLevelRule : std::int32_t { None = 0, GreaterOrEqual = 1, LessOrEqual = 2, Equal = 3 };

// A part of a scene shown only at some graphics levels: at or above, at or below, or exactly its
// level; never for None. Here rather than beside the graphics service so that the settings' level
// selector, a layer below, can drive it.
class GraphicsLevelRoot final : public engine::MonoBehaviour {
    FOX_CLASS(GraphicsLevelRoot, "Common.Core.Features.Graphics.GraphicsLevelRoot", engine::MonoBehaviour)
public:
    std::int32_t Level = 0;
    GraphicsLevelRule Rule = GraphicsLevelRule::GreaterOrEqual;

    bool MatchesLevel(std::int32_t level) const;
    void RefreshLevel(std::int32_t level);
};

}  // namespace fox::ui

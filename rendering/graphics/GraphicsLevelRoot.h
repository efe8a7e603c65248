#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::rendering {

enum class GraphicsLevelRule { None = 0, GreaterOrEqual = 1, LessOrEqual = 2, Equal = 3 };

// Shows its object only at the graphics levels its rule allows against Level; the graphics-level
// selector of the scene calls RefreshLevel at start and on every level change.
class GraphicsLevelRoot final : public engine::MonoBehaviour {
    FOX_CLASS(GraphicsLevelRoot, "Common.Core.Features.Graphics.GraphicsLevelRoot", engine::MonoBehaviour)
public:
    std::int32_t Level = 0;
    GraphicsLevelRule Rule = GraphicsLevelRule::GreaterOrEqual;

    bool MatchesLevel(std::int32_t level) const {
        switch (Rule) {
            case GraphicsLevelRule::GreaterOrEqual: return level >= Level;
            case GraphicsLevelRule::LessOrEqual: return level <= Level;
            case GraphicsLevelRule::Equal: return level == Level;
            default: return false;
        }
    }
    void RefreshLevel(std::int32_t level) { gameObject()->SetActive(MatchesLevel(level)); }
};

}  // namespace fox::rendering

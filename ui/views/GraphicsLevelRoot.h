#pragma once

#include <cstdint>

#include "engine/scene/MonoBehaviour.h"

namespace fox::ui {

enum class GraphicsLevelRule : std::int32_t { None = 0, GreaterOrEqual = 1, LessOrEqual = 2, Equal = 3 };

// A part of a scene shown only at some graphics levels: at or above, at or below, or exactly its
// level; never for None.
class GraphicsLevelRoot final : public engine::MonoBehaviour {
    FOX_CLASS(GraphicsLevelRoot, "GraphicsLevelRoot", engine::MonoBehaviour)
public:
    std::int32_t Level = 0;
    GraphicsLevelRule Rule = GraphicsLevelRule::None;

    void RefreshLevel(std::int32_t level);
    static bool ShownAt(GraphicsLevelRule rule, std::int32_t own, std::int32_t level);
};

}  // namespace fox::ui

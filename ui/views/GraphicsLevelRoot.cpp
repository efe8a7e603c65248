#include "ui/views/GraphicsLevelRoot.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

bool GraphicsLevelRoot::ShownAt(GraphicsLevelRule rule, std::int32_t own, std::int32_t level) {
    switch (rule) {
        case GraphicsLevelRule::GreaterOrEqual: return level >= own;
        case GraphicsLevelRule::LessOrEqual: return level <= own;
        case GraphicsLevelRule::Equal: return level == own;
        case GraphicsLevelRule::None: break;
    }
    return false;
}

void GraphicsLevelRoot::RefreshLevel(std::int32_t level) {
    gameObject()->SetActive(ShownAt(Rule, Level, level));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::GraphicsLevelRoot)

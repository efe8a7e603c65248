/*
 * Switches a scene object on or off by comparing a graphics level with the object's own level
 * under its rule.
 */
#include "ui/views/GraphicsLevelRoot.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

bool GraphicsLevelRoot::MatchesLevel(std::int32_t level) const {
    switch (Rule) {
        case GraphicsLevelRule::GreaterOrEqual: return level >= Level;
        case GraphicsLevelRule::LessOrEqual: return level <= Level;
        case GraphicsLevelRule::Equal: return level == Level;
        case GraphicsLevelRule::None: break;
    }
    // None, or a value outside the enum, ends here, so the object is switched off.
    return false;
}

void GraphicsLevelRoot::RefreshLevel(std::int32_t level) {
    gameObject()->SetActive(MatchesLevel(level));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::GraphicsLevelRoot)

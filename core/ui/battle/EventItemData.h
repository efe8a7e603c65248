#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace fox::core {

// One line of the battle's kill feed: who did it to whom, in which colours, with which icon.
struct EventItemData {
    engine::Color AuthorColor;
    engine::Color VictimColor;
    std::string AuthorString;
    std::string VictimString;
    bool AuthorContainer = false;
    bool VictimContainer = false;
    engine::Ref<engine::Sprite> EventSprite;
    engine::Ref<engine::Sprite> AuthorSprite;
};

}  // namespace fox::core

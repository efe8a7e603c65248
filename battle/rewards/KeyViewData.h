#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace fox::battle::rewards {

// One achievement card of the rewarding screen: the totals of one rewarded kind.
struct KeyViewData {
    engine::Ref<engine::Sprite> Sprite;
    std::string Name;  // localization key
    std::int32_t Keys = 0;
    std::int32_t Soft = 0;
    std::int32_t Exp = 0;
    std::int32_t Count = 0;
};

}  // namespace fox::battle::rewards

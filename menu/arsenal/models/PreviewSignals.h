#pragma once

#include <memory>

#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "runtime/Object.h"

namespace fox::menu {

// The arsenal preview built the player's weapon while its item states were not shown: the unit
// preview puts it in the unit's hands.
struct SharedWeaponConstructedSignal {
    FOX_STRUCT(SharedWeaponConstructedSignal, "MainMenu.Preview.SharedWeaponConstructedSignal")
    engine::Ref<core::ViewsContainer> View;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> Data;
};

}  // namespace fox::menu

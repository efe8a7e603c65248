#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet {

// Asks the unit's action animator to play a reload.
struct ReloadGunAnimatorSignal {
    FOX_STRUCT(ReloadGunAnimatorSignal, "AnimatorSignals.ReloadGunAnimatorSignal")

    std::shared_ptr<shared::protocol::IdIntData> Data;
    std::optional<std::string> BlockerKey;
    bool IsPartial = false;
};

}  // namespace fox::matchnet

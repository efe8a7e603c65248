#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/bots/brain/BotControlDataGroup.h"
#include "core/signals/SignalBus.h"
#include "engine/math/Vector3.h"
#include "runtime/Object.h"
#include "shared-logic/data/IDataGroup.h"

namespace fox::battle::ai {

// A grenade throw as the consumable code performs it: raise the grenade, then let it go.
struct BotGrenadeThrow {
    std::function<void()> PerformAiming;
    std::function<void()> PerformThrow;
};

// What bot actions ask of the weapon and consumable code that has no request of its own here yet
// (consumable activation, grenade strategies, the facing of the units last hit). The battle wires
// them; an unset one does nothing (a hit object's facing reads as unknown).
struct BotActionSeams {
    // Fires the consumable activation request for the item (no strategy).
    std::function<void(BotControlDataGroup& bot, const std::shared_ptr<rt::Object>& descriptor)>
        ActivateConsumable;
    std::function<BotGrenadeThrow(const std::shared_ptr<rt::Object>& descriptor, core::SignalBus& bus)>
        CreateGrenadeStrategy;
    // The forward vector of the scene object a last-hit group hit, when the group is a damageable
    // target's with that object set.
    std::function<std::optional<engine::Vector3>(const shared::protocol::IDataGroup& hit)> HitObjectForward;
};

}  // namespace fox::battle::ai

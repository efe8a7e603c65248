/*
 * Holds one flag that travels under key 0 and starts as false, so a new unit counts as alive.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Whether the unit is dead.
class DeathData : public rt::Object, public IData {
    FOX_CLASS(DeathData, "CommonProtocol.Data.DeathData", rt::Object, IData)
public:
    // Declared explicitly because the bool constructor below would otherwise suppress the default
    // one.
    DeathData() = default;
    explicit DeathData(bool isDead) : IsDead(isDead) {}

    bool IsDead = false;
    FOX_RECORD(DeathData, FOX_KEY(0, IsDead))
};

}  // namespace fox::shared::protocol

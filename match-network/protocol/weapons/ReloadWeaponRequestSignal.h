#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Asks the unit to reload; Force is carried for the senders and not read by the reload rules. Addressed to
// the unit Data names.
class ReloadWeaponRequestSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ReloadWeaponRequestSignal, "GamePlay.Weapons.Signals.ReloadWeaponRequestSignal", rt::Object,
              core::ISignal)
public:
    ReloadWeaponRequestSignal(std::shared_ptr<shared::protocol::IdIntData> data, bool force)
        : Data(std::move(data)), Force(force) {}

    std::shared_ptr<shared::protocol::IdIntData> Data;
    bool Force = false;
};

}  // namespace fox::matchnet::protocol

#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Asks the unit to aim (AimSet) or stop aiming. Addressed to the unit Data names.
class RequestToggleAimInputSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(RequestToggleAimInputSignal, "GamePlay.Weapons.Signals.RequestToggleAimInputSignal", rt::Object,
              core::ISignal)
public:
    RequestToggleAimInputSignal(std::shared_ptr<shared::protocol::IdIntData> id, bool aimSet, bool automatic)
        : Id(std::move(id)), AimSet(aimSet), Automatic(automatic) {}
    // The count form never sets the aim.
    RequestToggleAimInputSignal(std::shared_ptr<shared::protocol::IdIntData> id, int, bool automatic)
        : Id(std::move(id)), AimSet(false), Automatic(automatic) {}

    std::shared_ptr<shared::protocol::IdIntData> Id;
    bool AimSet = false;
    bool Automatic = false;

    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return Id; }
};

}  // namespace fox::matchnet::protocol

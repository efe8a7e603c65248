#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Asks the unit to toggle crouching. Addressed to the unit Data names.
class RequestToggleCrouchInputSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(RequestToggleCrouchInputSignal, "GamePlay.Weapons.Signals.RequestToggleCrouchInputSignal",
              rt::Object, core::ISignal)
public:
    explicit RequestToggleCrouchInputSignal(std::shared_ptr<shared::protocol::IdIntData> data)
        : Data(std::move(data)) {}

    std::shared_ptr<shared::protocol::IdIntData> Data;
};

}  // namespace fox::matchnet::protocol

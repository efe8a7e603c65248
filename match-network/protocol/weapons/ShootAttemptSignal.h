#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A wish to fire; Force, when it answers true, fires without a target. Addressed to the unit Data names.
class ShootAttemptSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ShootAttemptSignal, "GamePlay.Weapons.Signals.ShootAttemptSignal", rt::Object, core::ISignal)
public:
    ShootAttemptSignal(std::shared_ptr<shared::protocol::IdIntData> data, std::function<bool()> force)
        : Data(std::move(data)), Force(std::move(force)) {}

    std::shared_ptr<shared::protocol::IdIntData> Data;
    std::function<bool()> Force;
};

}  // namespace fox::matchnet::protocol

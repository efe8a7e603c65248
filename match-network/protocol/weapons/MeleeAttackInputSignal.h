#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Asks the unit for a melee strike. Addressed to the unit Data names.
class MeleeAttackInputSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(MeleeAttackInputSignal, "GamePlay.Weapons.Signals.MeleeAttackInputSignal", rt::Object,
              core::ISignal)
public:
    explicit MeleeAttackInputSignal(std::shared_ptr<shared::protocol::IdIntData> data)
        : Data(std::move(data)) {}

    std::shared_ptr<shared::protocol::IdIntData> Data;
};

}  // namespace fox::matchnet::protocol

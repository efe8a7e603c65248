#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Asks for the recoil of the unit's shot. Addressed to the unit Data names.
class CalculateRecoilSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(CalculateRecoilSignal, "GamePlay.Weapons.Signals.CalculateRecoilSignal", rt::Object,
              core::ISignal)
public:
    explicit CalculateRecoilSignal(std::shared_ptr<shared::protocol::IdIntData> data)
        : Data(std::move(data)) {}

    std::shared_ptr<shared::protocol::IdIntData> Data;
};

}  // namespace fox::matchnet::protocol

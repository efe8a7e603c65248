#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Cools the unit's spread after a whole-magazine reload. Addressed to the unit Data names.
class DropHeatSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(DropHeatSignal, "GamePlay.Weapons.Signals.DropHeatSignal", rt::Object, core::ISignal)
public:
    explicit DropHeatSignal(std::shared_ptr<shared::protocol::IdIntData> id) : Id(std::move(id)) {}

    std::shared_ptr<shared::protocol::IdIntData> Id;

    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return Id; }
};

}  // namespace fox::matchnet::protocol

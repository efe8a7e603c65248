#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Drops the unit's glow charge. Addressed to the unit Data names.
class DropGlowSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(DropGlowSignal, "GamePlay.Weapons.Signals.DropGlowSignal", rt::Object, core::ISignal)
public:
    explicit DropGlowSignal(std::shared_ptr<shared::protocol::IdIntData> id) : Id(std::move(id)) {}

    std::shared_ptr<shared::protocol::IdIntData> Id;

    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return Id; }
};

}  // namespace fox::matchnet::protocol

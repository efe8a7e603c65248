/*
 * Carries a unit id and the weapon's construction data to whoever handles the signal; it has no
 * behaviour of its own.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Shows the unit's melee weapon. Addressed to the unit Data names.
class ShowMeleeViewSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ShowMeleeViewSignal, "GamePlay.Weapons.Signals.ShowMeleeViewSignal", rt::Object, core::ISignal)
public:
    // Both pointers are moved in unchecked, so a null argument stays null in the field. The signal
    // shares ownership, keeping both objects alive while it exists.
    ShowMeleeViewSignal(std::shared_ptr<shared::protocol::IdIntData> data,
                        std::shared_ptr<WeaponConstructData> constructData)
        : Data(std::move(data)), ConstructData(std::move(constructData)) {}

    std::shared_ptr<shared::protocol::IdIntData> Data;
    std::shared_ptr<WeaponConstructData> ConstructData;
};

}  // namespace fox::matchnet::protocol

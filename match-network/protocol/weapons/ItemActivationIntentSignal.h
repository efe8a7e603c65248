#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Asks for the item of a group (the weapon selection panel answers). Addressed to the unit Data names.
class ItemActivationIntentSignal : public rt::Object, public core::ISignal {
    FOX_CLASS(ItemActivationIntentSignal, "GamePlay.Weapons.Signals.ItemActivationIntentSignal", rt::Object,
              core::ISignal)
public:
    ItemActivationIntentSignal(std::string group, std::shared_ptr<shared::protocol::IdIntData> data)
        : Group(std::move(group)), Data(std::move(data)) {}

    std::string Group;
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

}  // namespace fox::matchnet::protocol

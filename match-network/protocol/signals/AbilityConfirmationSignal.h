/*
 * Carries the verdict on an ability use together with the descriptor of the item concerned.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The server's answer to an ability use.
class AbilityConfirmationSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(AbilityConfirmationSignal, "GameServerProtocol.AbilityConfirmationSignal", rt::Object,
              INetworkSignal)
public:
    // An answer built without arguments is a refusal with a null descriptor, so permission has to
    // be given explicitly.
    AbilityConfirmationSignal() = default;
    // The itemGroup argument becomes ItemDescriptor; it is taken by value and moved, so a caller
    // can hand over its reference.
    AbilityConfirmationSignal(bool abilityAllowed,
                              std::shared_ptr<matchnet::match::UnitItemDescriptor> itemGroup)
        : AbilityAllowed(abilityAllowed), ItemDescriptor(std::move(itemGroup)) {}

    bool AbilityAllowed = false;
    std::shared_ptr<matchnet::match::UnitItemDescriptor> ItemDescriptor;
    FOX_RECORD(AbilityConfirmationSignal, FOX_KEY(0, AbilityAllowed), FOX_KEY(1, ItemDescriptor))
};

}  // namespace fox::matchnet::protocol

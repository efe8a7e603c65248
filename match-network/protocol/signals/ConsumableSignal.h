#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/signals/ActivationData.h"

namespace fox::matchnet::protocol {

// The layout that the activation, follow-up and purchase signals of consumables share: the unit and
// item, the activation's own data and a count.
class ConsumableSignal {
public:
    ConsumableSignal() = default;
    ConsumableSignal(std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
                     std::shared_ptr<fox::matchnet::protocol::ActivationData> activationData,
                     std::int32_t count)
        : Descriptor(std::move(descriptor)), ActivationData(std::move(activationData)), Count(count) {}

    std::shared_ptr<matchnet::match::UnitItemDescriptor> Descriptor;
    std::shared_ptr<fox::matchnet::protocol::ActivationData> ActivationData;
    std::int32_t Count = 0;
};

}  // namespace fox::matchnet::protocol

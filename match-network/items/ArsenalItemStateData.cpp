/*
 * Finds or creates the state machine of a processor type, keyed by the address of the type's
 * descriptor.
 */
#include "match-network/items/ArsenalItemStateData.h"

namespace fox::matchnet {

ArsenalItemStateData::Machine& ArsenalItemStateData::GetMachine(const rt::Type& type) {
    std::unique_ptr<Machine>& machine = _StatelessMachine[&type];
    if (!machine) machine = std::make_unique<Machine>();
    return *machine;
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ArsenalItemStateData)

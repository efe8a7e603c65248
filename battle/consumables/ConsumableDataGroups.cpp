/*
 * Makes ConsumableDataGroup known to the data-group getter when called, and declares it to the
 * type system through FOX_TYPE.
 */
#include "battle/consumables/ConsumableDataGroups.h"

#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle::consumables {

void RegisterConsumableDataGroups() {
    matchnet::protocol::DataGroupGetter::Register<ConsumableDataGroup>();
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::ConsumableDataGroup)

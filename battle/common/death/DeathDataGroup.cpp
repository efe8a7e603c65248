/*
 * Registers DeathDataGroup with the data group getter, a single call meant for start-up.
 */
#include "battle/common/death/DeathDataGroup.h"

#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle {

void RegisterDeathDataGroups() {
    matchnet::protocol::DataGroupGetter::Register<DeathDataGroup>();
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::DeathDataGroup)

/*
 * Registers the ArsenalDataGroup type with DataGroupGetter and declares it to the runtime through
 * FOX_TYPE.
 */
#include "battle/death/killer-arsenal/ArsenalDataGroup.h"

#include "match-network/protocol/model/DataGroupGetter.h"

namespace fox::battle::death {

void RegisterArsenalDataGroups() {
    matchnet::protocol::DataGroupGetter::Register<ArsenalDataGroup>();
}

}  // namespace fox::battle::death

FOX_TYPE(fox::battle::death::ArsenalDataGroup)

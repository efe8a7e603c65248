// The page lists of contracts and the challenges they run.

#include "shared-logic/definitions/DefsPageOf.h"
#include "shared-logic/definitions/records/ContractChallengeDef.h"
#include "shared-logic/definitions/records/ContractDef.h"

namespace fox::shared {

template struct DefsPage<ContractChallengeDef>;
template struct DefsPage<ContractDef>;

}  // namespace fox::shared

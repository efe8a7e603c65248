/*
 * Gives the shared challenge base a concrete record type for contracts, adding a key list but no
 * data members.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/modules/ChallengeDef.h"

namespace fox::shared {

// The challenge definitions of the contracts.
class ContractChallengeDef : public ContractChallengeDefBase {
    FOX_CLASS(ContractChallengeDef, "CorvidLib.SharedLogic.ContractChallengeDef", ContractChallengeDefBase)
public:
    // The seven names listed are inherited, so renaming one in the base class means changing it
    // here too.
    FOX_RECORD(ContractChallengeDef, FOX_KEY(0, Id), FOX_KEY(1, ChallengeType), FOX_KEY(2, CollectAmount),
               FOX_KEY(3, CollectType), FOX_KEY(4, ParameterType), FOX_KEY(5, ParameterValue),
               FOX_KEY(6, DescriptionLocalizationId))
};

}  // namespace fox::shared

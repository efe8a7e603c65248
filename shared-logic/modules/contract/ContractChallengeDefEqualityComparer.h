#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "shared-logic/definitions/records/ContractChallengeDef.h"

namespace fox::shared {

// Two challenges that count the same events under the same circumstance are one challenge for the
// day's list, whatever their ids and goals.
struct ContractChallengeDefEqualityComparer {
    bool operator()(const ContractChallengeDef* a, const ContractChallengeDef* b) const {
        if (a == b) return true;
        if (!a || !b) return false;
        return a->ChallengeType == b->ChallengeType && a->ParameterType == b->ParameterType &&
               a->ParameterValue == b->ParameterValue;
    }
    std::size_t operator()(const ContractChallengeDef* def) const {
        if (!def) return 0;
        const std::size_t value = def->ParameterValue ? std::hash<std::string>{}(*def->ParameterValue) : 0;
        return static_cast<std::size_t>(def->ChallengeType) ^ static_cast<std::size_t>(def->ParameterType) ^
               value;
    }
};

}  // namespace fox::shared

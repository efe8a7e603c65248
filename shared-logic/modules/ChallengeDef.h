#pragma once

#include <cstdint>
#include <string>

#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/modules/ChallengeParameterType.h"
#include "shared-logic/modules/ChallengeType.h"
#include "shared-logic/modules/CollectType.h"

namespace fox::shared {

// A challenge definition over a challenge-type and a parameter-type enumeration: which events count,
// how their amounts collect, up to which amount, and the circumstance an event must have (unless the
// parameter type is None).
template <class TChallengeType, class TParameterType>
class ChallengeDef : public shared::protocol::Def {
public:
    static const rt::Type& StaticType() {
        static const rt::Type& type = rt::detail::MakeType<ChallengeDef, shared::protocol::Def>(
            "CorvidLib.SharedLogic.Modules.ChallengeDef`2", rt::TypeKind::Class);
        return type;
    }
    const rt::Type& GetType() const override { return StaticType(); }

    TChallengeType ChallengeType{};
    int32_t CollectAmount = 0;
    shared::CollectType CollectType{};
    TParameterType ParameterType{};
    rt::Nullable<std::string> ParameterValue;
    rt::Nullable<std::string> DescriptionLocalizationId;
};

using ContractChallengeDefBase = ChallengeDef<shared::ChallengeType, shared::ChallengeParameterType>;

}  // namespace fox::shared

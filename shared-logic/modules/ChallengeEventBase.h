#pragma once

#include <cstdint>
#include <string>

#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// One reported piece of challenge progress over a challenge-type and a parameter-type enumeration:
// what happened, how much, and in which circumstances (the map may be absent).
template <class TChallengeType, class TParameterType>
class ChallengeEventBase : public rt::Object {
public:
    using ParameterMap = rt::Dictionary<TParameterType, rt::Nullable<std::string>>;

    static const rt::Type& StaticType() {
        static const rt::Type& type = rt::detail::MakeType<ChallengeEventBase, rt::Object>(
            "CorvidLib.SharedLogic.Modules.ChallengeEventBase`2", rt::TypeKind::Class);
        return type;
    }
    const rt::Type& GetType() const override { return StaticType(); }

    TChallengeType ChallengeType{};
    std::int32_t Amount = 0;
    rt::Nullable<ParameterMap> Parameters;
};

}  // namespace fox::shared

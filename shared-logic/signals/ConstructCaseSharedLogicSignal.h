#pragma once

#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Opens one of the player's cases.
class ConstructCaseSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(ConstructCaseSharedLogicSignal, "ConstructCaseSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"construct_case"};
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    ConstructCaseSharedLogicSignal() = default;
    explicit ConstructCaseSharedLogicSignal(rt::Nullable<std::string> caseId) : CaseId(std::move(caseId)) {}

    rt::Nullable<std::string> CaseId;
    bool IsAdCase = false;
    FOX_RECORD(ConstructCaseSharedLogicSignal, FOX_KEY(0, CaseId), FOX_KEY(1, IsAdCase))
};

}  // namespace fox::shared

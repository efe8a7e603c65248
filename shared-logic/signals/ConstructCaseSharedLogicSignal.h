/*
 * Asks the shared rules to open a case given by its id, with a flag that marks advert cases.
 */
#pragma once

#include <string>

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

    // Can be null, which differs from an empty id.
    rt::Nullable<std::string> CaseId;
    // Defaults to false, so the sender must set it for an advert case.
    bool IsAdCase = false;
    FOX_SIGNAL(ConstructCaseSharedLogicSignal, FOX_ARG(0, CaseId), FOX_KEY(1, IsAdCase))
};

}  // namespace fox::shared

/*
 * Carries one text id to the rules; it declares no Console member, so its table entry has no
 * command.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Unlocks an upgrade.
class UnlockUpgradeSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UnlockUpgradeSharedLogicSignal, "UnlockUpgradeSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // The only constructor parameter, so a string does not convert to this signal implicitly.
    rt::Nullable<std::string> UnlockedItemId;
    FOX_SIGNAL(UnlockUpgradeSharedLogicSignal, FOX_ARG(0, UnlockedItemId))
};

}  // namespace fox::shared

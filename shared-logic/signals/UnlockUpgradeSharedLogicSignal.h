#pragma once

#include <string>
#include <utility>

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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    UnlockUpgradeSharedLogicSignal() = default;
    explicit UnlockUpgradeSharedLogicSignal(rt::Nullable<std::string> unlockedItemId)
        : UnlockedItemId(std::move(unlockedItemId)) {}

    rt::Nullable<std::string> UnlockedItemId;
    FOX_RECORD(UnlockUpgradeSharedLogicSignal, FOX_KEY(0, UnlockedItemId))
};

}  // namespace fox::shared

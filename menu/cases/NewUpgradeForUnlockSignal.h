#pragma once

#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

namespace fox::menu {

// Raises the new-upgrade badges of an upgrade: an opened case's filled cells, and the console's "k".
class NewUpgradeForUnlockSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(NewUpgradeForUnlockSignal, "NewUpgradeForUnlockSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"k"};
    explicit NewUpgradeForUnlockSignal(std::string upgradeId) : UpgradeId(std::move(upgradeId)) {}
    std::string UpgradeId;
};

}  // namespace fox::menu

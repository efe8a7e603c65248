/*
 * Declares a Def record that adds a list of upgrade strings.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemDefaultUpgradesDef : public shared::protocol::Def {
    FOX_CLASS(ItemDefaultUpgradesDef, "CorvidLib.SharedLogic.ItemDefaultUpgradesDef", shared::protocol::Def)
public:
    // Both the list and each string in it can be null, so readers need two checks.
    rt::Nullable<std::vector<rt::Nullable<std::string>>> Upgrades;
    FOX_RECORD(ItemDefaultUpgradesDef, FOX_KEY(0, Id), FOX_KEY(1, Upgrades))
};

}  // namespace fox::shared

/*
 * Holds a definition record that pairs an integer rarity with an integer chance; nothing here
 * bounds the chance or makes the chances of several records add up.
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

class RarityChanceDef : public shared::protocol::Def {
    FOX_CLASS(RarityChanceDef, "CorvidLib.SharedLogic.RarityChanceDef", shared::protocol::Def)
public:
    int32_t Rarity = 0;
    int32_t Chance = 0;
    FOX_RECORD(RarityChanceDef, FOX_KEY(0, Id), FOX_KEY(1, Rarity), FOX_KEY(2, Chance))
};

}  // namespace fox::shared

/*
 * Holds a definition record that ties a player level to a reward and a count; the reward is
 * nullable text, and an unset count is 0.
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

class PlayerLevelsRewardDef : public shared::protocol::Def {
    FOX_CLASS(PlayerLevelsRewardDef, "CorvidLib.SharedLogic.PlayerLevelsRewardDef", shared::protocol::Def)
public:
    int32_t Level = 0;
    rt::Nullable<std::string> Reward;
    int32_t Count = 0;
    FOX_RECORD(PlayerLevelsRewardDef, FOX_KEY(0, Id), FOX_KEY(1, Level), FOX_KEY(2, Reward),
               FOX_KEY(3, Count))
};

}  // namespace fox::shared

/*
 * Holds a reward entry with an item level and an unlock level.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

class PlayerLevelsGeneratedRewardDef : public rt::Object {
    FOX_CLASS(PlayerLevelsGeneratedRewardDef, "CorvidLib.SharedLogic.PlayerLevelsGeneratedRewardDef",
              rt::Object)
public:
    // Declared here because rt::Object is the base; records built on Def inherit their Id instead.
    rt::Nullable<std::string> Id;
    int32_t ItemLevel = 0;
    int32_t UnlockLevel = 0;
    FOX_RECORD(PlayerLevelsGeneratedRewardDef, FOX_KEY(0, Id), FOX_KEY(1, ItemLevel), FOX_KEY(2, UnlockLevel))
};

}  // namespace fox::shared

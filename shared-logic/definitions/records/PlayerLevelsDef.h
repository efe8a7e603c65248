/*
 * Holds one player level with its experience number; the level itself takes key 0, since the
 * record has no Id.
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

class PlayerLevelsDef : public rt::Object {
    FOX_CLASS(PlayerLevelsDef, "CorvidLib.SharedLogic.PlayerLevelsDef", rt::Object)
public:
    int32_t Level = 0;
    int32_t Experience = 0;
    FOX_RECORD(PlayerLevelsDef, FOX_KEY(0, Level), FOX_KEY(1, Experience))
};

}  // namespace fox::shared

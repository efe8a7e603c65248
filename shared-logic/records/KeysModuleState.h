#pragma once

#include <cstdint>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// Keys in storage and beside it, and the pending timers (ticks; absent when no timer runs).
class KeysModuleState : public rt::Object {
    FOX_CLASS(KeysModuleState, "CorvidLib.SharedLogic.Modules.KeysModuleState", rt::Object)
public:
    std::int32_t StorageKeysAmount = 0;
    std::optional<std::int64_t> RefillKeysTime;
    std::optional<std::int64_t> AutoAddKeysTime;
    std::int32_t BonusStorageKeysAmount = 0;
    FOX_RECORD(KeysModuleState, FOX_KEY(0, StorageKeysAmount), FOX_KEY(1, RefillKeysTime),
               FOX_KEY(2, AutoAddKeysTime), FOX_KEY(3, BonusStorageKeysAmount))
};

}  // namespace fox::shared

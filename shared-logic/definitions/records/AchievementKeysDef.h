/*
 * Defines a record that ties an achievement to three amounts, a name and an icon, plus one member
 * that is held in memory without a key.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/modules/AchievementKeysType.h"

namespace fox::shared {

class AchievementKeysDef : public rt::Object {
    FOX_CLASS(AchievementKeysDef, "CorvidLib.SharedLogic.AchievementKeysDef", rt::Object)
public:
    rt::Nullable<std::string> Achievement;
    int32_t KeysAmount = 0;
    int32_t SoftAmount = 0;
    int32_t ExpAmount = 0;
    rt::Nullable<std::string> Name;
    rt::Nullable<std::string> Icon;

    // Not in the page: set from Achievement by the keys module.
    AchievementKeysType Type{};
    // Type is deliberately absent from this list, so it keeps its value-initialised state until
    // other code sets it.
    FOX_RECORD(AchievementKeysDef, FOX_KEY(0, Achievement), FOX_KEY(1, KeysAmount), FOX_KEY(2, SoftAmount),
               FOX_KEY(3, ExpAmount), FOX_KEY(4, Name), FOX_KEY(5, Icon))
};

}  // namespace fox::shared

/*
 * Defines a plain data record for one ability, with its members tied to keys 0 to 3.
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

class AbilityDef : public rt::Object {
    FOX_CLASS(AbilityDef, "CorvidLib.SharedLogic.AbilityDef", rt::Object)
public:
    // Nullable keeps a null text distinct from an empty one.
    rt::Nullable<std::string> Ability;
    rt::Nullable<std::string> LocalizationKey;
    rt::Nullable<std::string> IconPath;
    int32_t Rarity = 0;
    // A member added to the class is not keyed until it is listed here.
    FOX_RECORD(AbilityDef, FOX_KEY(0, Ability), FOX_KEY(1, LocalizationKey), FOX_KEY(2, IconPath),
               FOX_KEY(3, Rarity))
};

}  // namespace fox::shared

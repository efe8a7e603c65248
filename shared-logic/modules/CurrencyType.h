/*
 * Numbers the currencies and ties each to the exact text of its name; a member and its table entry
 * have to be added or renamed together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "shared-logic/base/EnumNames.h"

namespace fox::shared {

// The currencies of the game; currency ids in definitions are these names.
enum class CurrencyType : int32_t {
    Cards = 0,
    // Distinct from EXPERIENCE, which is 10: the two have separate values and separate names, so
    // neither stands in for the other.
    Exp = 1,
    CURRENCY_HARD = 2,
    CURRENCY_SOFT = 3,
    CURRENCY_REAL = 4,
    CURRENCY_ADS = 5,
    CURRENCY_COOLDOWN = 6,
    CURRENCY_KEYS = 7,
    CURRENCY_KEYDOUBLERS = 8,
    CURRENCY_DAILYTASKPOINT = 9,
    EXPERIENCE = 10,
    CURRENCY_WEAPONUPGRADE = 11,
    CURRENCY_ARMORUPGRADE = 12,
};

template <>
struct EnumNames<CurrencyType> {
    // Thirteen entries for the values 0 to 12. The strings repeat the member names letter for
    // letter, so only some carry the CURRENCY_ prefix.
    static constexpr std::array<std::pair<std::string_view, CurrencyType>, 13> Values{
        {{"Cards", CurrencyType::Cards},
         {"Exp", CurrencyType::Exp},
         {"CURRENCY_HARD", CurrencyType::CURRENCY_HARD},
         {"CURRENCY_SOFT", CurrencyType::CURRENCY_SOFT},
         {"CURRENCY_REAL", CurrencyType::CURRENCY_REAL},
         {"CURRENCY_ADS", CurrencyType::CURRENCY_ADS},
         {"CURRENCY_COOLDOWN", CurrencyType::CURRENCY_COOLDOWN},
         {"CURRENCY_KEYS", CurrencyType::CURRENCY_KEYS},
         {"CURRENCY_KEYDOUBLERS", CurrencyType::CURRENCY_KEYDOUBLERS},
         {"CURRENCY_DAILYTASKPOINT", CurrencyType::CURRENCY_DAILYTASKPOINT},
         {"EXPERIENCE", CurrencyType::EXPERIENCE},
         {"CURRENCY_WEAPONUPGRADE", CurrencyType::CURRENCY_WEAPONUPGRADE},
         {"CURRENCY_ARMORUPGRADE", CurrencyType::CURRENCY_ARMORUPGRADE}}};
};

}  // namespace fox::shared

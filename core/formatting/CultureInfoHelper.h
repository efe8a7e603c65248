#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/formatting/CultureInfo.h"
#include "engine/app/Application.h"

namespace fox::core {

// Conversions between locale codes ("pt_BR"), cultures and the engine's system languages.
class CultureInfoHelper {
public:
    // The system language of a locale code: its culture's language, else the language of the
    // first culture whose language tag occurs in the code, else `fallback`.
    static engine::SystemLanguage LocaleToSystemLanguage(std::string_view locale,
                                                         engine::SystemLanguage fallback);
    // The system language named by the first word of the culture's English name ("Portuguese
    // (Brazil)" gives Portuguese); none when no system language has that name.
    static std::optional<engine::SystemLanguage> FromCulture(const CultureInfo& culture);
    // The month's name (1 to 12) in the language of a system-language name ("Russian",
    // "ChineseSimplified"); none for an unknown language or month.
    static std::optional<std::string> GetMonthName(int month, std::string_view languageName,
                                                   bool abbreviated);

    // The system language whose enumeration name is exactly `name`.
    static std::optional<engine::SystemLanguage> ParseSystemLanguage(std::string_view name);
};

}  // namespace fox::core

/*
 * Maps locale codes and cultures to the engine's system languages, and system-language names to
 * month names. The link between the two sides is the culture's English name, whose first word is
 * compared with the enumeration names. Each lookup tries CultureInfo::Find first and falls back to
 * a scan of the cultures.
 */
#include "core/formatting/CultureInfoHelper.h"

#include <vector>

namespace fox::core {

using engine::SystemLanguage;

std::optional<SystemLanguage> CultureInfoHelper::ParseSystemLanguage(std::string_view name) {
    // Relies on the enumerators from Afrikaans to Hindi being consecutive; a language outside that
    // range is not found.
    for (int i = static_cast<int>(SystemLanguage::Afrikaans); i <= static_cast<int>(SystemLanguage::Hindi);
         ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        if (engine::ToString(language) == name) return language;
    }
    return std::nullopt;
}

std::optional<SystemLanguage> CultureInfoHelper::FromCulture(const CultureInfo& culture) {
    std::vector<std::string_view> pieces;
    std::string_view name = culture.EnglishName();
    for (std::size_t at = 0; at < name.size();) {
        std::size_t end = name.find(' ', at);
        if (end == std::string_view::npos) end = name.size();
        if (end > at) pieces.push_back(name.substr(at, end - at));
        at = end + 1;
    }
    // "Chinese (Traditional, Taiwan)" splits into three pieces and gives "Chinese"; a one-word
    // name is used whole.
    return ParseSystemLanguage(pieces.size() >= 2 ? pieces.front() : name);
}

SystemLanguage CultureInfoHelper::LocaleToSystemLanguage(std::string_view locale, SystemLanguage fallback) {
    std::string code(locale);
    for (char& c : code)
        if (c == '_') c = '-';
    if (const CultureInfo* culture = CultureInfo::Find(code)) {
        // A culture whose language has no enumerator does not end the search; the scan by tag
        // still follows.
        if (auto language = FromCulture(*culture)) return *language;
    }
    for (const CultureInfo& culture : CultureInfo::GetCultures()) {
        const std::string& tag = culture.IetfLanguageTag();
        // "pt-BR.UTF-8" is refused by Find for its dot, but contains the tag "pt". The comparison
        // is case-sensitive.
        if (tag.empty() || code.find(tag) == std::string::npos) continue;
        // The first matching tag decides: if its culture has no system language, the fallback is
        // returned without trying later ones.
        return FromCulture(culture).value_or(fallback);
    }
    return fallback;
}

std::optional<std::string> CultureInfoHelper::GetMonthName(int month, std::string_view languageName,
                                                           bool abbreviated) {
    std::string_view name = languageName;
    if (languageName == "ChineseTraditional")
        name = "zh-Hant";
    else if (languageName == "ChineseSimplified")
        name = "zh-Hans";
    else if (languageName == "SerboCroatian")
        name = "sr";
    else if (languageName == "Hugarian")  // spelled so; "Hungarian" still finds hu by its English name
        name = "hu-HU";
    const CultureInfo* culture = CultureInfo::Find(name);
    if (!culture) {
        for (const CultureInfo& c : CultureInfo::GetCultures()) {
            // Reached by names such as "Russian", which are no culture tag; the whole English name
            // must match exactly.
            if (c.EnglishName() == languageName) {
                culture = &c;
                break;
            }
        }
    }
    if (!culture) return std::nullopt;
    return culture->GetMonthName(month, abbreviated);
}

}  // namespace fox::core

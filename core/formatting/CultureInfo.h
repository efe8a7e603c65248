#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fox::core {

// One culture of the platform's culture database (ICU's locale data): its name, English name,
// IETF language tag and month names.
class CultureInfo {
public:
    // "en-US", "zh-Hant-TW", "sr-Latn"...
    const std::string& Name() const { return name_; }
    // "English (United States)", "Chinese (Traditional, Taiwan)"...
    const std::string& EnglishName() const { return english_name_; }
    const std::string& IetfLanguageTag() const { return name_; }

    // The stand-alone month name (full or abbreviated) for month 1 to 12; none outside that range.
    std::optional<std::string> GetMonthName(int month, bool abbreviated) const;

    // Every culture the platform knows, in its order (by name), the invariant culture excluded.
    static std::span<const CultureInfo> GetCultures();
    // The culture of a name such as "pt-BR", "zh-TW", "zh-Hant" or "sr" (letter case and the
    // separator "_" or "-" do not matter); null when the name is malformed or names no culture.
    static const CultureInfo* Find(std::string_view name);

private:
    std::string icu_id_;
    std::string name_;
    std::string english_name_;
    // The likely full form ("zh_Hant_TW" for "zh_TW"), used to find cultures by a shorter name.
    std::string maximized_;

    friend struct CultureTable;
};

}  // namespace fox::core

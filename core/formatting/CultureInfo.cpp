/*
 * Answers culture lookups from a table built once, on first use, out of ICU's available locales. A
 * requested name is turned into an ICU id and looked up directly, then by its full form with the
 * likely script and region filled in. Both indexes have lower-case keys, so lookups must lower
 * their text too. Results point into the table, which stays unchanged after it is built. Month
 * names are not in the table but read from ICU at each call.
 */
#include "core/formatting/CultureInfo.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace fox::core {
namespace {

constexpr int32_t kIdCapacity = 160;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string LanguageTagOf(const char* icu_id) {
    char tag[kIdCapacity];
    UErrorCode status = U_ZERO_ERROR;
    // Strict conversion makes ICU fail on an id it cannot express fully as a tag, where it would
    // otherwise drop the offending part.
    int32_t length = uloc_toLanguageTag(icu_id, tag, kIdCapacity, true, &status);
    // A text that exactly fills the buffer is only a warning to ICU, not a failure, so the length
    // is tested as well. The empty result makes Build leave the locale out.
    if (U_FAILURE(status) || length <= 0 || length >= kIdCapacity) return {};
    return std::string(tag, static_cast<std::size_t>(length));
}

std::string Maximized(const char* icu_id) {
    char out[kIdCapacity];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = uloc_addLikelySubtags(icu_id, out, kIdCapacity, &status);
    if (U_FAILURE(status) || length <= 0 || length >= kIdCapacity) return {};
    return std::string(out, static_cast<std::size_t>(length));
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

struct CultureTable {
    std::vector<CultureInfo> cultures;
    std::unordered_map<std::string, std::size_t> by_id;         // lower-case ICU id
    std::unordered_map<std::string, std::size_t> by_maximized;  // the most specific culture of a full form

    static const CultureTable& Get() {
        // A function-local static is initialized once even when several threads arrive together,
        // so readers need no lock.
        static const CultureTable table = Build();
        return table;
    }

    static CultureTable Build() {
        CultureTable t;
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        t.cultures.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int32_t i = 0; i < count; ++i) {
            CultureInfo c;
            c.icu_id_ = locales[i].getName();
            c.name_ = LanguageTagOf(c.icu_id_.c_str());
            if (c.name_.empty()) continue;
            icu::UnicodeString display;
            locales[i].getDisplayName(icu::Locale::getEnglish(), display);
            c.english_name_ = ToUtf8(display);
            c.maximized_ = Lower(Maximized(c.icu_id_.c_str()));
            t.cultures.push_back(std::move(c));
        }
        // The indexes hold positions in the finished vector, so entries must not be added, removed
        // or reordered afterwards.
        for (std::size_t i = 0; i < t.cultures.size(); ++i) {
            const CultureInfo& c = t.cultures[i];
            t.by_id.emplace(Lower(c.icu_id_), i);
            if (c.maximized_.empty()) continue;
            // "zh_Hant" and "zh_Hant_TW" both stand for zh_Hant_TW; the longer name says it exactly.
            auto [it, added] = t.by_maximized.emplace(c.maximized_, i);
            // Between ids of equal length the culture listed first stays.
            if (!added && c.icu_id_.size() > t.cultures[it->second].icu_id_.size()) it->second = i;
        }
        return t;
    }
};

std::span<const CultureInfo> CultureInfo::GetCultures() {
    return CultureTable::Get().cultures;
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
    if (name.empty() || name.size() >= kIdCapacity) return nullptr;
    std::string tag(name);
    for (char& c : tag) {
        if (c == '_') c = '-';
        // This also rejects an embedded null character, which would cut short the C string passed
        // to ICU below.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return nullptr;
    }
    char icu_id[kIdCapacity];
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = uloc_forLanguageTag(tag.c_str(), icu_id, kIdCapacity, &parsed, &status);
    // ICU can stop at a part it cannot read and still report success, so the parsed length has to
    // cover the whole tag.
    if (U_FAILURE(status) || length <= 0 || length >= kIdCapacity ||
        parsed != static_cast<int32_t>(tag.size()))
        return nullptr;
    icu_id[length] = '\0';

    const CultureTable& t = CultureTable::Get();
    if (auto it = t.by_id.find(Lower(icu_id)); it != t.by_id.end()) return &t.cultures[it->second];
    // "zh-TW" becomes "zh_hant_tw" here, the key shared by the cultures with that full form.
    const std::string maximized = Lower(Maximized(icu_id));
    if (maximized.empty()) return nullptr;
    // A name that only adds the likely script or region ("zh-TW", "en-Latn-US") still names it.
    if (auto it = t.by_maximized.find(maximized); it != t.by_maximized.end()) return &t.cultures[it->second];
    return nullptr;
}

std::optional<std::string> CultureInfo::GetMonthName(int month, bool abbreviated) const {
    if (month < 1 || month > 12) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(icu::Locale(icu_id_.c_str()), status);
    if (U_FAILURE(status)) return std::nullopt;
    int32_t count = 0;
    // Stand-alone names are the forms used outside a date; in languages such as Russian they
    // differ from the form that follows a day number.
    const icu::UnicodeString* names =
        symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE,
                          abbreviated ? icu::DateFormatSymbols::ABBREVIATED : icu::DateFormatSymbols::WIDE);
    // ICU's array starts at 0, so month 3 is names[2]; the count is checked before that access.
    if (!names || count < month) return std::nullopt;
    return ToUtf8(names[month - 1]);
}

}  // namespace fox::core

/*
 * Decides whether a word matches an entry in one of two word lists. The word is first reduced to a
 * comparable form by working on UTF-16 units, then looked up as a whole in both lists. The lists
 * sit in one static cache that is filled on demand and read again on later calls until both have
 * content.
 */
#include "core/text/BadWordsFilter.h"

#include <algorithm>
#include <array>

#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "runtime/Hashes.h"

namespace fox::core {

namespace {

// First code unit of each block of ten decimal digits (Unicode Nd) in the Basic Multilingual Plane.
constexpr std::array<char16_t, 37> kDigitZeros{
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// A digit lies within ten units of its block's zero: 0x0665 belongs to the block starting at
// 0x0660.
bool IsDecimalDigit(char16_t c) {
    return std::any_of(kDigitZeros.begin(), kDigitZeros.end(),
                       [c](char16_t zero) { return c >= zero && c < zero + 10; });
}

// Lower case for the scripts the lists use (Latin and Cyrillic) and their neighbours.
char16_t ToLower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if (c < 0x80) return c;
    // In these ranges the small letter lies 0x20 higher; the two excluded units inside them are
    // not capital letters.
    if ((c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) ||
        (c >= 0x0410 && c <= 0x042F))
        return static_cast<char16_t>(c + 0x20);
    // This row sits further from its small letters: 0x0401 becomes 0x0451.
    if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 0x50);
    // Here capitals and small letters alternate with the capital on the even unit, so 0x0100
    // becomes 0x0101; an odd unit is already small.
    if (((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
         (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F)) &&
        c % 2 == 0)
        return static_cast<char16_t>(c + 1);
    // The same alternation with the capital on the odd unit: 0x0139 becomes 0x013A.
    if (((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E) || (c >= 0x04C1 && c <= 0x04CE)) &&
        c % 2 == 1)
        return static_cast<char16_t>(c + 1);
    if (c == 0x0178) return 0x00FF;
    if (c == 0x04C0) return 0x04CF;
    return c;
}

// A missing asset gives an empty list, just as an empty file does. Blank lines are dropped, a
// carriage return before the line break is cut off, and a last line without a break still counts.
std::vector<std::string> ReadList(const char* path) {
    std::vector<std::string> out;
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return out;
    std::string_view text = asset->text();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) out.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace

// For example, "A-b 12" becomes "ab"; a word made only of digits, blanks and hyphens becomes
// empty.
std::string BadWordsFilter::Normalize(std::string_view word) {
    std::u16string units = rt::Utf8ToUtf16(word);
    std::u16string kept;
    kept.reserve(units.size());
    for (char16_t c : units) {
        c = ToLower(c);
        if (c == u' ' || c == u'-' || IsDecimalDigit(c)) continue;
        kept.push_back(c);
    }
    return rt::Utf16ToUtf8(kept);
}

const BadWordsFilter::Lists& BadWordsFilter::Words() {
    static Lists lists;
    if (!lists.loaded) {
        lists.english = ReadList("BadWords/english");
        lists.russian = ReadList("BadWords/russian");
        // One empty list is enough to make the next call read both again; the reported flag keeps
        // the error to a single entry.
        lists.loaded = !lists.english.empty() && !lists.russian.empty();
        if (!lists.loaded && !lists.reported) {
            lists.reported = true;
            ConsoleLog::Write(LogType::Error,
                              "Bad words lists are missing (BadWords/english, BadWords/russian)");
        }
    }
    return lists;
}

bool BadWordsFilter::IsBadWord(std::string_view word) {
    const std::string normalized = Normalize(word);
    const Lists& lists = Words();
    for (const auto* list : {&lists.english, &lists.russian}) {
        // Entries are not normalized, so they must be stored in lower case without blanks, digits
        // or hyphens to match. An empty word matches nothing, since ReadList drops blank lines.
        if (std::find(list->begin(), list->end(), normalized) != list->end()) return true;
    }
    return false;
}

}  // namespace fox::core

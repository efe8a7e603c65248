/*
 * Turns a line of text into a signal name and a list of int or text parameters. Parse() trims the
 * line, cuts it at white space and offers each piece after the first to ParseInt(). Trim() and
 * Parse() both step through the bytes with WhiteSpaceAt(), so they agree on what a separator is.
 */
#include "shared-logic/signals/StringToConsoleSignalParser.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/ArgumentOutOfRangeException.h"

namespace fox::shared {
namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Byte length of the white-space character at `at`, or 0 when there is none. Malformed UTF-8 is
// never white space.
std::size_t WhiteSpaceAt(std::string_view s, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    if (b0 < 0x80) return IsWhiteSpace(b0) ? 1 : 0;
    // The lead byte gives the sequence length. A stray continuation byte gets 0, so a raw 0xA0 is
    // not white space, while C2 A0 is.
    std::size_t length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > s.size()) return 0;
    // Keeps the payload bits of the lead byte. E2 80 83 starts as 2, then becomes 0x80 and 0x2003,
    // which is white space.
    char32_t c = b0 & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    return IsWhiteSpace(c) ? length : 0;
}

std::string_view Trim(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        const std::size_t n = WhiteSpaceAt(s, begin);
        if (n == 0) break;
        begin += n;
    }
    // From the front again for the end: a UTF-8 sequence cannot be read backwards reliably.
    std::size_t end = begin;
    // The end moves past every byte that is not white space, so inner blanks stay and only the
    // trailing run is dropped.
    for (std::size_t at = begin; at < s.size();) {
        const std::size_t n = WhiteSpaceAt(s, at);
        if (n == 0) {
            ++at;
            end = at;
        } else {
            at += n;
        }
    }
    return s.substr(begin, end - begin);
}

// The integer reading of the original: an optional sign and decimal digits, within 32 bits.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::size_t at = 0;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        at = 1;
    }
    if (at == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps the 64-bit value from overflowing. The limit is one above INT32_MAX
        // so that -2147483648 passes; the range check below then rejects +2147483648.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

ParseResult StringToConsoleSignalParser::Parse(std::string_view input) {
    if (input.empty()) {
        throw core::ArgumentOutOfRangeException("Empty string for parse",
                                                "Specified argument was out of the range of valid values.");
    }
    const std::string_view line = Trim(input);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t n = WhiteSpaceAt(line, at);
        if (n == 0) {
            ++at;
            continue;
        }
        pieces.push_back(line.substr(start, at - start));
        at += n;
        start = at;
    }
    // The last piece has no separator after it. This also leaves at least one piece for a blank
    // line, so front() is valid.
    pieces.push_back(line.substr(start));

    ParseResult result;
    result.SignalName = std::string(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // "give 5  7" has two blanks before the 7 and yields 5, an empty text and 7.
        if (std::optional<std::int32_t> number = ParseInt(pieces[i])) {
            result.Params.emplace_back(*number);
        } else {
            result.Params.emplace_back(std::string(pieces[i]));
        }
    }
    return result;
}

}  // namespace fox::shared

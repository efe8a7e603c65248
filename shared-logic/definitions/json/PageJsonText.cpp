/*
 * Reads single values out of parsed page JSON and writes single values back as JSON text.
 * ParseBounded builds the token tree, and each Read function turns one token of it into a C++
 * value, with IsBlank and Expected shared among them for empty cells and wrong token kinds. The
 * Append functions go the other way and add one value to the end of the caller's string, so
 * commas, colons and brackets are left to the caller. PageHash works on a finished text. No state
 * is kept between calls.
 */
#include "shared-logic/definitions/json/PageJsonText.h"

#include <cmath>
#include <limits>

#include "runtime/Format.h"
#include "runtime/Hashes.h"
#include "shared-logic/definitions/TextSplit.h"
#include "shared-logic/definitions/json/PageJsonException.h"

namespace fox::shared::pagejson {

nlohmann::json ParseBounded(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parser work; a text of exactly
    // kMaxPageBytes still passes.
    if (text.size() > kMaxPageBytes)
        throw PageJsonException("page of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                                std::to_string(kMaxPageBytes));
    try {
        return nlohmann::json::parse(
            text.begin(), text.end(), [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                // The parser reports the outermost value at depth 0, so with a limit of 32 a
                // number inside 33 nested arrays has depth 33 and is refused. Throwing here ends
                // the parse before deeper levels are built.
                if (depth > kMaxDepth)
                    throw PageJsonException("JSON nested deeper than " + std::to_string(kMaxDepth));
                // Returning false would make the parser drop the value from the result.
                return true;
            });
    } catch (const nlohmann::json::exception& e) {
        // Just the parser's own exceptions are translated; the depth error thrown in the callback
        // is not one of them and passes through unchanged.
        throw PageJsonException(std::string("bad JSON: ") + e.what());
    }
}

void AppendString(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < s.size(); ++i) {
        // Unsigned, because a plain char may be signed and bytes from 0x80 up would then be
        // negative and pass the control character test below.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
            // Inside the switch, continue moves the for loop to the next byte, so the code below
            // sees just bytes without a short escape.
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\b': out += "\\b"; continue;
            case '\t': out += "\\t"; continue;
            case '\n': out += "\\n"; continue;
            case '\f': out += "\\f"; continue;
            case '\r': out += "\\r"; continue;
            default: break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
            continue;
        }
        // U+0085 (C2 85), U+2028 and U+2029 (E2 80 A8/A9) are escaped too.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x85) {
            out += "\\u0085";
            // Skips the second byte of the pair; the loop's own step skips the first.
            ++i;
            continue;
        }
        if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(s[i + 2]) == 0xA8 || static_cast<unsigned char>(s[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(s[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
            continue;
        }
        // Bytes of other multi-byte characters arrive here one by one and are copied unchanged, so
        // their UTF-8 stays whole.
        out += static_cast<char>(c);
    }
    out += '"';
}

void AppendFloat(std::string& out, float value) {
    // JSON has no number form for NaN or infinity, so these leave early as quoted strings and
    // never reach the ".0" step.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    std::string text = rt::FormatValue(rt::FormatArg(value), "R");
    // Keeps a whole value recognisable as a float: "1" becomes "1.0", while "0.5" and "1E-05" stay
    // as they are.
    if (text.find_first_of(".Ee") == std::string::npos) text += ".0";
    out += text;
}

void AppendInt(std::string& out, int64_t value) {
    out += std::to_string(value);
}

std::string PageHash(std::string_view pageJson) {
    // Going through UTF-16 makes the count of '?' follow characters, not UTF-8 bytes: a two-byte
    // letter gives one '?', not two. The text is hashed as given, so spacing and key order affect
    // the result.
    const std::u16string utf16 = rt::Utf8ToUtf16(pageJson);
    std::string ascii;
    ascii.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        if (c < 0x80) {
            ascii += static_cast<char>(c);
            continue;
        }
        // One '?' per character: a surrogate pair is one character.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF)
            ++i;
        ascii += '?';
    }
    return rt::Md5Hex(ascii);
}

// The names carry their article so that they fit straight into "expected ..., found ...".
const char* TokenKind(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        default: return "an unknown value";
    }
}

namespace {

// Marked noreturn so that readers can end with this call and need no return value after it.
[[noreturn]] void Expected(const char* what, const nlohmann::json& j) {
    throw PageJsonException(std::string("expected ") + what + ", found " + TokenKind(j));
}

// A blank cell is null or a string that Trim leaves empty; the integer, float and boolean readers
// turn it into zero or false.
bool IsBlank(const nlohmann::json& j) {
    return j.is_null() || (j.is_string() && Trim(j.get_ref<const std::string&>()).empty());
}

}  // namespace

int64_t ReadInteger(const nlohmann::json& j, int64_t min, int64_t max) {
    // Returns before the range check, so a blank gives 0 even when min is above 0.
    if (IsBlank(j)) return 0;  // an empty cell
    int64_t v = 0;
    if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(max)) throw PageJsonException("integer out of range");
        v = static_cast<int64_t>(j.get<uint64_t>());
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // A float token is accepted if it has no fraction: 3.0 reads as 3, 3.5 fails. The whole
        // test is negated so that NaN, which compares false, also ends in the throw.
        if (!(d == std::trunc(d) && d >= static_cast<double>(min) && d <= static_cast<double>(max)))
            throw PageJsonException("expected an integer, found " + rt::ToInvariantString(d));
        v = static_cast<int64_t>(d);
    } else if (j.is_string()) {
        const std::optional<int64_t> parsed = rt::TryParseInt64Invariant(j.get_ref<const std::string&>());
        if (!parsed)
            throw PageJsonException("expected an integer, found the text \"" + j.get<std::string>() + "\"");
        v = *parsed;
    } else {
        Expected("an integer", j);
    }
    if (v < min || v > max) throw PageJsonException("integer " + std::to_string(v) + " out of range");
    return v;
}

float ReadFloat(const nlohmann::json& j) {
    if (IsBlank(j)) return 0.0f;
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (j.is_string()) {
        const std::optional<double> parsed = rt::TryParseDoubleInvariant(j.get_ref<const std::string&>());
        if (!parsed)
            throw PageJsonException("expected a number, found the text \"" + j.get<std::string>() + "\"");
        return static_cast<float>(*parsed);
    }
    Expected("a number", j);
}

bool ReadBool(const nlohmann::json& j) {
    if (IsBlank(j)) return false;
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer() || j.is_number_unsigned()) {
        // The range limits numbers to 0 and 1, so 2 throws instead of counting as true. A float
        // token such as 1.0 is not accepted and falls to the error at the end.
        const int64_t v = ReadInteger(j, 0, 1);
        return v != 0;
    }
    if (j.is_string()) {
        std::string t = Trim(j.get_ref<const std::string&>());
        // Lowers ASCII letters by hand, independent of locale, so "TRUE" and " True " both match
        // below.
        for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (t == "true" || t == "1") return true;
        if (t == "false" || t == "0") return false;
        throw PageJsonException("expected a boolean, found the text \"" + j.get<std::string>() + "\"");
    }
    Expected("a boolean", j);
}

// Unlike the other cell readers this one does not treat spaces as blank: a string is returned
// untrimmed.
std::string ReadText(const nlohmann::json& j) {
    if (j.is_null()) return {};
    if (j.is_string()) return j.get<std::string>();
    if (j.is_boolean()) return j.get<bool>() ? "True" : "False";
    if (j.is_number_integer()) return std::to_string(j.get<int64_t>());
    if (j.is_number_unsigned()) return std::to_string(j.get<uint64_t>());
    if (j.is_number_float()) return rt::ToInvariantString(j.get<double>());
    Expected("a text", j);
}

nlohmann::json ReadArrayToken(const nlohmann::json& j) {
    if (j.is_array()) return j;
    if (j.is_string()) {
        // The inner text gets its own size check and a depth count that starts again at 0. It is
        // unwrapped once: the text "[1,2]" gives an array, but a text holding another quoted text
        // fails.
        nlohmann::json inner = ParseBounded(j.get_ref<const std::string&>());
        if (inner.is_array()) return inner;
        throw PageJsonException("expected an array, found a text that holds " +
                                std::string(TokenKind(inner)));
    }
    Expected("an array", j);
}

}  // namespace fox::shared::pagejson

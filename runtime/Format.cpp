/*
 * Turns values into text under format specifiers and reads invariant numeric text back. A value
 * enters through FormatValue, alone or as one item of FormatList, and is dispatched on its type;
 * numbers mostly become a Number, a digit string with a scale, which is laid out by a standard
 * one-letter format or by a custom pattern. Rounding has to come before layout, because the layout
 * helpers copy digits and fill gaps with zeros but do not round. Parsing is separate: two shared
 * parsers return a status, which the TryParse functions turn into an empty optional and the Parse
 * functions into an exception.
 */
#include "runtime/Format.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace fox::rt {

namespace {

// A number as the original's formatter sees it: significant digits d1 d2 ... (no leading zeros) and
// the position of the decimal point, value = 0.d1d2... * 10^scale. Zero has no digits.
struct Number {
    // 1234.5 is stored as "12345" with scale 4, and 0.05 as "5" with scale -1. Trailing zeros can
    // be present until RoundNumber strips them: 100 starts as "100" with scale 3 and becomes "1"
    // with the scale unchanged.
    std::string digits;
    int scale = 0;
    bool negative = false;
    int precision = 0;  // significant digits of the source type (general format default)
    bool isDecimal = false;
    bool isInteger = false;

    // Reading past the end yields '\0', which the layout code uses as its end-of-digits test and
    // replaces with '0' where a place must be filled.
    char Dig(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Rounds half away from zero at `pos` digits, drops trailing zeros; a zero loses its sign.
void RoundNumber(Number& n, int pos) {
    // i ends as the number of digits to keep. A negative pos keeps none, so 0.001 at one decimal
    // (scale -2, pos -1) becomes zero.
    int i = 0;
    while (i < pos && n.Dig(static_cast<size_t>(i)) != '\0') ++i;
    if (i == pos && n.Dig(static_cast<size_t>(i)) >= '5') {
        while (i > 0 && n.digits[static_cast<size_t>(i) - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[static_cast<size_t>(i) - 1];
        } else {
            // All kept digits were 9, or pos is 0, so the carry moves one place left: 9.996 to
            // three digits goes from "9996" with scale 1 to "1" with scale 2, that is 10. With pos
            // 0, 0.5 becomes "1" with scale 1. digits[0] exists because the tested digit was at
            // least '5'.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[static_cast<size_t>(i) - 1] == '0') --i;
    }
    if (i == 0) {
        // A decimal zero arrives with a negative scale that stands for its decimals; clearing it
        // means 0.00 under G5 prints as 0.
        n.scale = 0;
        n.negative = false;
    }
    n.digits.resize(static_cast<size_t>(i));
}

Number FromUnsigned(uint64_t v, bool negative, int precision) {
    Number n;
    n.isInteger = true;
    n.precision = precision;
    if (v != 0) {
        n.digits = std::to_string(v);
        // All digits of an integer are left of the point, so the scale is the digit count: 250
        // gives "250" and 3.
        n.scale = static_cast<int>(n.digits.size());
        n.negative = negative;
    }
    return n;
}

// The original produced 17 digits of the double and rounded those half-up to the format's precision
// (15 for double, 7 for float, 17 and 9 for the round-trip forms).
Number FromDouble(double v, int precision) {
    Number n;
    n.precision = precision;
    // Catches -0.0 too, since it compares equal to 0, so negative zero prints without a sign.
    if (v == 0) return n;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(v));
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits.push_back(*p);
    n.digits = digits;
    // The printed form has its point after the first digit and Number has it before, hence the +
    // 1: 1234.5 prints with exponent +03 and gets scale 4.
    n.scale = std::atoi(p + 1) + 1;
    n.negative = v < 0;
    // Rounding removes binary noise: 0.1 prints as 1.0000000000000001e-01 and at 15 digits ends as
    // "1" with scale 0. At 17 digits there is nothing to round, so just the trailing zeros go.
    if (precision < 17) {
        const bool neg = n.negative;
        RoundNumber(n, precision);
        n.negative = neg;
    } else {
        while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    }
    return n;
}

Number FromDecimal(const Decimal& d) {
    Number n;
    n.isDecimal = true;
    n.precision = 29;
    std::string text = d.ToString();  // [-]digits[.digits], every digit of the coefficient
    size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        n.negative = true;
        i = 1;
    }
    int intDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        // Leading zeros are not stored. Left of the point they change nothing, but each one after
        // it moves the first significant digit one place right and so lowers the scale.
        if (n.digits.empty() && text[i] == '0') {
            if (point) --n.scale;
            continue;
        }
        n.digits.push_back(text[i]);
        if (!point) ++intDigits;
    }
    if (n.digits.empty()) {
        n.scale = -d.Scale();  // the general format writes a zero's decimals ("0.00")
        n.negative = false;
    } else {
        n.scale += intDigits;
    }
    return n;
}

// A zero or negative count adds nothing, so callers can pass a width minus a length unchecked.
void AppendZeros(std::string& out, int count) {
    if (count > 0) out.append(static_cast<size_t>(count), '0');
}

// Parses a standard specifier: one letter and up to two digits. Returns 0 for a custom pattern.
char StandardSpec(std::string_view spec, int& digits) {
    // -1 marks an absent count, which differs from an explicit 0: "F" takes the culture's
    // decimals, "F0" shows none.
    digits = -1;
    if (spec.empty()) return 0;
    const char ch = spec[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return 0;
    if (spec.size() == 1) return ch;
    // Longer text is a custom pattern: "F12" is F with 12 digits, while "F123" goes to
    // FormatCustom, as does a letter followed by a non-digit.
    if (spec.size() > 3) return 0;
    int value = 0;
    for (size_t i = 1; i < spec.size(); ++i) {
        if (spec[i] < '0' || spec[i] > '9') return 0;
        value = value * 10 + (spec[i] - '0');
    }
    digits = value;
    return ch;
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign,
                    const Culture& c) {
    out.push_back(expChar);
    if (value < 0) {
        out += c.negative_sign;
        value = -value;
    } else if (positiveSign) {
        out += c.positive_sign;
    }
    const std::string s = std::to_string(value);
    AppendZeros(out, minDigits - static_cast<int>(s.size()));
    out += s;
}

// Integer part with the culture's grouping (group sizes repeat the last one; a 0 ends grouping).
void AppendGrouped(std::string& out, const Number& n, int digPos, const Culture& c,
                   const std::vector<int>* groups) {
    std::string whole;
    // digPos can exceed the digits held, because trailing zeros were stripped; "12" with scale 4
    // is filled up to 1200.
    for (int i = 0; i < digPos; ++i) {
        const char d = n.Dig(static_cast<size_t>(i));
        whole.push_back(d != '\0' ? d : '0');
    }
    if (groups == nullptr || groups->empty()) {
        out += whole;
        return;
    }
    // Split positions counted from the right.
    std::vector<size_t> cuts;
    // total is the distance of the next cut from the right end and grows by one group each round.
    // With sizes {3, 2}, 1234567 is cut at distances 3 and 5 and gives 12,34,567. The comparison
    // is strict, so 123 gets no separator in front.
    size_t index = 0, total = static_cast<size_t>((*groups)[0]);
    while ((*groups)[index] != 0 && whole.size() > total) {
        cuts.push_back(whole.size() - total);
        if (index + 1 < groups->size()) ++index;
        if ((*groups)[index] == 0) break;
        total += static_cast<size_t>((*groups)[index]);
    }
    size_t start = 0;
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        out.append(whole, start, *it - start);
        out += c.group_separator;
        start = *it;
    }
    out.append(whole, start, std::string::npos);
}

// Expects n rounded to scale + decimals digits and writes no sign. Surplus digits would simply be
// cut off.
void FormatFixed(std::string& out, const Number& n, int decimals, const Culture& c, bool grouping) {
    int digPos = n.scale;
    size_t cur = 0;
    if (digPos > 0) {
        AppendGrouped(out, n, digPos, c, grouping ? &c.group_sizes : nullptr);
        cur = static_cast<size_t>(digPos);
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out += c.decimal_separator;
        if (digPos < 0) {
            // A negative scale counts the zeros between the point and the first digit: 0.05 with
            // three decimals has scale -1, so one zero is written, then 5 and a filler 0, giving
            // 0.050.
            const int zeros = std::min(-digPos, decimals);
            AppendZeros(out, zeros);
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) {
            const char d = n.Dig(cur++);
            out.push_back(d != '\0' ? d : '0');
        }
    }
}

// digits includes the one before the point, so it is one more than the count in the specifier.
void FormatScientific(std::string& out, const Number& n, int digits, char expChar, const Culture& c) {
    size_t cur = 0;
    out.push_back(n.Dig(0) != '\0' ? n.Dig(cur++) : '0');
    if (digits != 1) out += c.decimal_separator;  // "E0" has no point
    while (--digits > 0) {
        const char d = n.Dig(cur++);
        out.push_back(d != '\0' ? d : '0');
    }
    const int e = n.digits.empty() ? 0 : n.scale - 1;
    AppendExponent(out, e, expChar, 3, true, c);
}

void FormatGeneral(std::string& out, const Number& n, int maxDigits, char expChar, bool suppressScientific,
                   const Culture& c) {
    int digPos = n.scale;
    bool scientific = false;
    // Plain notation covers scales from -3 to maxDigits. 0.0001 has scale -3 and stays as it is,
    // 0.00001 has scale -4 and becomes 1E-05, and 123456789 under G5 has scale 9 and becomes
    // 1.2346E+08. Setting digPos to 1 lays out a mantissa with one digit before the point.
    if (!suppressScientific && (digPos > maxDigits || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    size_t cur = 0;
    if (digPos > 0) {
        do {
            const char d = n.Dig(cur);
            out.push_back(d != '\0' ? d : '0');
            if (d != '\0') ++cur;
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    // The second condition writes a point even when no digits remain, which is how a decimal zero
    // with scale -2 becomes 0.00.
    if (n.Dig(cur) != '\0' || digPos < 0) {
        out += c.decimal_separator;
        for (; digPos < 0; ++digPos) out.push_back('0');
        while (n.Dig(cur) != '\0') out.push_back(n.Dig(cur++));
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true, c);
}

// Expects the scale already raised by two and the number rounded, so the pattern follows the final
// sign: -0.001 with no decimals rounds to zero and takes the positive pattern.
void AppendPercent(std::string& out, const Number& n, int decimals, const Culture& c) {
    std::string body;
    FormatFixed(body, n, decimals, c, true);
    const int pattern = n.negative ? c.percent_negative_pattern : c.percent_positive_pattern;
    std::string text;
    if (n.negative) text += c.negative_sign;
    switch (pattern) {
        case 1: text += body + c.percent_symbol; break;
        case 2: text += c.percent_symbol + body; break;
        case 3: text += c.percent_symbol + " " + body; break;
        default: text += body + " " + c.percent_symbol; break;
    }
    out += text;
}

// Standard numeric format of a prepared number.
std::string FormatStandard(Number n, char fmt, int digits, const Culture& c) {
    std::string out;
    switch (fmt) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (digits < 0) digits = c.number_decimal_digits;
            // The digits to keep are those left of the point plus the decimals: 1234.567 with two
            // decimals has scale 4, so six digits stay and give 1234.57. The sign is tested
            // afterwards because rounding clears it on a zero, so -0.001 as F2 prints 0.00.
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += c.negative_sign;
            FormatFixed(out, n, digits, c, fmt == 'N' || fmt == 'n');
            return out;
        }
        case 'E':
        case 'e': {
            if (digits < 0) digits = 6;
            ++digits;
            RoundNumber(n, digits);
            if (n.negative) out += c.negative_sign;
            FormatScientific(out, n, digits, fmt, c);
            return out;
        }
        case 'G':
        case 'g': {
            bool noRounding = false;
            // G and G0 both fall back to the type's precision, except for a decimal under plain G.
            // Under G0 a decimal is rounded to 29 digits and loses its trailing zeros.
            if (digits < 1) {
                if (n.isDecimal && digits == -1) {
                    noRounding = true;  // a decimal keeps every digit, trailing zeros included
                } else {
                    digits = n.precision;
                }
            }
            if (!noRounding) RoundNumber(n, digits);
            if (n.negative && !n.digits.empty()) out += c.negative_sign;
            FormatGeneral(out, n, digits, fmt == 'G' ? 'E' : 'e', noRounding, c);
            return out;
        }
        case 'P':
        case 'p': {
            if (digits < 0) digits = c.number_decimal_digits;
            // Moving the point two places multiplies by 100: 0.256 goes from scale 0 to scale 2
            // and shows as 25.6. It must precede the rounding, which depends on the scale.
            if (!n.digits.empty()) n.scale += 2;
            RoundNumber(n, n.scale + digits);
            AppendPercent(out, n, digits, c);
            return out;
        }
        default: throw FormatException("Format specifier was invalid.");
    }
}

// Custom numeric pattern, the original's algorithm: sections "pos;neg;zero", '0' and '#' digit
// placeholders, '.', ',' (grouping, or scaling by 1000 before the point), '%', per mille, E+0 exponents,
// quoted and escaped literals; everything else is copied.
std::string FormatCustom(Number n, std::string_view f, const Culture& c) {
    auto at = [&](size_t i) -> char { return i < f.size() ? f[i] : '\0'; };
    // Returns the offset where a section starts, or 0, the first section, when it is missing or
    // empty. In "0.0;;none" section 1 is empty and falls back to 0, while section 2 starts at 5.
    // Quoted and escaped text is skipped, so a ';' inside a literal does not split the pattern.
    auto findSection = [&](int section) -> size_t {
        if (section == 0) return 0;
        size_t src = 0;
        for (;;) {
            if (src >= f.size()) return 0;
            const char ch = f[src++];
            switch (ch) {
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) ++src;
                    break;
                case ';':
                    if (--section != 0) break;
                    if (src < f.size() && f[src] != ';') return src;
                    return 0;
                default: break;
            }
        }
    };

    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
    bool scientific, thousandSeps;
    size_t section = findSection(n.digits.empty() ? 2 : n.negative ? 1 : 0);
    size_t src;
    // Measures the section before anything is written, because rounding depends on its
    // placeholders. A second round happens when rounding leaves zero and the pattern has another
    // section for it; the digits are empty by then, so there is no third.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        char ch;
        while (src < f.size() && (ch = f[src++]) != ';') {
            switch (ch) {
                case '#': ++digitCount; break;
                case '0':
                    // firstDigit counts the placeholders before the first '0', lastDigit those up
                    // to and including the last one. For "#,##0.00#" they are 3 and 6, with
                    // decimalPos 4 and digitCount 7.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Commas matter after the first placeholder and before the point. Several at
                    // the same place add up in thousandCount; one at a new place shows that the
                    // earlier comma stood between digits and so asked for grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\xE2':  // U+2030 per mille, E2 80 B0
                    if (at(src) == '\x80' && at(src + 1) == '\xB0') {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // An E starts an exponent when a '0' follows, directly or after a sign;
                    // otherwise it is an ordinary letter. The output loop repeats this test.
                    if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point, or after the last placeholder when there is no
            // point, each divide by 1000: "0,," lowers the scale by 6, so 1234567 prints as 1.
            // thousandCount needs no reset per round, as it is set to 1 whenever thousandPos is
            // first set.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // With an exponent the placeholders hold all digits shown. Without one all integer
            // digits stay and the pattern limits the decimals.
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.digits.empty()) {
                // 0.001 under "0.0;-0.0;nil" rounds to nothing and restarts in the last section,
                // printing nil.
                const size_t zeroSection = findSection(2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Both become distances from the point: how many integer places must show a digit and, as a
    // negative number, how many decimals must. "#,##0.00#" gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place of the next digit, 1 for the units and 0 or less for decimals. A
        // positive adjust counts integer digits that have no placeholder, a negative one the
        // placeholders that come before the first stored digit.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }
    src = section;

    // Positions (counted in digits left of the point) after which a group separator goes.
    std::vector<int> sepPos;
    if (thousandSeps && !c.group_separator.empty() && !c.group_sizes.empty()) {
        size_t index = 0;
        int total = c.group_sizes[0];
        int size = total;
        // Integer places that will print: the number's own, or more when '0' placeholders force
        // them, so 12 under "0,000" gives 0,012.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        while (numDigits > total) {
            // A size of 0 ends the grouping. Without this test total would stop growing and the
            // loop would not end.
            if (size == 0) break;
            sepPos.push_back(total);
            if (index + 1 < c.group_sizes.size()) {
                ++index;
                size = c.group_sizes[index];
            }
            total += size;
        }
    }
    int sepIndex = static_cast<int>(sepPos.size()) - 1;

    std::string out;
    // A negative value that has its own section gets no sign here, as that section's text shows
    // it: -5 under "0;(0)" gives (5).
    if (n.negative && section == 0) out += c.negative_sign;
    bool decimalWritten = false;
    size_t cur = 0;
    // Callers lower digPos after the call, so the test sees the place of the digit just written: a
    // separator at 3 follows the digit at place 4.
    auto emitDigit = [&](char d) {
        out.push_back(d);
        if (thousandSeps && digPos > 1 && sepIndex >= 0 &&
            digPos == sepPos[static_cast<size_t>(sepIndex)] + 1) {
            out += c.group_separator;
            --sepIndex;
        }
    };
    char ch;
    while (src < f.size() && (ch = f[src++]) != ';') {
        // Surplus integer digits go out ahead of the first placeholder or point, so none is lost
        // and earlier literals stay in front: 12345 under "$0" gives $12345.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                const char d = n.Dig(cur);
                if (d != '\0') ++cur;
                emitDigit(d != '\0' ? d : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d;
                // The number has no stored digit at this place, so a zero appears just from the
                // first '0' placeholder on: 5 gives 005 under "000" and 5 under "###".
                if (adjust < 0) {
                    ++adjust;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Past the last stored digit, zeros continue down to the last '0' placeholder
                    // and then stop: 1.5 under "0.00#" gives 1.50.
                    d = n.Dig(cur);
                    if (d != '\0')
                        ++cur;
                    else
                        d = digPos > lastDigit ? '0' : '\0';
                }
                if (d != '\0') emitDigit(d);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;  // repeated points are dropped
                // The point needs a '0' after it in the pattern or digits left for the '#' places,
                // so 3 under "0.##" prints as 3 with no point.
                if (lastDigit < 0 || (decimalPos < digitCount && n.Dig(cur) != '\0')) {
                    out += c.decimal_separator;
                    decimalWritten = true;
                }
                break;
            case '\xE2':
                if (at(src) == '\x80' && at(src + 1) == '\xB0') {
                    out += c.per_mille_symbol;
                    src += 2;
                } else {
                    out.push_back(ch);
                }
                break;
            case '%': out += c.percent_symbol; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
                if (src < f.size()) ++src;
                break;
            case '\\':
                if (src < f.size()) out.push_back(f[src++]);
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                // i collects the minimum exponent width. The loop below begins by stepping over
                // one character, so a '0' right after the E is counted here, while a sign is
                // passed uncounted.
                int i = 0;
                if (scientific) {
                    if (at(src) == '0') {
                        ++i;
                    } else if (at(src) == '+' && at(src + 1) == '0') {
                        positiveSign = true;
                    } else if (at(src) == '-' && at(src + 1) == '0') {
                    } else {
                        out.push_back(ch);
                        break;
                    }
                    while (++src < f.size() && f[src] == '0') ++i;
                    if (i > 10) i = 10;
                    // The digits before the point are taken off the exponent: 12345 under
                    // "0.0E+00" has scale 5 and decimalPos 1 and gives 1.2E+04.
                    const int e = n.digits.empty() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, e, ch, i, positiveSign, c);
                    scientific = false;
                } else {
                    out.push_back(ch);
                    if (src < f.size()) {
                        if (f[src] == '+' || f[src] == '-') out.push_back(f[src++]);
                        while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
                    }
                }
                break;
            }
            default: out.push_back(ch); break;
        }
    }
    return out;
}

std::string FormatNumber(const Number& n, std::string_view spec, const Culture& c) {
    int digits;
    const char fmt = StandardSpec(spec, digits);
    // StandardSpec returns 0 for an empty specifier as well as for a pattern, so the empty one has
    // to be handled before the custom branch.
    if (spec.empty()) return FormatStandard(n, 'G', -1, c);
    if (fmt == 0) return FormatCustom(n, spec, c);
    return FormatStandard(n, fmt, digits, c);
}

// Handles D and X, which need the integer itself, and passes other accepted formats on as a
// Number. magnitude with negative serves the decimal forms, raw the bit pattern for hexadecimal.
std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t raw, int bytes, std::string_view spec,
                          const Culture& c) {
    int digits;
    const char fmt = StandardSpec(spec, digits);
    if (fmt == 'D' || fmt == 'd') {
        // Zero becomes an empty string, and the minimum of one digit then supplies its 0. The
        // padding does not count the sign: -5 as D3 gives -005.
        std::string s = magnitude == 0 ? std::string() : std::to_string(magnitude);
        std::string out = negative ? c.negative_sign : std::string();
        AppendZeros(out, std::max(digits, 1) - static_cast<int>(s.size()));
        return out + s;
    }
    if (fmt == 'X' || fmt == 'x') {
        // Cuts the sign extension down to the type's width, so -1 in one byte prints as FF. Eight
        // bytes are handled apart because shifting a 64-bit value by 64 is undefined.
        const uint64_t mask = bytes >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * bytes)) - 1;
        uint64_t v = raw & mask;
        const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string s;
        do {
            s.insert(s.begin(), hex[v & 0xF]);
            v >>= 4;
        } while (v != 0);
        std::string out;
        AppendZeros(out, digits - static_cast<int>(s.size()));
        return out + s;
    }
    if (fmt == 'R' || fmt == 'r') throw FormatException("Format specifier was invalid.");
    // Enough digits for the largest value of the width, so plain G neither rounds nor switches to
    // an exponent. Values above INT64_MAX can have 20 digits and would lose the last one at 19.
    const int precision = bytes <= 4 ? 10 : (negative || raw <= static_cast<uint64_t>(INT64_MAX)) ? 19 : 20;
    return FormatNumber(FromUnsigned(magnitude, negative, precision), spec, c);
}

std::string FormatFloating(double v, bool isFloat, std::string_view spec, const Culture& c) {
    // NaN and the infinities return before the specifier is examined, so an invalid one raises no
    // error for them.
    if (std::isnan(v)) return c.nan_symbol;
    if (std::isinf(v)) return v > 0 ? c.positive_infinity : c.negative_infinity;
    int digits;
    const char fmt = StandardSpec(spec, digits);
    const int base = isFloat ? 7 : 15, full = isFloat ? 9 : 17;
    if (fmt == 'R' || fmt == 'r') {
        // The shorter precision when it reads back as the same value, else the full one.
        std::string s = FormatStandard(FromDouble(v, base), 'G', base, c);
        const std::string inv = c.decimal_separator == "."
                                    ? s
                                    : FormatStandard(FromDouble(v, base), 'G', base, Culture::Invariant());
        // 0.1 + 0.2 fails this test: 15 digits give 0.3, a different double, so the 17-digit form
        // 0.30000000000000004 is used. A float is compared after narrowing, since v holds its
        // widened value.
        const double back = std::strtod(inv.c_str(), nullptr);
        if (isFloat ? static_cast<float>(back) == static_cast<float>(v) : back == v) return s;
        return FormatStandard(FromDouble(v, full), 'G', full, c);
    }
    if (fmt == 'D' || fmt == 'd' || fmt == 'X' || fmt == 'x')
        throw FormatException("Format specifier was invalid.");
    int precision = base;
    // E shows one digit more than its count, hence base - 1: E15 needs 16 digits. Formats other
    // than E, G and R start from base digits, so 0.1 as F20 shows 0.1 followed by zeros.
    if ((fmt == 'E' || fmt == 'e') && digits > base - 1) precision = full;
    if ((fmt == 'G' || fmt == 'g') && digits > base) precision = full;
    Number n = FromDouble(v, precision);
    n.precision = base;
    return FormatNumber(n, spec, c);
}

// Length in UTF-16 code units, which is what alignment counts.
size_t Utf16Length(std::string_view s) {
    // UTF-8 continuation bytes add nothing. A lead byte of 0xF0 or more starts a character above
    // U+FFFF, which needs a surrogate pair and counts as 2.
    size_t n = 0;
    for (unsigned char ch : s) {
        if ((ch & 0xC0) != 0x80) n += ch >= 0xF0 ? 2 : 1;
    }
    return n;
}

}  // namespace

// Booleans and strings ignore the specifier. The static_assert in the last branch makes a newly
// added argument type a compile error until it gets a branch of its own.
std::string FormatValue(const FormatArg& arg, std::string_view spec, const Culture& c) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, FormatArg::Integer>) {
                // Unsigned subtraction gives the right magnitude even for INT64_MIN, whose
                // negation does not fit int64_t.
                const uint64_t mag =
                    v.value < 0 ? 0 - static_cast<uint64_t>(v.value) : static_cast<uint64_t>(v.value);
                return FormatInteger(v.value < 0, mag, static_cast<uint64_t>(v.value), v.bytes, spec, c);
            } else if constexpr (std::is_same_v<T, FormatArg::Unsigned>) {
                return FormatInteger(false, v.value, v.value, v.bytes, spec, c);
            } else if constexpr (std::is_same_v<T, float>) {
                return FormatFloating(v, true, spec, c);
            } else if constexpr (std::is_same_v<T, double>) {
                return FormatFloating(v, false, spec, c);
            } else if constexpr (std::is_same_v<T, Decimal>) {
                int digits;
                const char fmt = StandardSpec(spec, digits);
                if (fmt == 'D' || fmt == 'd' || fmt == 'X' || fmt == 'x' || fmt == 'R' || fmt == 'r')
                    throw FormatException("Format specifier was invalid.");
                return FormatNumber(FromDecimal(v), spec, c);
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                return std::string(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
                return v.ToString(spec, c);
            } else {
                static_assert(std::is_same_v<T, Guid>);
                if (spec.empty()) return v.ToString();
                if (spec.size() != 1)
                    throw FormatException(
                        "Format String can be only 'D', 'd', 'N', 'n', 'P', 'p', 'B' or 'b'.");
                try {
                    return v.ToString(spec[0]);
                } catch (const std::invalid_argument& e) {
                    // Converted so that a bad Guid specifier raises the same exception type as a
                    // bad numeric one.
                    throw FormatException(e.what());
                }
            }
        },
        arg.value());
}

// Copies text and replaces items of the form {index,width:spec}, where width and spec are optional
// and a minus before the width aligns left. "{0,8:F2}" with 3.14159 gives 3.14 behind four spaces.
// Doubled braces stand for one, also inside a specifier.
std::string FormatList(const Culture& culture, std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    const size_t len = f.size();
    size_t pos = 0;
    for (;;) {
        char ch = 0;
        while (pos < len) {
            ch = f[pos++];
            if (ch == '}') {
                if (pos < len && f[pos] == '}')
                    ++pos;
                else
                    throw FormatException();
            } else if (ch == '{') {
                if (pos < len && f[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the '{' so that pos == len after the loop means the end of
                    // the text, even when the last character opens an item.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos == len) break;
        ++pos;  // past '{'
        if (pos == len || (ch = f[pos]) < '0' || ch > '9') throw FormatException();
        size_t index = 0;
        // The bound stops a long run of digits before index can overflow.
        do {
            index = index * 10 + static_cast<size_t>(ch - '0');
            if (++pos == len) throw FormatException();
            ch = f[pos];
        } while (ch >= '0' && ch <= '9' && index < 1000000);
        if (index >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        while (pos < len && (ch = f[pos]) == ' ') ++pos;
        bool left = false;
        size_t width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && f[pos] == ' ') ++pos;
            if (pos == len) throw FormatException();
            ch = f[pos];
            if (ch == '-') {
                left = true;
                if (++pos == len) throw FormatException();
                ch = f[pos];
            }
            if (ch < '0' || ch > '9') throw FormatException();
            // Reading stops once width reaches 1000000. A digit left over, as the 8 in 12345678,
            // then fails the check for '}' below.
            do {
                width = width * 10 + static_cast<size_t>(ch - '0');
                if (++pos == len) throw FormatException();
                ch = f[pos];
            } while (ch >= '0' && ch <= '9' && width < 1000000);
        }
        while (pos < len && (ch = f[pos]) == ' ') ++pos;
        std::string spec;
        if (ch == ':') {
            ++pos;
            for (;;) {
                if (pos == len) throw FormatException();
                ch = f[pos++];
                if (ch == '{') {
                    if (pos < len && f[pos] == '{')
                        ++pos;
                    else
                        throw FormatException();
                } else if (ch == '}') {
                    if (pos < len && f[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back so that the closing brace is checked and consumed in one
                        // place, with or without a specifier.
                        --pos;
                        break;
                    }
                }
                spec.push_back(ch);
            }
        }
        if (pos >= len || f[pos] != '}') throw FormatException();
        ++pos;
        const std::string s = FormatValue(args[index], spec, culture);
        const size_t shown = Utf16Length(s);
        // The width is a minimum: longer text is not cut, and the comparison keeps the unsigned
        // subtraction from wrapping.
        const size_t pad = width > shown ? width - shown : 0;
        if (!left) out.append(pad, ' ');
        out += s;
        if (left) out.append(pad, ' ');
    }
    return out;
}

// Separate from the double overload so that the argument holds a float and starts from 7 digits;
// widening it first would select 15.
std::string ToInvariantString(float value) {
    return FormatValue(FormatArg(value));
}
std::string ToInvariantString(double value) {
    return FormatValue(FormatArg(value));
}

namespace {

enum class Parsed { Ok, Format, Overflow };

// Writes out just on Ok. max is compared as an unsigned number, so it must not be negative.
Parsed ParseInteger(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return Parsed::Format;
    uint64_t mag = 0;
    bool overflow = false;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return Parsed::Format;
        // Tested before multiplying, so mag cannot wrap. The loop goes on after an overflow, and a
        // later stray character still makes the text malformed rather than too large.
        if (mag > (UINT64_MAX - static_cast<uint64_t>(ch - '0')) / 10)
            overflow = true;
        else
            mag = mag * 10 + static_cast<uint64_t>(ch - '0');
    }
    if (overflow) return Parsed::Overflow;
    if (negative) {
        // Computes the magnitude of min without negating INT64_MIN. The negative side reaches one
        // further: for 32 bits -2147483648 passes and 2147483648 does not.
        if (mag > static_cast<uint64_t>(-(min + 1)) + 1) return Parsed::Overflow;
        out = mag == 0 ? 0 : static_cast<int64_t>(0 - mag);
    } else {
        if (mag > static_cast<uint64_t>(max)) return Parsed::Overflow;
        out = static_cast<int64_t>(mag);
    }
    return Parsed::Ok;
}

// The named values must match exactly, including case. Other text is checked here before strtod
// sees it, because strtod also accepts forms such as hexadecimal.
Parsed ParseFloating(std::string_view text, double& out) {
    text = TrimSpace(text);
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return Parsed::Ok;
    }
    if (text == "Infinity" || text == "+Infinity") {
        out = std::numeric_limits<double>::infinity();
        return Parsed::Ok;
    }
    if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
        return Parsed::Ok;
    }
    // Normalize to what strtod reads: [sign]digits[.digits][e[sign]digits], groups removed.
    std::string clean;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) clean.push_back(text[i++]);
    // Commas are dropped between the first digit and the point wherever they stand, so 1,2,3 reads
    // as 123. One digit on either side of the point is enough: .5 and 5. both pass.
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            digits = true;
            clean.push_back(ch);
        } else if (ch == '.' && !point) {
            point = true;
            clean.push_back(ch);
        } else if (ch == ',' && digits && !point) {
        } else {
            break;
        }
    }
    if (!digits) return Parsed::Format;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) clean.push_back(text[i++]);
        bool expDigits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            clean.push_back(text[i]);
            expDigits = true;
        }
        if (!expDigits) return Parsed::Format;
    }
    if (i != text.size()) return Parsed::Format;
    errno = 0;
    const double v = std::strtod(clean.c_str(), nullptr);
    // The named infinities have returned already, so an infinite result means out of range, as
    // with 1e999. A value too small, such as 1e-400, still counts as Ok.
    if (std::isinf(v)) return Parsed::Overflow;
    out = v;
    return Parsed::Ok;
}

// Returns normally just for Ok, so callers can use the parsed value right after it.
void Require(Parsed p) {
    if (p == Parsed::Format) throw FormatException();
    if (p == Parsed::Overflow)
        throw std::overflow_error("Value was either too large or too small for the type.");
}

}  // namespace

std::optional<int32_t> TryParseInt32Invariant(std::string_view text) {
    // Left unset because the parser writes it before returning Ok, and it is read in that case
    // alone.
    int64_t v;
    if (ParseInteger(text, INT32_MIN, INT32_MAX, v) != Parsed::Ok) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<int64_t> TryParseInt64Invariant(std::string_view text) {
    int64_t v;
    if (ParseInteger(text, INT64_MIN, INT64_MAX, v) != Parsed::Ok) return std::nullopt;
    return v;
}

std::optional<double> TryParseDoubleInvariant(std::string_view text) {
    double v;
    if (ParseFloating(text, v) != Parsed::Ok) return std::nullopt;
    return v;
}

std::optional<float> TryParseSingleInvariant(std::string_view text) {
    double v;
    if (ParseFloating(text, v) != Parsed::Ok) return std::nullopt;
    const float f = static_cast<float>(v);  // the original reads a double, then narrows it
    // Tells 1e39, finite as a double but too large for a float, from text that names an infinity.
    if (std::isinf(f) && !std::isinf(v)) return std::nullopt;
    return f;
}

int32_t ParseInt32Invariant(std::string_view text) {
    int64_t v = 0;
    Require(ParseInteger(text, INT32_MIN, INT32_MAX, v));
    return static_cast<int32_t>(v);
}

int64_t ParseInt64Invariant(std::string_view text) {
    int64_t v = 0;
    Require(ParseInteger(text, INT64_MIN, INT64_MAX, v));
    return v;
}

double ParseDoubleInvariant(std::string_view text) {
    double v = 0;
    Require(ParseFloating(text, v));
    return v;
}

float ParseSingleInvariant(std::string_view text) {
    double v = 0;
    Require(ParseFloating(text, v));
    const float f = static_cast<float>(v);
    // Goes through Require so that overflow in narrowing raises the same exception as overflow in
    // parsing.
    if (std::isinf(f) && !std::isinf(v)) Require(Parsed::Overflow);
    return f;
}

}  // namespace fox::rt

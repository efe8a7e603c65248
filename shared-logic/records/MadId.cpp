/*
 * Converts short identifiers between their number and their six-character base-36 text. Parsing
 * and formatting are mirror images: formatting adds a per-position offset to each digit modulo 36,
 * and parsing subtracts it. Both take the offsets from one process-wide table, where a mode flag
 * picks either all zeros or the mixed set. An id keeps its text once it has one, so the offsets
 * and the mode have to be set before ids are parsed or printed.
 */
#include "shared-logic/records/MadId.h"

#include <atomic>
#include <stdexcept>

#include "runtime/Format.h"
#include "runtime/FormatException.h"

namespace fox::S {
namespace {

// A character's index is its digit value, and the parser computes the same values arithmetically:
// 0 to 9 for the digits, 10 for A, 35 for Z. The order here and the parser have to agree.
constexpr std::string_view kMadIdAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr MadId::Offsets kMadIdNormalOffsets{0, 0, 0, 0, 0, 0};

// The process-wide conversion settings. The flag is atomic, but the offsets are plain data and the
// relaxed flag does not order access to them, so set them before other threads convert ids.
struct MadIdOffsetTables {
    MadId::Offsets mixed{17, 3, 29, 11, 23, 5};
    std::atomic<bool> mixedInForce{false};
};

// A local static is built on first use, so ids converted while other files' globals are still
// being initialized find the table ready.
MadIdOffsetTables& MadIdTables() {
    static MadIdOffsetTables tables;
    return tables;
}

// Parsing and formatting each call this once and use the one table for all six positions.
const MadId::Offsets& OffsetsInForce() {
    MadIdOffsetTables& t = MadIdTables();
    return t.mixedInForce.load(std::memory_order_relaxed) ? t.mixed : kMadIdNormalOffsets;
}

}  // namespace

// The largest number that six base-36 digits can hold, 36^6 - 1, which reads "ZZZ-ZZZ" in the
// Default mode. MinValue and Zero are the same number.
const MadId MadId::MaxValue{MadId::kMaxValue};
const MadId MadId::MinValue{0u};
const MadId MadId::Zero{0u};

MadIdMode MadId::Mode() {
    return MadIdTables().mixedInForce.load(std::memory_order_relaxed) ? MadIdMode::Mixed : MadIdMode::Default;
}

// Any mode other than Default turns the mixed offsets on. Ids that already hold their text keep
// it, so after a switch the same number can show two different texts.
void MadId::SetMode(MadIdMode mode) {
    MadIdTables().mixedInForce.store(mode != MadIdMode::Default, std::memory_order_relaxed);
}

const MadId::Offsets& MadId::MixedOffsets() {
    return MadIdTables().mixed;
}

// Replaces the offsets without changing the mode. Ids exchanged as text are read correctly only
// where the same offsets are in force.
void MadId::SetMixedOffsets(const Offsets& offsets) {
    // The whole set is checked before anything is stored, so a refused set leaves the old one in
    // place. The limit matters to the parser, which adds 36 at most once to keep a digit from
    // going negative.
    for (std::uint8_t o : offsets) {
        if (o >= kRadix) throw std::invalid_argument("a MadId offset is below 36");
    }
    MadIdTables().mixed = offsets;
}

// Accepts upper or lower case, with or without the hyphen. In the Default mode "0a3zk9" gives the
// digits 0, 10, 3, 35, 20, 9, so the number is 16982217 and the stored text is "0A3-ZK9".
MadId::MadId(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        // Changes only ASCII letters, so the result does not depend on the locale.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    // The hyphen is dropped only from its proper place. Seven characters with a hyphen elsewhere
    // fail the length check, and a hyphen within six characters fails as a symbol.
    if (upper.size() == 7 && upper[3] == '-') upper.erase(3, 1);
    if (upper.size() != MaxDigits) throw rt::FormatException("Unsupported format");
    const Offsets& offsets = OffsetsInForce();
    std::uint32_t sum = 0;
    std::uint32_t weight = 1;
    // Goes from the last character to the first, so the weight runs 1, 36, 1296 and so on. Even
    // the final multiplication gives 36^6 = 2176782336, which fits in 32 unsigned bits.
    for (int p = MaxDigits - 1; p >= 0; --p) {
        char c = upper[static_cast<size_t>(p)];
        std::uint32_t e = 0;
        if (c >= '0' && c <= '9') {
            e = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'Z') {
            e = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            // The position is counted from zero in the text without its hyphen, the same text that
            // the message quotes.
            throw rt::FormatException(rt::Format("Unsupported symbol at {0} in : '{1}'", p, upper));
        }
        std::uint32_t offset = offsets[static_cast<size_t>(p)];
        // Borrows 36 so the unsigned subtraction cannot wrap. With offset 17, 'A' is 10, becomes
        // 46 and yields digit 29; formatting turns 29 back into (29 + 17) % 36 = 10, again 'A'.
        if (e < offset) e += kRadix;
        sum += (e - offset) * weight;
        weight *= kRadix;
    }
    _data = sum;
    // Keeps the upper-case, hyphenated form, so ToString returns it without computing it again.
    _stringValue = upper.substr(0, 3) + "-" + upper.substr(3);
}

bool MadId::TryParse(const char* text, MadId& id) {
    // A string_view must not be built from a null pointer, so null is answered here as a failed
    // parse.
    if (text == nullptr) {
        id = Zero;
        return false;
    }
    return TryParse(std::string_view(text), id);
}

// Turns a format error into false. The id is overwritten on failure too, and since zero is also a
// valid id, only the return value tells the two apart.
bool MadId::TryParse(std::string_view text, MadId& id) {
    try {
        id = MadId(text);
        return true;
    } catch (const rt::FormatException&) {
        id = Zero;
        return false;
    }
}

// Computes the text on first use and keeps it in the mutable member, so a const id is still
// written to on its first call.
const std::string& MadId::ToString() const {
    // Finished text has seven characters, so empty can only mean not computed yet.
    if (!_stringValue.empty()) return _stringValue;
    // The number constructor takes any 32-bit value, so the range is checked here. Without it the
    // digits above the sixth would be dropped and two numbers could share one text.
    if (_data > kMaxValue) throw std::out_of_range("");
    const Offsets& offsets = OffsetsInForce();
    std::string digits(MaxDigits, '0');
    std::uint32_t n = _data;
    // The remainder gives the lowest digit first, so the text is filled from its end and small
    // numbers keep leading zeros. With the initial mixed offsets, zero becomes "H3T-BN5".
    for (int p = MaxDigits - 1; p >= 0; --p) {
        std::uint32_t digit = n % kRadix;
        n /= kRadix;
        digits[static_cast<size_t>(p)] = kMadIdAlphabet[(digit + offsets[static_cast<size_t>(p)]) % kRadix];
    }
    _stringValue = digits.substr(0, 3) + "-" + digits.substr(3);
    return _stringValue;
}

}  // namespace fox::S

FOX_TYPE(fox::S::MadId)

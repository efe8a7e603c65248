#include "runtime/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace fox::rt {

using u128 = unsigned __int128;

struct DecimalAccess {
    static u128 Coef(const Decimal& d) { return (u128{d.hi_} << 64) | d.lo64_; }
    static Decimal Make(u128 coef, int scale, bool negative) {
        return Decimal(static_cast<uint64_t>(coef), static_cast<uint32_t>(coef >> 64),
                       (static_cast<uint32_t>(scale) << 16) | (negative ? Decimal::kSignMask : 0u));
    }
};

namespace {

using A = DecimalAccess;

constexpr int kMaxScale = 28;
constexpr u128 kMax96 = (u128{1} << 96) - 1;
constexpr uint64_t kPow10[20] = {1ull,
                                 10ull,
                                 100ull,
                                 1000ull,
                                 10000ull,
                                 100000ull,
                                 1000000ull,
                                 10000000ull,
                                 100000000ull,
                                 1000000000ull,
                                 10000000000ull,
                                 100000000000ull,
                                 1000000000000ull,
                                 10000000000000ull,
                                 100000000000000ull,
                                 1000000000000000ull,
                                 10000000000000000ull,
                                 100000000000000000ull,
                                 1000000000000000000ull,
                                 10000000000000000000ull};
constexpr double kDoublePow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                   1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("Value was either too large or too small for a Decimal.");
}
[[noreturn]] void ThrowDivideByZero() {
    throw std::domain_error("Attempted to divide by zero.");
}

// 256-bit unsigned scratch number, least significant word first: room for a 96-bit coefficient times
// 10^28 or a full 96 x 96-bit product.
struct Wide {
    uint64_t w[4] = {0, 0, 0, 0};
    static Wide Of(u128 v) { return Wide{{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64), 0, 0}}; }
    bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    u128 Low() const { return (u128{w[1]} << 64) | w[0]; }
    int BitLength() const {
        for (int i = 3; i >= 0; --i)
            if (w[i] != 0) return i * 64 + 64 - std::countl_zero(w[i]);
        return 0;
    }
    void Mul(uint64_t m) {
        u128 carry = 0;
        for (uint64_t& x : w) {
            const u128 t = u128{x} * m + carry;
            x = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
    }
    void MulPow10(int n) {
        for (; n > 0; n -= 19) Mul(kPow10[std::min(n, 19)]);
    }
    // Returns the remainder.
    uint64_t Div(uint64_t d) {
        u128 rem = 0;
        int top = 3;
        while (top > 0 && w[top] == 0) --top;
        for (int i = top; i >= 0; --i) {
            const u128 cur = (rem << 64) | w[i];
            w[i] = static_cast<uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint64_t>(rem);
    }
    // Remainder by a divisor below 2^96.
    u128 Mod96(u128 d) const {
        u128 rem = 0;
        for (int i = 7; i >= 0; --i) {
            rem = ((rem << 32) | static_cast<uint32_t>(w[i / 2] >> (32 * (i % 2)))) % d;
        }
        return rem;
    }
    void Add(const Wide& b) {
        unsigned carry = 0;
        for (int i = 0; i < 4; ++i) {
            const u128 t = u128{w[i]} + b.w[i] + carry;
            w[i] = static_cast<uint64_t>(t);
            carry = static_cast<unsigned>(t >> 64);
        }
    }
    void Sub(const Wide& b) {  // requires *this >= b
        unsigned borrow = 0;
        for (int i = 0; i < 4; ++i) {
            const uint64_t bi = b.w[i];
            const uint64_t t = w[i] - bi - borrow;
            borrow = (w[i] < bi || (w[i] == bi && borrow)) ? 1 : 0;
            w[i] = t;
        }
    }
    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i)
            if (a.w[i] != b.w[i]) return a.w[i] <=> b.w[i];
        return std::strong_ordering::equal;
    }
    friend bool operator==(const Wide& a, const Wide& b) = default;
};

// Divides by 10^n (in steps of at most 10^19) and tells how the dropped part compares with one half
// of the last step's divisor; earlier steps only contribute a "sticky" non-zero flag.
struct Dropped {
    uint64_t remainder = 0;
    uint64_t divisor = 1;
    bool sticky = false;

    void DivPow10(Wide& x, int n) {
        while (n > 0) {
            const int step = std::min(n, 19);
            sticky |= remainder != 0;
            divisor = kPow10[step];
            remainder = x.Div(divisor);
            n -= step;
        }
    }
    bool RoundUp(MidpointRounding mode, bool odd, bool negative) const {
        if (divisor == 1) return false;
        const uint64_t half = divisor / 2;  // the divisor is a power of ten, so even
        const int vsHalf = remainder > half ? 1 : remainder < half ? -1 : sticky ? 1 : 0;
        return RoundsUp(mode, vsHalf, remainder != 0 || sticky, odd, negative);
    }

    // Whether a truncated quotient goes up one, given how the dropped part compares with one half.
    static bool RoundsUp(MidpointRounding mode, int vsHalf, bool any, bool odd, bool negative) {
        if (!any) return false;
        switch (mode) {
            case MidpointRounding::ToEven: return vsHalf > 0 || (vsHalf == 0 && odd);
            case MidpointRounding::AwayFromZero: return vsHalf >= 0;
            case MidpointRounding::ToZero: return false;
            case MidpointRounding::ToNegativeInfinity: return negative;
            case MidpointRounding::ToPositiveInfinity: return !negative;
        }
        return false;
    }
};

constexpr std::array<u128, 39> kPow10Wide = [] {
    std::array<u128, 39> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
}();

// Brings an exact result with `scale` decimals into the decimal's range: the fewest decimals dropped
// (at least down to scale 28) so that the rounded coefficient fits in 96 bits; overflow when even the
// integer part does not fit. Returns the new scale.
int ScaleResult(Wide x, int scale, u128& coef) {
    int drop = std::max(0, scale - kMaxScale);
    const int bits = x.BitLength();
    if (bits > 96) drop = std::max(drop, ((bits - 97) * 77) >> 8);  // 77/256 < log10(2): a lower bound
    if (drop > scale) ThrowOverflow();
    Dropped d;
    d.DivPow10(x, drop);
    while (!x.Fits96()) {
        if (++drop > scale) ThrowOverflow();
        d.DivPow10(x, 1);
    }
    if (d.RoundUp(MidpointRounding::ToEven, x.w[0] & 1, false)) {
        Wide one;
        one.w[0] = 1;
        x.Add(one);
        if (!x.Fits96()) {  // rounded up to exactly 2^96
            if (++drop > scale) ThrowOverflow();
            d = Dropped{};
            d.DivPow10(x, 1);
            if (d.RoundUp(MidpointRounding::ToEven, x.w[0] & 1, false)) x.Add(one);
        }
    }
    coef = x.Low();
    return scale - drop;
}

// Division by one 32-bit divisor through a 64-bit reciprocal: a multiplication and at most two
// corrections instead of a hardware division per step (quotients of the rules' draws divide by 233280).
struct Div32 {
    uint64_t d, inv;
    explicit Div32(uint64_t divisor) : d(divisor), inv(~uint64_t{0} / divisor) {}
    uint64_t DivMod(uint64_t n, uint64_t& rem) const {
        uint64_t q = static_cast<uint64_t>((u128{n} * inv) >> 64);  // never above n / d
        uint64_t r = n - q * d;
        while (r >= d) {
            ++q;
            r -= d;
        }
        rem = r;
        return q;
    }
    // 96-bit dividend, limb by limb.
    u128 DivMod(u128 n, uint64_t& rem) const {
        uint64_t r = 0;
        u128 q = 0;
        for (int shift = 64; shift >= 0; shift -= 32) {
            const uint64_t cur = (r << 32) | static_cast<uint32_t>(n >> shift);
            q = (q << 32) | DivMod(cur, r);
        }
        rem = r;
        return q;
    }
};

// Largest quotient that can be scaled by 10^p without leaving 96 bits, for p = 0..9.
constexpr std::array<u128, 10> kScaleLimit = [] {
    std::array<u128, 10> t{};
    for (int p = 0; p < 10; ++p) t[p] = kMax96 / kPow10[p];
    return t;
}();

// Largest power of ten (at most 9, and not beyond scale 28) that the quotient can be scaled up by and
// still fit in 96 bits. Short of nine, a scale still negative then can never be reached.
int SearchScale(u128 q, int scale) {
    const int limit = std::min(9, kMaxScale - scale);
    int p = 0;
    if (q <= kScaleLimit[static_cast<size_t>(limit)])
        p = limit;
    else
        while (q <= kScaleLimit[static_cast<size_t>(p) + 1]) ++p;
    if (p < 9 && p + scale < 0) ThrowOverflow();
    return p;
}

// The quotient overflowed 96 bits by less than one power of ten: drop one decimal, rounding with the
// remainder digit and whatever was dropped before.
int OverflowUnscale(u128& q, int scale, bool sticky) {
    if (--scale < 0) ThrowOverflow();
    const unsigned digit = static_cast<unsigned>(q % 10);
    q /= 10;
    if (digit > 5 || (digit == 5 && (sticky || (q & 1)))) ++q;
    return scale;
}

// Drops trailing zeros while decimals remain (all of them for a zero).
void Unscale(u128& coef, int& scale) {
    while (scale > 0 && (coef & 1) == 0) {  // an odd number cannot end in zero: skip the division
        const u128 q = coef / 10;
        if (q * 10 != coef) break;
        coef = q;
        --scale;
    }
}

u128 Pow10Wide(int n) {
    return kPow10Wide[static_cast<size_t>(n)];
}  // n <= 38

Decimal Truncated(const Decimal& d, MidpointRounding mode, int decimals) {
    const int drop = d.Scale() - decimals;
    if (drop <= 0) return d;
    const u128 div = kPow10Wide[static_cast<size_t>(drop)];
    const u128 c = A::Coef(d);
    u128 coef = c / div;
    const u128 rem = c - coef * div;
    const u128 half = div / 2;
    const int vsHalf = rem > half ? 1 : rem < half ? -1 : 0;
    if (Dropped::RoundsUp(mode, vsHalf, rem != 0, coef & 1, d.IsNegative()))
        ++coef;  // cannot reach 2^96: at least one digit was dropped
    return A::Make(coef, decimals, d.IsNegative());
}

}  // namespace

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale) {
    if (scale > kMaxScale)
        throw std::out_of_range("Decimal's scale value must be between 0 and 28, inclusive.");
    return Decimal((uint64_t{mid} << 32) | lo, hi, (uint32_t{scale} << 16) | (negative ? kSignMask : 0u));
}

Decimal Decimal::FromBits(const std::array<int32_t, 4>& bits) {
    const uint32_t flags = static_cast<uint32_t>(bits[3]);
    if ((flags & ~(kSignMask | 0x00FF0000u)) != 0 || ((flags >> 16) & 0xFF) > kMaxScale)
        throw std::invalid_argument(
            "Decimal byte array constructor requires an array of length four containing valid decimal "
            "bytes.");
    return Decimal((uint64_t{static_cast<uint32_t>(bits[1])} << 32) | static_cast<uint32_t>(bits[0]),
                   static_cast<uint32_t>(bits[2]), flags);
}

std::array<int32_t, 4> Decimal::GetBits() const {
    return {static_cast<int32_t>(Lo()), static_cast<int32_t>(Mid()), static_cast<int32_t>(hi_),
            static_cast<int32_t>(flags_)};
}

Decimal Decimal::FromDouble(double input) {
    // The original rounds to 15 significant digits in double arithmetic, then strips trailing zeros.
    const uint64_t raw = std::bit_cast<uint64_t>(input);
    const int exp = static_cast<int>((raw >> 52) & 0x7FF) - 1022;
    if (exp < -94) return Decimal{};
    if (exp > 96) ThrowOverflow();  // also NaN and infinities
    const bool negative = input < 0;
    double dbl = negative ? -input : input;
    int power = 14 - ((exp * 19728) >> 16);
    if (power >= 0) {
        power = std::min(power, kMaxScale);
        dbl *= kDoublePow10[power];
    } else if (power != -1 || dbl >= 1e15) {
        dbl /= kDoublePow10[-power];
    } else {
        power = 0;
    }
    if (dbl < 1e14 && power < kMaxScale) {
        dbl *= 10;
        ++power;
    }
    uint64_t mant = static_cast<uint64_t>(static_cast<int64_t>(dbl));
    const double frac = dbl - static_cast<double>(static_cast<int64_t>(mant));
    if (frac > 0.5 || (frac == 0.5 && (mant & 1))) ++mant;
    if (mant == 0) return Decimal{};
    if (power < 0) {
        const u128 coef = u128{mant} * kPow10[-power];
        if (coef > kMax96) ThrowOverflow();
        return A::Make(coef, 0, negative);
    }
    for (int lmax = std::min(power, 14); lmax > 0 && mant % 10 == 0; --lmax) {
        mant /= 10;
        --power;
    }
    return A::Make(mant, power, negative);
}

Decimal Decimal::FromSingle(float input) {
    // As FromDouble, with 7 significant digits.
    const uint32_t raw = std::bit_cast<uint32_t>(input);
    const int exp = static_cast<int>((raw >> 23) & 0xFF) - 126;
    if (exp < -94) return Decimal{};
    if (exp > 96) ThrowOverflow();
    const bool negative = input < 0;
    double dbl = negative ? -static_cast<double>(input) : static_cast<double>(input);
    int power = 6 - ((exp * 19728) >> 16);
    if (power >= 0) {
        power = std::min(power, kMaxScale);
        dbl *= kDoublePow10[power];
    } else if (power != -1 || dbl >= 1e7) {
        dbl /= kDoublePow10[-power];
    } else {
        power = 0;
    }
    if (dbl < 1e6 && power < kMaxScale) {
        dbl *= 10;
        ++power;
    }
    uint32_t mant = static_cast<uint32_t>(static_cast<int32_t>(dbl));
    const double frac = dbl - static_cast<double>(static_cast<int32_t>(mant));
    if (frac > 0.5 || (frac == 0.5 && (mant & 1))) ++mant;
    if (mant == 0) return Decimal{};
    if (power < 0) {
        const u128 coef = Pow10Wide(-power) * mant;
        if (coef > kMax96) ThrowOverflow();
        return A::Make(coef, 0, negative);
    }
    for (int lmax = std::min(power, 6); lmax > 0 && mant % 10 == 0; --lmax) {
        mant /= 10;
        --power;
    }
    return A::Make(mant, power, negative);
}

double Decimal::ToDouble() const {
    // The original's formula, not a correctly rounded conversion: keep it for identical results.
    const double d = (static_cast<double>(lo64_) + static_cast<double>(hi_) * 1.8446744073709552e+019) /
                     kDoublePow10[Scale()];
    return IsNegative() ? -d : d;
}

float Decimal::ToSingle() const {
    return static_cast<float>(ToDouble());
}

int64_t Decimal::ToInt64() const {
    const Decimal t = Truncate(*this);
    const u128 c = A::Coef(t);
    if (!t.IsNegative() && c <= static_cast<u128>(INT64_MAX)) return static_cast<int64_t>(c);
    if (t.IsNegative() && c <= static_cast<u128>(INT64_MAX) + 1)
        return static_cast<int64_t>(-static_cast<uint64_t>(c));
    throw std::overflow_error("Value was either too large or too small for an Int64.");
}

int32_t Decimal::ToInt32() const {
    const Decimal t = Truncate(*this);
    const u128 c = A::Coef(t);
    if (!t.IsNegative() && c <= INT32_MAX) return static_cast<int32_t>(c);
    if (t.IsNegative() && c <= u128{INT32_MAX} + 1) return static_cast<int32_t>(-static_cast<int64_t>(c));
    throw std::overflow_error("Value was either too large or too small for an Int32.");
}

uint64_t Decimal::ToUInt64() const {
    const Decimal t = Truncate(*this);
    const u128 c = A::Coef(t);
    if (c == 0 || (!t.IsNegative() && c <= UINT64_MAX)) return static_cast<uint64_t>(c);
    throw std::overflow_error("Value was either too large or too small for a UInt64.");
}

uint32_t Decimal::ToUInt32() const {
    const Decimal t = Truncate(*this);
    const u128 c = A::Coef(t);
    if (c == 0 || (!t.IsNegative() && c <= UINT32_MAX)) return static_cast<uint32_t>(c);
    throw std::overflow_error("Value was either too large or too small for a UInt32.");
}

Decimal Decimal::Truncate(const Decimal& d) {
    return Truncated(d, MidpointRounding::ToZero, 0);
}
Decimal Decimal::Floor(const Decimal& d) {
    return Truncated(d, MidpointRounding::ToNegativeInfinity, 0);
}
Decimal Decimal::Ceiling(const Decimal& d) {
    return Truncated(d, MidpointRounding::ToPositiveInfinity, 0);
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > kMaxScale)
        throw std::out_of_range("Decimal can only round to between 0 and 28 digits of precision.");
    return Truncated(d, mode, decimals);
}

Decimal Decimal::Abs(const Decimal& d) {
    Decimal r = d;
    r.flags_ &= ~kSignMask;
    return r;
}

Decimal Decimal::AddSub(const Decimal& a, const Decimal& b, bool subtract) {
    // Signs, scales and the zero special case follow the original step by step: its results (negative
    // zeros and scales included) are what stored values and hashes carry.
    const bool differ = subtract != (a.IsNegative() != b.IsNegative());
    const u128 ca = A::Coef(a), cb = A::Coef(b);
    if (a.Scale() == b.Scale()) {
        int scale = a.Scale();
        bool negative = a.IsNegative();
        u128 c;
        if (!differ) {
            c = ca + cb;
            if (c > kMax96) {
                if (scale == 0) ThrowOverflow();
                --scale;
                const unsigned digit = static_cast<unsigned>(c % 10);
                c /= 10;
                if (digit > 5 || (digit == 5 && (c & 1))) ++c;
            }
        } else if (ca >= cb) {
            c = ca - cb;
        } else {
            c = cb - ca;
            negative = !negative;
        }
        return A::Make(c, scale, negative);
    }
    // The operand with fewer decimals (`low`) is scaled up to the other's scale.
    const bool aIsLow = a.Scale() < b.Scale();
    const Decimal& low = aIsLow ? a : b;
    const Decimal& high = aIsLow ? b : a;
    bool negative = aIsLow ? a.IsNegative() : (a.IsNegative() != differ);
    if (low.IsZero()) {
        if (!aIsLow) return a;
        Decimal r = b;
        r.flags_ = (b.flags_ & ~kSignMask) | ((subtract != b.IsNegative()) ? kSignMask : 0u);
        return r;
    }
    Wide x = Wide::Of(A::Coef(low));
    x.MulPow10(high.Scale() - low.Scale());
    const Wide y = Wide::Of(A::Coef(high));
    if (!differ) {
        x.Add(y);
    } else if (x >= y) {
        x.Sub(y);
    } else {
        Wide t = y;
        t.Sub(x);
        x = t;
        negative = !negative;
    }
    u128 coef;
    const int scale = ScaleResult(x, high.Scale(), coef);
    return A::Make(coef, scale, negative);
}

Decimal Decimal::Multiply(const Decimal& a, const Decimal& b) {
    int scale = a.Scale() + b.Scale();
    const bool negative = a.IsNegative() != b.IsNegative();
    const u128 ca = A::Coef(a), cb = A::Coef(b);
    if (ca <= UINT32_MAX && cb <= UINT32_MAX) {
        uint64_t p = static_cast<uint64_t>(ca * cb);
        if (scale > kMaxScale) {
            if (scale > kMaxScale + 19) return Decimal{};
            const uint64_t div = kPow10[scale - kMaxScale];
            const uint64_t rem = p % div;
            p /= div;
            if (rem > div / 2 || (rem == div / 2 && (p & 1))) ++p;
            scale = kMaxScale;
        }
        return A::Make(p, scale, negative);
    }
    // 96 x 96 bits: split each coefficient as hi32:lo64.
    const uint64_t al = static_cast<uint64_t>(ca), bl = static_cast<uint64_t>(cb);
    const uint64_t ah = static_cast<uint64_t>(ca >> 64), bh = static_cast<uint64_t>(cb >> 64);
    const u128 lo = u128{al} * bl;
    const u128 mid = u128{al} * bh + u128{ah} * bl;  // below 2^97
    const u128 s1 = (lo >> 64) + static_cast<uint64_t>(mid);
    const u128 s2 = (s1 >> 64) + (mid >> 64) + ah * bh;
    Wide x{{static_cast<uint64_t>(lo), static_cast<uint64_t>(s1), static_cast<uint64_t>(s2),
            static_cast<uint64_t>(s2 >> 64)}};
    if (x.IsZero()) return Decimal{};
    u128 coef = x.Low();
    if (!x.Fits96() || scale > kMaxScale) scale = ScaleResult(x, scale, coef);
    return A::Make(coef, scale, negative);
}

Decimal Decimal::Divide(const Decimal& a, const Decimal& b) {
    // The quotient at the natural scale (difference of the scales) is extended by up to nine decimals at
    // a time while a remainder is left and the coefficient has room, rounded half-to-even at the end,
    // and stripped of trailing zeros when it was not exact at first: the original's digits exactly.
    const u128 den = A::Coef(b);
    if (den == 0) ThrowDivideByZero();
    int scale = a.Scale() - b.Scale();
    const bool small = den <= UINT32_MAX;
    const Div32 div32(small ? static_cast<uint64_t>(den) : 1);
    u128 q, r;
    if (small) {
        uint64_t rem;
        q = div32.DivMod(A::Coef(a), rem);
        r = rem;
    } else {
        q = A::Coef(a) / den;
        r = A::Coef(a) - q * den;
    }
    bool unscale = false;
    for (;;) {
        int p;
        if (r == 0) {
            if (scale >= 0) break;
            p = std::min(9, -scale);
        } else {
            unscale = true;
            if (scale == kMaxScale || (p = SearchScale(q, scale)) == 0) {
                const u128 twice = r << 1;  // r < 2^96
                if (twice > den || (twice == den && (q & 1))) {
                    if (++q > kMax96) scale = OverflowUnscale(q, scale, true);
                }
                break;
            }
        }
        scale += p;
        q *= kPow10[p];
        if (q > kMax96) ThrowOverflow();
        if (small) {  // the remainder times 10^9 stays below 2^62
            uint64_t rem;
            q += div32.DivMod(static_cast<uint64_t>(r) * kPow10[p], rem);
            r = rem;
        } else {
            const u128 num = r * kPow10[p];
            const u128 digits = num / den;
            q += digits;
            r = num - digits * den;
        }
        if (q > kMax96) {
            scale = OverflowUnscale(q, scale, r != 0);
            break;
        }
    }
    if (unscale) Unscale(q, scale);
    return A::Make(q, scale, a.IsNegative() != b.IsNegative());
}

Decimal Decimal::Remainder(const Decimal& a, const Decimal& b) {
    // Exact: a - b * trunc(a / b), with the sign of a and the larger of the two scales.
    if (b.IsZero()) ThrowDivideByZero();
    if (a.IsZero()) return a;
    const std::weak_ordering cmp = Compare(Abs(a), Abs(b));
    const int scale = std::max(a.Scale(), b.Scale());
    if (cmp == 0) return A::Make(0, scale, a.IsNegative());
    if (cmp < 0) return a;
    u128 rem;
    if (a.Scale() >= b.Scale()) {
        // |b| < |a| < 2^96 at a's scale, so b scaled up still fits.
        const u128 den = A::Coef(b) * Pow10Wide(a.Scale() - b.Scale());
        rem = A::Coef(a) % den;
    } else {
        Wide x = Wide::Of(A::Coef(a));
        x.MulPow10(b.Scale() - a.Scale());
        rem = x.Mod96(A::Coef(b));
    }
    return A::Make(rem, scale, a.IsNegative());
}

std::weak_ordering Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) {
        if (a.IsZero()) return std::weak_ordering::equivalent;
        return a.IsNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    if (a.IsZero()) return b.IsNegative() ? std::weak_ordering::greater : std::weak_ordering::less;
    if (a.IsNegative() != b.IsNegative())
        return a.IsNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
    std::strong_ordering mag = std::strong_ordering::equal;
    if (a.Scale() == b.Scale()) {
        mag = A::Coef(a) <=> A::Coef(b);
    } else {
        Wide x = Wide::Of(A::Coef(a)), y = Wide::Of(A::Coef(b));
        if (a.Scale() < b.Scale())
            x.MulPow10(b.Scale() - a.Scale());
        else
            y.MulPow10(a.Scale() - b.Scale());
        mag = x <=> y;
    }
    if (a.IsNegative()) mag = 0 <=> mag;
    return mag;
}

size_t Decimal::Hash() const {
    if (IsZero()) return 0;
    u128 c = A::Coef(*this);
    int scale = Scale();
    Unscale(c, scale);
    uint64_t h = 1469598103934665603ull;
    for (uint64_t v : {static_cast<uint64_t>(c), static_cast<uint64_t>(c >> 64),
                       static_cast<uint64_t>(scale) | (IsNegative() ? 0x100u : 0u)}) {
        h ^= v;
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    return static_cast<size_t>(h);
}

std::string Decimal::ToString() const {
    char digits[40];
    int n = 0;
    u128 c = A::Coef(*this);
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    } while (c != 0);
    const int scale = Scale();
    while (n <= scale) digits[n++] = '0';  // at least one digit before the point
    std::string s;
    s.reserve(static_cast<size_t>(n) + 2);
    if (IsNegative() && !IsZero()) s.push_back('-');
    for (int i = n - 1; i >= 0; --i) {
        s.push_back(digits[i]);
        if (i == scale && i != 0) s.push_back('.');
    }
    return s;
}

namespace {

enum class ParseStatus { Ok, Format, Overflow };

ParseStatus ParseNumber(std::string_view text, Decimal& out) {
    auto isSpace = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    size_t i = 0, end = text.size();
    while (i < end && isSpace(text[i])) ++i;
    while (end > i && isSpace(text[end - 1])) --end;
    bool negative = false, signSeen = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        signSeen = true;
        ++i;
    }
    if (!signSeen && end > i && (text[end - 1] == '-' || text[end - 1] == '+')) {
        negative = text[end - 1] == '-';
        --end;
        while (end > i && isSpace(text[end - 1])) --end;
    }
    // Significant digits (without leading zeros) and how many of all digits were decimals.
    std::string digits;
    int fraction = 0;
    bool anyDigit = false, point = false;
    for (; i < end; ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            anyDigit = true;
            if (point) ++fraction;
            if (ch != '0' || !digits.empty()) digits.push_back(ch);
        } else if (ch == '.' && !point) {
            point = true;
        } else if (ch == ',' && anyDigit && !point) {
            // group separator
        } else {
            return ParseStatus::Format;
        }
    }
    if (!anyDigit) return ParseStatus::Format;
    if (digits.empty()) {
        out = A::Make(0, std::min(fraction, kMaxScale), negative);
        return ParseStatus::Ok;
    }
    // Take digits while the coefficient fits in 96 bits and the scale stays at most 28; all integer
    // digits must fit. The rest rounds half-to-even.
    const int count = static_cast<int>(digits.size());
    const int integerDigits = count - fraction;
    u128 coef = 0;
    int taken = 0;
    for (; taken < count; ++taken) {
        if (taken + 1 - integerDigits > kMaxScale) break;
        const unsigned dgt = static_cast<unsigned>(digits[static_cast<size_t>(taken)] - '0');
        if (coef > (kMax96 - dgt) / 10) break;
        coef = coef * 10 + dgt;
    }
    if (taken < integerDigits) return ParseStatus::Overflow;
    int scale = taken - integerDigits;
    if (scale > kMaxScale) {  // nothing reaches the 29th decimal: the value rounds to zero
        out = A::Make(0, kMaxScale, negative);
        return ParseStatus::Ok;
    }
    if (taken < count) {
        const size_t next = static_cast<size_t>(taken);
        bool up = digits[next] > '5';
        if (digits[next] == '5')
            up = (coef & 1) || digits.find_first_not_of('0', next + 1) != std::string::npos;
        if (up && ++coef > kMax96) {
            if (scale == 0) return ParseStatus::Overflow;
            --scale;
            coef = kMax96 / 10 + 1;  // 2^96 / 10, rounded
        }
    }
    out = A::Make(coef, scale, negative);
    return ParseStatus::Ok;
}

}  // namespace

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    Decimal d;
    if (ParseNumber(text, d) != ParseStatus::Ok) return std::nullopt;
    return d;
}

Decimal Decimal::Parse(std::string_view text) {
    Decimal d;
    switch (ParseNumber(text, d)) {
        case ParseStatus::Ok: return d;
        case ParseStatus::Overflow: ThrowOverflow();
        case ParseStatus::Format: break;
    }
    throw std::invalid_argument("Input string was not in a correct format.");
}

}  // namespace fox::rt

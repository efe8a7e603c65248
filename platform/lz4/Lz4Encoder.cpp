#include "platform/lz4/Lz4Encoder.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/lz4/Lz4Error.h"

namespace fox::platform {
namespace {

// The peers' encoder is the early greedy LZ4 compressor with a 4 KiB hash table. Every constant
// here decides output bytes; none is a tuning knob.
constexpr size_t kMinMatch = 4;
constexpr size_t kLastLiterals = 5;     // the block always ends with this many literals
constexpr size_t kMatchFindLimit = 12;  // no match starts within the last 12 bytes
constexpr size_t kMinInput = kMatchFindLimit + 1;
constexpr size_t kShortInputLimit = 65536 + 11;
constexpr ptrdiff_t kMaxDistance = 65535;
constexpr unsigned kSkipStrength = 6;
constexpr unsigned kRunMask = 15;
constexpr unsigned kMatchMask = 15;

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

inline uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline uint16_t Load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline uint32_t Load32Le(const uint8_t* p) {
    uint32_t v = Load32(p);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

// Number of equal leading bytes (in memory order) given the xor of two 8-byte loads, non-zero.
inline unsigned CommonBytes(uint64_t diff) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<unsigned>(std::countr_zero(diff)) >> 3;
    } else {
        return static_cast<unsigned>(std::countl_zero(diff)) >> 3;
    }
}

// Length extension bytes after a token nibble of 15: runs of 255, then the rest.
inline uint8_t* WriteLengthTail(uint8_t* op, size_t len) {
    while (len >= 255) {
        *op++ = 255;
        len -= 255;
    }
    *op++ = static_cast<uint8_t>(len);
    return op;
}

// Copies a literal run. Short runs go in one or two fixed-size moves, which may write up to 16
// bytes past the run: `oend` (the end of the worst-case buffer) bounds that, and the source
// never reads past the input because a run before a match ends at least 12 bytes before it.
inline uint8_t* CopyLiterals(uint8_t* op, const uint8_t* oend, const uint8_t* src, size_t len) {
    if (len <= 8 && oend - op >= 8) {
        std::memcpy(op, src, 8);
    } else if (len <= 16 && oend - op >= 16) {
        std::memcpy(op, src, 16);
    } else {
        std::memcpy(op, src, len);
    }
    return op + len;
}

// One variant of the encoder. Short inputs keep 2^11 16-bit positions; long inputs keep 2^10
// 32-bit positions and refuse candidates more than 65535 bytes back.
template <typename Entry, unsigned HashLog, bool Long>
size_t CompressBlock(const uint8_t* const base, const size_t n, uint8_t* const dst, uint8_t* const oend) {
    const uint8_t* anchor = base;
    uint8_t* op = dst;

    if (n >= kMinInput) {
        Entry table[size_t{1} << HashLog] = {};
        const auto hash = [](const uint8_t* p) -> uint32_t {
            return (Load32Le(p) * 2654435761u) >> (32 - HashLog);
        };
        const auto pos = [base](const uint8_t* p) { return static_cast<Entry>(p - base); };

        const uint8_t* const mflimit = base + n - kMatchFindLimit;
        const uint8_t* const matchlimit = base + n - kLastLiterals;
        const uint8_t* ip = base;

        if constexpr (Long) table[hash(ip)] = 0;
        ++ip;
        uint32_t forwardHash = hash(ip);

        for (;;) {
            // Search with a step that grows by one every 64 misses.
            const uint8_t* ref;
            {
                unsigned attempts = (1u << kSkipStrength) + 3;
                const uint8_t* forward = ip;
                for (;;) {
                    const uint32_t h = forwardHash;
                    const ptrdiff_t step = attempts++ >> kSkipStrength;
                    ip = forward;
                    if (step > mflimit - ip) goto last_literals;
                    forward = ip + step;
                    forwardHash = hash(forward);
                    ref = base + table[h];
                    table[h] = pos(ip);
                    if constexpr (Long) {
                        if (ip - ref > kMaxDistance) continue;
                    }
                    if (Load32(ref) == Load32(ip)) break;
                }
            }

            while (ip > anchor && ref > base && ip[-1] == ref[-1]) {
                --ip;
                --ref;
            }

            const size_t literals = static_cast<size_t>(ip - anchor);
            uint8_t* token = op++;
            if (literals >= kRunMask) {
                *token = kRunMask << 4;
                op = WriteLengthTail(op, literals - kRunMask);
            } else {
                *token = static_cast<uint8_t>(literals << 4);
            }
            op = CopyLiterals(op, oend, anchor, literals);

            // Matches chain here for as long as each match end starts another one at once.
            for (;;) {
                const auto offset = static_cast<uint16_t>(ip - ref);
                op[0] = static_cast<uint8_t>(offset);
                op[1] = static_cast<uint8_t>(offset >> 8);
                op += 2;

                ip += kMinMatch;
                ref += kMinMatch;
                const uint8_t* const matchStart = ip;
                for (;;) {
                    if (ip < matchlimit - 7) {
                        const uint64_t diff = Load64(ref) ^ Load64(ip);
                        if (diff == 0) {
                            ip += 8;
                            ref += 8;
                            continue;
                        }
                        ip += CommonBytes(diff);
                        break;
                    }
                    if (ip < matchlimit - 3 && Load32(ref) == Load32(ip)) {
                        ip += 4;
                        ref += 4;
                    }
                    if (ip < matchlimit - 1 && Load16(ref) == Load16(ip)) {
                        ip += 2;
                        ref += 2;
                    }
                    if (ip < matchlimit && *ref == *ip) ++ip;
                    break;
                }

                const size_t matchLength = static_cast<size_t>(ip - matchStart);
                if (matchLength >= kMatchMask) {
                    *token += kMatchMask;
                    op = WriteLengthTail(op, matchLength - kMatchMask);
                } else {
                    *token += static_cast<uint8_t>(matchLength);
                }

                if (ip > mflimit) {
                    anchor = ip;
                    goto last_literals;
                }

                table[hash(ip - 2)] = pos(ip - 2);
                const uint32_t h = hash(ip);
                ref = base + table[h];
                table[h] = pos(ip);
                if constexpr (Long) {
                    if (ip - ref > kMaxDistance) break;
                }
                if (Load32(ref) != Load32(ip)) break;
                token = op++;
                *token = 0;
            }

            anchor = ip++;
            forwardHash = hash(ip);
        }
    }

last_literals:
    const size_t rest = n - static_cast<size_t>(anchor - base);
    if (rest >= kRunMask) {
        *op++ = kRunMask << 4;
        op = WriteLengthTail(op, rest - kRunMask);
    } else {
        *op++ = static_cast<uint8_t>(rest << 4);
    }
    if (rest != 0) {
        std::memcpy(op, anchor, rest);
        op += rest;
    }
    return static_cast<size_t>(op - dst);
}

}  // namespace

size_t Lz4CompressBlock(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
    if (in.size() > kLz4MaxInputSize) {
        throw Lz4Error(Lz4Error::Reason::InputTooLarge, "LZ4 input of " + std::to_string(in.size()) +
                                                            " bytes is over the block limit of " +
                                                            std::to_string(kLz4MaxInputSize));
    }
    const size_t start = out.size();
    const size_t bound = Lz4CompressBound(in.size());
    // resize() rather than reserve(): the encoder writes through a raw pointer, and its short
    // literal copies may touch bytes past the block within the bound.
    out.resize(start + bound);
    uint8_t* const dst = out.data() + start;
    uint8_t* const oend = dst + bound;
    const size_t written = in.size() < kShortInputLimit
                               ? CompressBlock<uint16_t, 11, false>(in.data(), in.size(), dst, oend)
                               : CompressBlock<uint32_t, 10, true>(in.data(), in.size(), dst, oend);
    out.resize(start + written);
    return written;
}

std::vector<uint8_t> Lz4CompressBlock(std::span<const uint8_t> in) {
    std::vector<uint8_t> out;
    Lz4CompressBlock(in, out);
    return out;
}

}  // namespace fox::platform

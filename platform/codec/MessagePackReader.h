#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/codec/MessagePackCode.h"

// The reader's fast paths are a few instructions each and run once per value: GCC's size limits left
// some as calls inside the larger formatters.
#define FOX_READER_INLINE [[gnu::always_inline]] inline

namespace fox::platform {

struct ExtensionHeader {
    std::int8_t type = 0;
    std::uint32_t length = 0;
};

// The memory one decode may materialise from untrusted bytes. A byte on the wire can become a record,
// a container slot or a string header tens of bytes wide, so without a bound a small (or highly
// compressible) message decodes into gigabytes. The budget grows with the message: so many bytes per
// input byte (the plain bytes of a compressed message) plus a fixed allowance, never more than a hard
// cap per message. Real messages need up to some 25 bytes per input byte (an inventory of small item
// records), definitions about one.
struct DecodeBudget {
    size_t BytesPerInputByte = 64;
    size_t Allowance = size_t{1} << 20;
    size_t MaxBytes = size_t{128} << 20;

    // The budget of a message of `input_bytes`, saturating at the cap.
    size_t For(size_t input_bytes) const {
        size_t scaled;
        if (Allowance >= MaxBytes || __builtin_mul_overflow(input_bytes, BytesPerInputByte, &scaled) ||
            scaled >= MaxBytes - Allowance)
            return MaxBytes;
        return Allowance + scaled;
    }
};

// Reads MessagePack values from a byte span. The input is untrusted: every read checks the bytes left,
// every announced length or element count is checked against what the remaining bytes could hold before
// anyone allocates for it, nesting (skipping included) is bounded, what the formatters materialise is
// charged to a memory budget (DecodeBudget, for the bytes read unless the caller gives one), and any
// mismatch or excess throws MessagePackSerializationException.
class MessagePackReader {
public:
    static constexpr int kDefaultMaxDepth = 128;

    explicit MessagePackReader(std::span<const std::uint8_t> bytes, int max_depth = kDefaultMaxDepth)
        : MessagePackReader(bytes, max_depth, DecodeBudget{}.For(bytes.size())) {}
    MessagePackReader(std::span<const std::uint8_t> bytes, int max_depth, size_t budget_bytes)
        : begin_(bytes.data()),
          pos_(bytes.data()),
          end_(bytes.data() + bytes.size()),
          max_depth_(max_depth),
          budget_(budget_bytes),
          budget_left_(budget_bytes) {}

    size_t Consumed() const { return static_cast<size_t>(pos_ - begin_); }
    size_t Remaining() const { return static_cast<size_t>(end_ - pos_); }
    bool End() const { return pos_ == end_; }

    FOX_READER_INLINE std::uint8_t PeekCode() const {
        if (pos_ == end_) ThrowEnd(1);
        return *pos_;
    }
    FOX_READER_INLINE bool IsNil() const { return pos_ != end_ && *pos_ == MessagePackCode::Nil; }
    FOX_READER_INLINE bool TryReadNil() {
        if (pos_ == end_) ThrowEnd(1);
        if (*pos_ != MessagePackCode::Nil) return false;
        ++pos_;
        return true;
    }
    void ReadNil() {
        if (!TryReadNil()) ThrowUnexpected("nil");
    }
    bool ReadBoolean() {
        std::uint8_t c = PeekCode();
        if (c == MessagePackCode::True || c == MessagePackCode::False) {
            ++pos_;
            return c == MessagePackCode::True;
        }
        ThrowUnexpected("boolean");
    }

    // Any integer form whose value fits I; anything else fails.
    template <class I>
    I ReadInteger() {
        static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
        std::uint8_t c = PeekCode();
        if (c <= MessagePackCode::MaxFixInt) {
            ++pos_;
            return static_cast<I>(c);
        }
        // The unsigned forms of counters, prices and times, when they fit.
        if (c >= MessagePackCode::UInt8 && c <= MessagePackCode::UInt32 && Remaining() >= 5) {
            std::uint32_t v;
            size_t size;
            if (c == MessagePackCode::UInt8) {
                v = pos_[1];
                size = 2;
            } else if (c == MessagePackCode::UInt16) {
                v = Load16(pos_ + 1);
                size = 3;
            } else {
                v = Load32(pos_ + 1);
                size = 5;
            }
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                pos_ += size;
                return static_cast<I>(v);
            }
        }
        if constexpr (std::is_signed_v<I>) {
            if (c >= MessagePackCode::MinNegativeFixInt) {
                ++pos_;
                return static_cast<I>(static_cast<std::int8_t>(c));
            }
            return static_cast<I>(
                ReadSignedSlow(std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
        } else {
            return static_cast<I>(ReadUnsignedSlow(std::numeric_limits<I>::max()));
        }
    }
    std::int32_t ReadInt32() { return ReadInteger<std::int32_t>(); }
    std::int64_t ReadInt64() { return ReadInteger<std::int64_t>(); }
    std::uint32_t ReadUInt32() { return ReadInteger<std::uint32_t>(); }
    std::uint64_t ReadUInt64() { return ReadInteger<std::uint64_t>(); }
    std::uint8_t ReadByte() { return ReadInteger<std::uint8_t>(); }

    // Float32, or a float64 or integer converted, as the peers' serializer reads them.
    float ReadSingle() {
        if (Remaining() >= 5 && *pos_ == MessagePackCode::Float32) {
            float f;
            std::uint32_t bits = Load32(pos_ + 1);
            std::memcpy(&f, &bits, 4);
            pos_ += 5;
            return f;
        }
        return static_cast<float>(ReadDoubleSlow(/*as_single=*/true));
    }
    double ReadDouble() {
        if (Remaining() >= 9 && *pos_ == MessagePackCode::Float64) {
            double d;
            std::uint64_t bits = Load64(pos_ + 1);
            std::memcpy(&d, &bits, 8);
            pos_ += 9;
            return d;
        }
        return ReadDoubleSlow(/*as_single=*/false);
    }

    // The bytes of a str value (nil is not a string here: callers that accept null check for it first).
    std::string_view ReadStringView() {
        std::uint8_t c = PeekCode();
        size_t length;
        if (c >= MessagePackCode::MinFixStr && c <= MessagePackCode::MaxFixStr) {
            length = c & 0x1fu;
            ++pos_;
        } else {
            length = ReadStringLengthSlow();
        }
        const char* data = reinterpret_cast<const char*>(Take(length));
        return {data, length};
    }
    std::span<const std::uint8_t> ReadBinary() {
        size_t length = ReadBinaryLength();
        return {Take(length), length};
    }

    // Element counts are checked against the bytes left (every element takes at least one byte), so
    // a caller may reserve `count` elements.
    std::uint32_t ReadArrayHeader() {
        std::uint8_t c = PeekCode();
        if (c >= MessagePackCode::MinFixArray && c <= MessagePackCode::MaxFixArray) {
            ++pos_;
            std::uint32_t n = c & 0x0fu;
            if (n > Remaining()) ThrowCountTooLarge(n);
            return n;
        }
        return ReadLongHeader(MessagePackCode::Array16, MessagePackCode::Array32, "array", 1);
    }
    std::uint32_t ReadMapHeader() {
        std::uint8_t c = PeekCode();
        if (c >= MessagePackCode::MinFixMap && c <= MessagePackCode::MaxFixMap) {
            ++pos_;
            std::uint32_t n = c & 0x0fu;
            if (2u * n > Remaining()) ThrowCountTooLarge(n);
            return n;
        }
        return ReadLongHeader(MessagePackCode::Map16, MessagePackCode::Map32, "map", 2);
    }
    // The count of an array header without the check against the bytes left, for callers that do not
    // allocate by it (a union's pair).
    std::uint32_t ReadArrayHeaderUnchecked();
    // The header of an extension; its `length` data bytes are known to be present.
    ExtensionHeader ReadExtensionHeader();
    std::span<const std::uint8_t> ReadRaw(size_t size) { return {Take(size), size}; }

    // Skips one complete value of any kind, nested ones included.
    void Skip();

    FOX_READER_INLINE void EnterNested() {
        if (++depth_ > max_depth_) ThrowTooDeep();
    }
    FOX_READER_INLINE void LeaveNested() { --depth_; }

    // Counts `bytes` of memory about to be materialised against the budget; past it the read fails
    // before anything is allocated for them.
    FOX_READER_INLINE void Charge(size_t bytes) {
        if (bytes > budget_left_) ThrowOverBudget(bytes);
        budget_left_ -= bytes;
    }
    size_t BudgetSpent() const { return budget_ - budget_left_; }

    [[noreturn]] void ThrowUnexpected(const char* expected) const;
    [[noreturn]] void ThrowInvalid(const std::string& message) const;

    static std::uint16_t Load16(const std::uint8_t* p) {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return __builtin_bswap16(v);
    }
    static std::uint32_t Load32(const std::uint8_t* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return __builtin_bswap32(v);
    }
    static std::uint64_t Load64(const std::uint8_t* p) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return __builtin_bswap64(v);
    }

private:
    FOX_READER_INLINE const std::uint8_t* Take(size_t size) {
        if (Remaining() < size) ThrowEnd(size);
        const std::uint8_t* p = pos_;
        pos_ += size;
        return p;
    }
    std::int64_t ReadSignedSlow(std::int64_t min, std::int64_t max);
    std::uint64_t ReadUnsignedSlow(std::uint64_t max);
    double ReadDoubleSlow(bool as_single);
    size_t ReadStringLengthSlow();
    size_t ReadBinaryLength();
    std::uint32_t ReadLongHeader(std::uint8_t code16, std::uint8_t code32, const char* what,
                                 size_t min_bytes_each);
    [[noreturn]] void ThrowEnd(size_t needed) const;
    [[noreturn]] void ThrowCountTooLarge(std::uint64_t count) const;
    [[noreturn]] void ThrowTooDeep() const;
    [[noreturn]] void ThrowOverBudget(size_t bytes) const;

    const std::uint8_t* begin_;
    const std::uint8_t* pos_;
    const std::uint8_t* end_;
    int depth_ = 0;
    int max_depth_;
    size_t budget_;
    size_t budget_left_;
};

}  // namespace fox::platform

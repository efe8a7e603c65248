#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/codec/MessagePackCode.h"

namespace fox::platform {

// Appends MessagePack values to one growable buffer in a single pass. Integers and headers always take
// their shortest form (signed values of zero and above use the unsigned forms, as the peers' serializer
// does). The buffer only grows when the next value does not fit, and is kept across Clear() so a
// reused writer allocates nothing in steady state.
class MessagePackWriter {
public:
    static constexpr int kDefaultMaxDepth = 128;

    MessagePackWriter() = default;
    explicit MessagePackWriter(size_t initial_capacity) { Reserve(initial_capacity); }
    ~MessagePackWriter();
    MessagePackWriter(const MessagePackWriter&) = delete;
    MessagePackWriter& operator=(const MessagePackWriter&) = delete;
    MessagePackWriter(MessagePackWriter&& other) noexcept;
    MessagePackWriter& operator=(MessagePackWriter&& other) noexcept;

    size_t Size() const { return static_cast<size_t>(pos_ - begin_); }
    std::span<const std::uint8_t> Written() const { return {begin_, Size()}; }
    // Forgets what was written; keeps the storage.
    void Clear() {
        pos_ = begin_;
        depth_ = 0;
    }
    void Reserve(size_t capacity);
    void SetMaxDepth(int max_depth) { max_depth_ = max_depth; }

    void WriteNil() {
        Ensure(1);
        *pos_++ = MessagePackCode::Nil;
    }
    void WriteNils(size_t count) {
        Ensure(count);
        std::memset(pos_, MessagePackCode::Nil, count);
        pos_ += count;
    }
    void WriteBoolean(bool value) {
        Ensure(1);
        *pos_++ = value ? MessagePackCode::True : MessagePackCode::False;
    }

    void WriteUInt8(std::uint8_t value) {
        Ensure(2);
        if (value <= MessagePackCode::MaxFixInt) {
            *pos_++ = value;
        } else {
            pos_[0] = MessagePackCode::UInt8;
            pos_[1] = value;
            pos_ += 2;
        }
    }
    void WriteUInt32(std::uint32_t value) {
        if (value <= MessagePackCode::MaxFixInt) {
            Ensure(1);
            *pos_++ = static_cast<std::uint8_t>(value);
        } else {
            WriteUInt32Slow(value);
        }
    }
    void WriteUInt64(std::uint64_t value) {
        if (value <= MessagePackCode::MaxFixInt) {
            Ensure(1);
            *pos_++ = static_cast<std::uint8_t>(value);
        } else {
            WriteInt64Slow(static_cast<std::int64_t>(value), /*is_unsigned=*/true);
        }
    }
    void WriteInt32(std::int32_t value) {
        if (value >= -32 && value <= MessagePackCode::MaxFixInt) {
            Ensure(1);
            *pos_++ = static_cast<std::uint8_t>(value);
        } else {
            WriteInt32Slow(value);
        }
    }
    void WriteInt64(std::int64_t value) {
        if (value >= -32 && value <= MessagePackCode::MaxFixInt) {
            Ensure(1);
            *pos_++ = static_cast<std::uint8_t>(value);
        } else {
            WriteInt64Slow(value);
        }
    }
    // The 5-byte int32 form whatever the value (the compressed form's length field).
    void WriteInt32Fixed(std::int32_t value) {
        Ensure(5);
        pos_[0] = MessagePackCode::Int32;
        Store32(pos_ + 1, static_cast<std::uint32_t>(value));
        pos_ += 5;
    }

    void WriteSingle(float value) {
        Ensure(5);
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        pos_[0] = MessagePackCode::Float32;
        Store32(pos_ + 1, bits);
        pos_ += 5;
    }
    // A run of float32 values with one capacity check: the position stays in a register instead of
    // being reloaded after every byte written.
    void WriteSingles(const float* values, size_t count) {
        Ensure(5 * count);
        std::uint8_t* p = pos_;
        for (size_t i = 0; i < count; ++i) {
            std::uint32_t bits;
            std::memcpy(&bits, &values[i], 4);
            p[0] = MessagePackCode::Float32;
            Store32(p + 1, bits);
            p += 5;
        }
        pos_ = p;
    }
    void WriteDouble(double value) {
        Ensure(9);
        std::uint64_t bits;
        std::memcpy(&bits, &value, 8);
        pos_[0] = MessagePackCode::Float64;
        Store64(pos_ + 1, bits);
        pos_ += 9;
    }

    void WriteStringHeader(std::uint32_t byte_count) {
        Ensure(5);
        if (byte_count <= 31) {
            *pos_++ = static_cast<std::uint8_t>(MessagePackCode::MinFixStr | byte_count);
        } else if (byte_count <= 0xffu) {
            pos_[0] = MessagePackCode::Str8;
            pos_[1] = static_cast<std::uint8_t>(byte_count);
            pos_ += 2;
        } else if (byte_count <= 0xffffu) {
            pos_[0] = MessagePackCode::Str16;
            Store16(pos_ + 1, static_cast<std::uint16_t>(byte_count));
            pos_ += 3;
        } else {
            pos_[0] = MessagePackCode::Str32;
            Store32(pos_ + 1, byte_count);
            pos_ += 5;
        }
    }
    // UTF-8 text (the caller's bytes are written as they are).
    void WriteString(std::string_view utf8) {
        size_t size = utf8.size();
        if (size <= 31) {
            Ensure(1 + size);
            *pos_++ = static_cast<std::uint8_t>(MessagePackCode::MinFixStr | size);
        } else {
            WriteStringHeader(CheckedLength(size));
            Ensure(size);
        }
        std::memcpy(pos_, utf8.data(), size);
        pos_ += size;
    }
    void WriteBinHeader(std::uint32_t byte_count) {
        Ensure(5);
        if (byte_count <= 0xffu) {
            pos_[0] = MessagePackCode::Bin8;
            pos_[1] = static_cast<std::uint8_t>(byte_count);
            pos_ += 2;
        } else if (byte_count <= 0xffffu) {
            pos_[0] = MessagePackCode::Bin16;
            Store16(pos_ + 1, static_cast<std::uint16_t>(byte_count));
            pos_ += 3;
        } else {
            pos_[0] = MessagePackCode::Bin32;
            Store32(pos_ + 1, byte_count);
            pos_ += 5;
        }
    }
    void WriteBinary(std::span<const std::uint8_t> bytes) {
        WriteBinHeader(CheckedLength(bytes.size()));
        WriteRaw(bytes.data(), bytes.size());
    }

    void WriteArrayHeader(std::uint32_t count) {
        if (count <= 15) {
            Ensure(1);
            *pos_++ = static_cast<std::uint8_t>(MessagePackCode::MinFixArray | count);
        } else {
            WriteLongHeader(count, MessagePackCode::Array16, MessagePackCode::Array32);
        }
    }
    void WriteMapHeader(std::uint32_t count) {
        if (count <= 15) {
            Ensure(1);
            *pos_++ = static_cast<std::uint8_t>(MessagePackCode::MinFixMap | count);
        } else {
            WriteLongHeader(count, MessagePackCode::Map16, MessagePackCode::Map32);
        }
    }
    void WriteExtensionHeader(std::int8_t type, std::uint32_t length);

    void WriteRaw(const void* data, size_t size) {
        if (size == 0) return;
        Ensure(size);
        std::memcpy(pos_, data, size);
        pos_ += size;
    }
    void WriteRaw(std::span<const std::uint8_t> bytes) { WriteRaw(bytes.data(), bytes.size()); }

    // Room for `size` bytes that the caller fills, then commits with Advance.
    std::uint8_t* GetSpan(size_t size) {
        Ensure(size);
        return pos_;
    }
    void Advance(size_t size) { pos_ += size; }

    // Bounds the nesting of written records and collections, so a cyclic object graph fails instead of
    // overflowing the stack.
    void EnterNested() {
        if (++depth_ > max_depth_) ThrowTooDeep();
    }
    void LeaveNested() { --depth_; }

    static void Store16(std::uint8_t* p, std::uint16_t v) {
        v = __builtin_bswap16(v);
        std::memcpy(p, &v, 2);
    }
    static void Store32(std::uint8_t* p, std::uint32_t v) {
        v = __builtin_bswap32(v);
        std::memcpy(p, &v, 4);
    }
    static void Store64(std::uint8_t* p, std::uint64_t v) {
        v = __builtin_bswap64(v);
        std::memcpy(p, &v, 8);
    }

private:
    void Ensure(size_t size) {
        if (static_cast<size_t>(end_ - pos_) < size) Grow(size);
    }
    void Grow(size_t size);
    void WriteLongHeader(std::uint32_t count, std::uint8_t code16, std::uint8_t code32);
    void WriteUInt32Slow(std::uint32_t value);
    void WriteInt32Slow(std::int32_t value);
    void WriteInt64Slow(std::int64_t value, bool is_unsigned = false);
    static std::uint32_t CheckedLength(size_t size) {
        if (size > 0xffffffffu) ThrowTooLong(size);
        return static_cast<std::uint32_t>(size);
    }
    [[noreturn]] static void ThrowTooLong(size_t size);
    [[noreturn]] void ThrowTooDeep() const;

    std::uint8_t* begin_ = nullptr;
    std::uint8_t* pos_ = nullptr;
    std::uint8_t* end_ = nullptr;
    int depth_ = 0;
    int max_depth_ = kDefaultMaxDepth;
};

}  // namespace fox::platform

/*
 * Encodes MessagePack headers and integers into a malloc'd buffer that grows on demand, picking
 * the shortest form that holds each value within the range a method handles. Three pointers
 * describe the buffer: its start, the write position and the end of its capacity. Each encoder
 * calls Ensure for its longest form first, then stores through the write position and advances it
 * by the bytes used. The integer methods hand values down, from 64-bit to 32-bit and from signed
 * to unsigned, so each range is encoded in one place.
 */
#include "platform/codec/MessagePackWriter.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "platform/codec/MessagePackSerializationException.h"

namespace fox::platform {

MessagePackWriter::~MessagePackWriter() {
    std::free(begin_);
}

// The source is left with null pointers and zero depth: its destructor frees nothing, and it
// counts as an empty writer with no capacity. It keeps its depth limit.
MessagePackWriter::MessagePackWriter(MessagePackWriter&& other) noexcept
    : begin_(std::exchange(other.begin_, nullptr)),
      pos_(std::exchange(other.pos_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      depth_(std::exchange(other.depth_, 0)),
      max_depth_(other.max_depth_) {}

MessagePackWriter& MessagePackWriter::operator=(MessagePackWriter&& other) noexcept {
    // Without this check, self-assignment would free the buffer and then go on using it.
    if (this != &other) {
        std::free(begin_);
        begin_ = std::exchange(other.begin_, nullptr);
        pos_ = std::exchange(other.pos_, nullptr);
        end_ = std::exchange(other.end_, nullptr);
        depth_ = std::exchange(other.depth_, 0);
        max_depth_ = other.max_depth_;
    }
    return *this;
}

// Makes the capacity at least the requested one and never shrinks it. Growth moves the bytes, so
// pointers into the old buffer become invalid.
void MessagePackWriter::Reserve(size_t capacity) {
    size_t size = Size();
    if (capacity <= static_cast<size_t>(end_ - begin_)) return;
    auto* grown = static_cast<std::uint8_t*>(std::malloc(capacity));
    // Thrown before any member changes, so the writer keeps its old buffer and content.
    if (grown == nullptr) throw std::bad_alloc();
    if (size != 0) std::memcpy(grown, begin_, size);
    std::free(begin_);
    begin_ = grown;
    pos_ = grown + size;
    end_ = grown + capacity;
}

// Doubles the capacity until `size` more bytes fit, which keeps the copying cost per written byte
// constant on average. With 250 of 256 bytes used, 20 more need 270 and give 512.
void MessagePackWriter::Grow(size_t size) {
    size_t capacity = static_cast<size_t>(end_ - begin_);
    size_t needed = Size() + size;
    size_t next = capacity < 256 ? 256 : capacity * 2;
    while (next < needed) next *= 2;
    Reserve(next);
}

// Writes the 16-bit or 32-bit header only, with no one-byte form: 300 becomes code16, 01 2c, and
// 70000 becomes code32, 00 01 11 70.
void MessagePackWriter::WriteLongHeader(std::uint32_t count, std::uint8_t code16, std::uint8_t code32) {
    Ensure(5);
    if (count <= 0xffffu) {
        pos_[0] = code16;
        Store16(pos_ + 1, static_cast<std::uint16_t>(count));
        pos_ += 3;
    } else {
        pos_[0] = code32;
        Store32(pos_ + 1, count);
        pos_ += 5;
    }
}

// Writes the header alone; the data bytes are left to the caller. Lengths 1, 2, 4, 8 and 16 have
// codes that imply the length, so only the type follows. Other lengths, 0 included, are spelled
// out before the type: length 3 gives Ext8, 03, type.
void MessagePackWriter::WriteExtensionHeader(std::int8_t type, std::uint32_t length) {
    Ensure(6);
    std::uint8_t t = static_cast<std::uint8_t>(type);
    switch (length) {
        case 1:
            pos_[0] = MessagePackCode::FixExt1;
            pos_[1] = t;
            pos_ += 2;
            return;
        case 2:
            pos_[0] = MessagePackCode::FixExt2;
            pos_[1] = t;
            pos_ += 2;
            return;
        case 4:
            pos_[0] = MessagePackCode::FixExt4;
            pos_[1] = t;
            pos_ += 2;
            return;
        case 8:
            pos_[0] = MessagePackCode::FixExt8;
            pos_[1] = t;
            pos_ += 2;
            return;
        case 16:
            pos_[0] = MessagePackCode::FixExt16;
            pos_[1] = t;
            pos_ += 2;
            return;
        default: break;
    }
    if (length <= 0xffu) {
        pos_[0] = MessagePackCode::Ext8;
        pos_[1] = static_cast<std::uint8_t>(length);
        pos_[2] = t;
        pos_ += 3;
    } else if (length <= 0xffffu) {
        pos_[0] = MessagePackCode::Ext16;
        Store16(pos_ + 1, static_cast<std::uint16_t>(length));
        pos_[3] = t;
        pos_ += 4;
    } else {
        pos_[0] = MessagePackCode::Ext32;
        Store32(pos_ + 1, length);
        pos_[5] = t;
        pos_ += 6;
    }
}

void MessagePackWriter::ThrowTooLong(size_t size) {
    throw MessagePackSerializationException("Value too large for MessagePack: " + std::to_string(size) +
                                            " bytes");
}

void MessagePackWriter::WriteUInt32Slow(std::uint32_t value) {
    Ensure(5);
    // Up to 127 the value is its own code; 200 takes two bytes, cc c8.
    if (value <= MessagePackCode::MaxFixInt) {
        *pos_++ = static_cast<std::uint8_t>(value);
    } else if (value <= 0xffu) {
        pos_[0] = MessagePackCode::UInt8;
        pos_[1] = static_cast<std::uint8_t>(value);
        pos_ += 2;
    } else if (value <= 0xffffu) {
        pos_[0] = MessagePackCode::UInt16;
        Store16(pos_ + 1, static_cast<std::uint16_t>(value));
        pos_ += 3;
    } else {
        pos_[0] = MessagePackCode::UInt32;
        Store32(pos_ + 1, value);
        pos_ += 5;
    }
}

void MessagePackWriter::WriteInt32Slow(std::int32_t value) {
    // Past this line the value is negative, so the branches below test lower bounds only.
    if (value >= 0) return WriteUInt32Slow(static_cast<std::uint32_t>(value));
    Ensure(5);
    // The low byte of -32 to -1 is e0 to ff, which is exactly the negative fixint range: -5 is
    // written as fb.
    if (value >= -32) {
        *pos_++ = static_cast<std::uint8_t>(value);
    } else if (value >= -128) {
        pos_[0] = MessagePackCode::Int8;
        // The cast keeps the two's complement low byte, so -100 becomes 9c after the code.
        pos_[1] = static_cast<std::uint8_t>(value);
        pos_ += 2;
    } else if (value >= -32768) {
        pos_[0] = MessagePackCode::Int16;
        Store16(pos_ + 1, static_cast<std::uint16_t>(value));
        pos_ += 3;
    } else {
        pos_[0] = MessagePackCode::Int32;
        Store32(pos_ + 1, static_cast<std::uint32_t>(value));
        pos_ += 5;
    }
}

// Zero and above take the unsigned forms, as the peers' serializer writes them.
void MessagePackWriter::WriteInt64Slow(std::int64_t value, bool is_unsigned) {
    // An unsigned value arrives as its bit pattern in a signed parameter: the largest 64-bit value
    // comes in as -1, and `is_unsigned` sends it to the UInt64 form, not to a negative fixint.
    std::uint64_t u = static_cast<std::uint64_t>(value);
    if (is_unsigned || value >= 0) {
        if (u <= 0xffffffffu) return WriteUInt32Slow(static_cast<std::uint32_t>(u));
        Ensure(9);
        pos_[0] = MessagePackCode::UInt64;
        Store64(pos_ + 1, u);
        pos_ += 9;
        return;
    }
    // Only negative values get here, and those that fit 32 bits take the shorter forms.
    if (value >= INT32_MIN) return WriteInt32Slow(static_cast<std::int32_t>(value));
    Ensure(9);
    pos_[0] = MessagePackCode::Int64;
    Store64(pos_ + 1, u);
    pos_ += 9;
}

// Reports the limit in force, which a pooled writer receives from the options of the current call.
void MessagePackWriter::ThrowTooDeep() const {
    throw MessagePackSerializationException("The object graph is nested deeper than " +
                                            std::to_string(max_depth_) + " levels (a cycle?)");
}

}  // namespace fox::platform

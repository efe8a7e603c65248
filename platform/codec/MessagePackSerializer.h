#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/codec/Formatters.h"
#include "platform/codec/MessagePackSerializerOptions.h"

namespace fox::platform {

namespace codec {

template <class T>
struct HeldTypeOf {
    using type = T;
};
template <class T>
requires(ClassRecord<T> || DeclaredUnion<T>) struct HeldTypeOf<T> {
    using type = std::shared_ptr<T>;
};

// A writer from this thread's pool (reused across calls; a nested call gets its own).
class WriterLease {
public:
    explicit WriterLease(const MessagePackSerializerOptions& options);
    ~WriterLease();
    WriterLease(const WriterLease&) = delete;
    WriterLease& operator=(const WriterLease&) = delete;
    MessagePackWriter& Writer() { return *writer_; }

private:
    MessagePackWriter* writer_;
};

// Appends the plain bytes to `out` in the form the options ask for; returns the bytes appended.
size_t AppendMessage(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out,
                     const MessagePackSerializerOptions& options);

// The plain encoding of a message: the input itself, or the LZ4 block of a compressed message
// decompressed into a buffer of this thread's pool.
class PlainMessage {
public:
    PlainMessage(std::span<const std::uint8_t> bytes, const MessagePackSerializerOptions& options);
    ~PlainMessage();
    PlainMessage(const PlainMessage&) = delete;
    PlainMessage& operator=(const PlainMessage&) = delete;
    std::span<const std::uint8_t> Bytes() const { return plain_; }
    // Input bytes of the compressed form, or 0 when the input was plain.
    size_t CompressedSize() const { return compressed_size_; }
    // What the decode of the plain bytes may still materialise: the options' budget for them, less the
    // decompression buffer.
    size_t BudgetLeft() const { return budget_left_; }

private:
    std::span<const std::uint8_t> plain_;
    size_t compressed_size_ = 0;
    size_t budget_left_ = 0;
    std::vector<std::uint8_t>* buffer_ = nullptr;
};

}  // namespace codec

// What Deserialize<T> returns: class records and unions are held by std::shared_ptr, everything else
// by value.
template <class T>
using Held = typename codec::HeldTypeOf<T>::type;

// Serializes values through their formatters (Formatter.h); the declared type is the argument's own
// type, so a std::shared_ptr to a union writes the union and a std::shared_ptr to a case writes the
// plain record.
class MessagePackSerializer {
public:
    template <class T>
    static std::vector<std::uint8_t> Serialize(const T& value,
                                               const MessagePackSerializerOptions& options = {}) {
        std::vector<std::uint8_t> out;
        Serialize(out, value, options);
        return out;
    }
    // Appends to `out`; returns the number of bytes written.
    template <class T>
    static size_t Serialize(std::vector<std::uint8_t>& out, const T& value,
                            const MessagePackSerializerOptions& options = {}) {
        codec::WriterLease lease(options);
        Formatter<T>::Write(lease.Writer(), value);
        return codec::AppendMessage(lease.Writer().Written(), out, options);
    }

    // Reads one value from the start of `bytes`; `read_size` is the number of bytes it took.
    template <class T>
    static Held<T> Deserialize(std::span<const std::uint8_t> bytes, size_t& read_size,
                               const MessagePackSerializerOptions& options = {}) {
        codec::PlainMessage message(bytes, options);
        MessagePackReader reader(message.Bytes(), options.MaxDepth, message.BudgetLeft());
        Held<T> value{};
        Formatter<Held<T>>::Read(reader, value);
        read_size = message.CompressedSize() != 0 ? message.CompressedSize() : reader.Consumed();
        return value;
    }
    template <class T>
    static Held<T> Deserialize(std::span<const std::uint8_t> bytes,
                               const MessagePackSerializerOptions& options = {}) {
        size_t read_size;
        return Deserialize<T>(bytes, read_size, options);
    }
};

// The serializer's LZ4 mode under its own name.
class LZ4MessagePackSerializer {
public:
    static MessagePackSerializerOptions Options() {
        return MessagePackSerializerOptions{}.WithCompression(MessagePackCompression::Lz4Block);
    }
    template <class T>
    static std::vector<std::uint8_t> Serialize(const T& value) {
        return MessagePackSerializer::Serialize(value, Options());
    }
    template <class T>
    static size_t Serialize(std::vector<std::uint8_t>& out, const T& value) {
        return MessagePackSerializer::Serialize(out, value, Options());
    }
    template <class T>
    static Held<T> Deserialize(std::span<const std::uint8_t> bytes) {
        return MessagePackSerializer::Deserialize<T>(bytes, Options());
    }
};

}  // namespace fox::platform

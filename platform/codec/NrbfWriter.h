#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace fox::platform {

// Appends records of the .NET binary object format (MS-NRBF) to one growable buffer: the few kinds a
// stream of plain classes with primitive members, primitive arrays and arrays of byte arrays needs.
// Numbers are little-endian; the caller numbers the objects and keeps the record grammar.
class NrbfWriter {
public:
    enum class RecordType : std::uint8_t {
        SerializedStreamHeader = 0,
        ClassWithMembersAndTypes = 5,
        BinaryArray = 7,
        MemberReference = 9,
        ObjectNull = 10,
        MessageEnd = 11,
        BinaryLibrary = 12,
        ArraySinglePrimitive = 15,
    };
    enum class BinaryType : std::uint8_t { Primitive = 0, PrimitiveArray = 7 };
    enum class PrimitiveType : std::uint8_t { Byte = 2, Int32 = 8, Single = 11 };

    // A member of a class record: its name, and the primitive type of its value or of its array's items.
    struct Member {
        std::string_view name;
        BinaryType type = BinaryType::Primitive;
        PrimitiveType primitive = PrimitiveType::Byte;
    };

    NrbfWriter() = default;
    explicit NrbfWriter(std::size_t capacity) { bytes_.reserve(capacity); }

    std::span<const std::uint8_t> Written() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }
    void Clear() { bytes_.clear(); }
    void Reserve(std::size_t capacity) { bytes_.reserve(capacity); }

    // The stream's first record: the root object's id, header id -1, format version 1.0.
    void WriteHeader(std::int32_t rootId);
    void WriteBinaryLibrary(std::int32_t libraryId, std::string_view name);
    // A class record with its member names and types; the members' values follow it, in order.
    void WriteClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                       std::span<const Member> members, std::int32_t libraryId);
    void WriteMemberReference(std::int32_t idRef);
    void WriteObjectNull() { WriteRecordType(RecordType::ObjectNull); }
    void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
    void WriteInt32(std::int32_t value);
    void WriteSingle(float value);
    void WriteSingleArray(std::int32_t objectId, std::span<const float> values);
    void WriteByteArray(std::int32_t objectId, std::span<const std::uint8_t> values);
    // A one-dimensional array of byte arrays; its `length` items (byte arrays or nulls) follow it.
    void WriteByteArrayArrayHeader(std::int32_t objectId, std::size_t length);
    void WriteMessageEnd() { WriteRecordType(RecordType::MessageEnd); }

private:
    void WriteRecordType(RecordType type) { bytes_.push_back(static_cast<std::uint8_t>(type)); }
    // UTF-8 bytes after their count in 7-bit groups, low group first.
    void WriteLengthPrefixedString(std::string_view text);
    void WriteArraySinglePrimitiveHeader(std::int32_t objectId, std::int32_t length, PrimitiveType type);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace fox::platform

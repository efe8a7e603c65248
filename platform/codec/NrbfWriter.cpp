#include "platform/codec/NrbfWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace fox::platform {
namespace {

std::int32_t NrbfLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("NRBF: more than 2^31 - 1 items in one record");
    return static_cast<std::int32_t>(size);
}

}  // namespace

void NrbfWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t le[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    bytes_.insert(bytes_.end(), le, le + 4);
}

void NrbfWriter::WriteSingle(float value) {
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void NrbfWriter::WriteHeader(std::int32_t rootId) {
    WriteRecordType(RecordType::SerializedStreamHeader);
    WriteInt32(rootId);
    WriteInt32(-1);
    WriteInt32(1);
    WriteInt32(0);
}

void NrbfWriter::WriteBinaryLibrary(std::int32_t libraryId, std::string_view name) {
    WriteRecordType(RecordType::BinaryLibrary);
    WriteInt32(libraryId);
    WriteLengthPrefixedString(name);
}

void NrbfWriter::WriteClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                               std::span<const Member> members, std::int32_t libraryId) {
    WriteRecordType(RecordType::ClassWithMembersAndTypes);
    WriteInt32(objectId);
    WriteLengthPrefixedString(className);
    WriteInt32(NrbfLength(members.size()));
    for (const Member& m : members) WriteLengthPrefixedString(m.name);
    for (const Member& m : members) bytes_.push_back(static_cast<std::uint8_t>(m.type));
    // Both kinds used here carry the primitive type as their additional information.
    for (const Member& m : members) bytes_.push_back(static_cast<std::uint8_t>(m.primitive));
    WriteInt32(libraryId);
}

void NrbfWriter::WriteMemberReference(std::int32_t idRef) {
    WriteRecordType(RecordType::MemberReference);
    WriteInt32(idRef);
}

void NrbfWriter::WriteArraySinglePrimitiveHeader(std::int32_t objectId, std::int32_t length,
                                                 PrimitiveType type) {
    WriteRecordType(RecordType::ArraySinglePrimitive);
    WriteInt32(objectId);
    WriteInt32(length);
    bytes_.push_back(static_cast<std::uint8_t>(type));
}

void NrbfWriter::WriteSingleArray(std::int32_t objectId, std::span<const float> values) {
    WriteArraySinglePrimitiveHeader(objectId, NrbfLength(values.size()), PrimitiveType::Single);
    for (float v : values) WriteSingle(v);
}

void NrbfWriter::WriteByteArray(std::int32_t objectId, std::span<const std::uint8_t> values) {
    WriteArraySinglePrimitiveHeader(objectId, NrbfLength(values.size()), PrimitiveType::Byte);
    bytes_.insert(bytes_.end(), values.begin(), values.end());
}

void NrbfWriter::WriteByteArrayArrayHeader(std::int32_t objectId, std::size_t length) {
    WriteRecordType(RecordType::BinaryArray);
    WriteInt32(objectId);
    bytes_.push_back(0);  // single: one dimension, lower bound 0
    WriteInt32(1);
    WriteInt32(NrbfLength(length));
    bytes_.push_back(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
    bytes_.push_back(static_cast<std::uint8_t>(PrimitiveType::Byte));
}

void NrbfWriter::WriteLengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(NrbfLength(text.size()));
    do {
        auto group = static_cast<std::uint8_t>(length & 0x7f);
        length >>= 7;
        if (length != 0) group |= 0x80;
        bytes_.push_back(group);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace fox::platform

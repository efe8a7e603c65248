#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/JsonDump.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Json.h"
#include "shared-logic/serialization/ISerializer.h"
#include "shared-logic/serialization/JsonRecordReader.h"
#include "shared-logic/serialization/SerializationException.h"

namespace fox::shared {

namespace serialization {

// Nesting bound of text-mode input, as the binary reader bounds its own.
inline constexpr int kMaxJsonDepth = platform::MessagePackReader::kDefaultMaxDepth;

// Parses UTF-8 JSON text; deeper nesting than kMaxJsonDepth and malformed text fail.
nlohmann::json ParseJson(std::span<const std::uint8_t> bytes);

template <class T>
std::vector<std::uint8_t> BinaryWrite(const void* value) {
    return platform::LZ4MessagePackSerializer::Serialize(*static_cast<const T*>(value));
}
template <class T>
void BinaryRead(std::span<const std::uint8_t> bytes, void* value) {
    *static_cast<platform::Held<T>*>(value) = platform::LZ4MessagePackSerializer::Deserialize<T>(bytes);
}
template <class T>
std::vector<std::uint8_t> TextWrite(const void* value) {
    const std::string text = platform::ToJsonString(*static_cast<const T*>(value), 2);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}
template <class T>
void TextRead(std::span<const std::uint8_t> bytes, void* value) {
    jsonread::Read(ParseJson(bytes), *static_cast<platform::Held<T>*>(value));
}

}  // namespace serialization

// The operations of T: written as T, read into Held<T> (a class record comes back shared).
template <class T>
const SerializerOps& SerializerOpsOf() {
    static const SerializerOps ops{&serialization::BinaryWrite<T>, &serialization::BinaryRead<T>,
                                   &serialization::TextWrite<T>, &serialization::TextRead<T>};
    return ops;
}

}  // namespace fox::shared

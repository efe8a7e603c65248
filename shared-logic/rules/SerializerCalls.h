#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "runtime/Nullable.h"
#include "shared-logic/serialization/ISerializer.h"
#include "shared-logic/serialization/SerializerOpsOf.h"

namespace fox::shared {

// Typed calls on a given serializer (the engine's own copy), as the Serializer facade makes them on
// the process-wide one.
template <class T>
std::vector<std::uint8_t> SerializeWith(ISerializer& serializer, const T& value) {
    return serializer.Serialize(SerializerOpsOf<T>(), &value);
}

template <class T>
platform::Held<T> DeserializeWith(ISerializer& serializer, std::span<const std::uint8_t> bytes) {
    platform::Held<T> value{};
    serializer.Deserialize(SerializerOpsOf<T>(), bytes, &value);
    return value;
}

// Null bytes are an argument error, as reading a null array was in the original.
inline std::span<const std::uint8_t> NonNullBytes(const rt::Nullable<rt::Bytes>& bytes,
                                                  const char* parameter) {
    if (bytes.IsNull())
        throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + parameter + "')");
    return *bytes;
}

}  // namespace fox::shared

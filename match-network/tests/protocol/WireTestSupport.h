#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/MessagePackSerializationException.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::matchnet::match::test {

using Bytes = std::vector<std::uint8_t>;

// The plain bytes of a value as declared (a std::shared_ptr to a union writes the union).
template <class T>
Bytes Write(const T& value) {
    return platform::MessagePackSerializer::Serialize(value);
}
template <class T>
platform::Held<T> Read(const Bytes& bytes) {
    return platform::MessagePackSerializer::Deserialize<T>(bytes);
}

inline auto FailsWith(const std::string& message) {
    return ::testing::ThrowsMessage<platform::MessagePackSerializationException>(message);
}

}  // namespace fox::matchnet::match::test

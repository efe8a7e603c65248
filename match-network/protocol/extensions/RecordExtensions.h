#pragma once

#include <string>

#include "platform/codec/JsonDump.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::matchnet::protocol {

// A deep copy through the record's own wire form, so that it copies exactly what travels.
template <class T>
platform::Held<T> Clone(const T& record) {
    return platform::MessagePackSerializer::Deserialize<T>(
        platform::MessagePackSerializer::Serialize(record));
}

template <class T>
std::string ToJson(const T& record) {
    return platform::ToJsonString(record);
}

}  // namespace fox::matchnet::protocol

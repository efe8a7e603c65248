#pragma once

#include <string>

#include "platform/codec/Formatters.h"
#include "runtime/Json.h"

namespace fox::platform {

// A JSON view of any value the serializer can write, for logs and debugging: records as objects of
// their field names in key order, union values with a leading "$type", byte arrays as Base64, Guid and
// DateTime as text, maps as objects (or [key, value] pairs when keys are not scalars).
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    JsonWriter json;
    Formatter<T>::Json(json, value);
    return json.Take();
}

template <class T>
std::string ToJsonString(const T& value, int indent = -1) {
    JsonWriter json;
    Formatter<T>::Json(json, value);
    return json.TakeString(indent);
}

}  // namespace fox::platform

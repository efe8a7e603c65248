#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Json.h"
#include "runtime/Nullable.h"
#include "runtime/Type.h"
#include "shared-logic/definitions/json/PageJson.h"

namespace fox::shared {

// The JSON converter of arrays of T that the definitions reader registers (T is the element as the
// definitions store it: rt::Nullable<std::string>, float, int32_t, a record pointer). A cell may hold
// the array as JSON text, so a string token is read as the array it contains; a one-element array is
// written as the element alone.
template <class T>
struct ArrayConverter {
    static bool CanConvert(const rt::Type& type) { return &type == &rt::TypeOf<std::vector<T>>(); }

    // An array token, or a string holding a JSON array; anything else fails (PageJsonException). So a
    // bare 7 is an error even though Write makes 7 of [7], as the original converter did.
    static std::vector<T> Read(const nlohmann::json& token) {
        const nlohmann::json array = pagejson::ReadArrayToken(token);
        std::vector<T> items;
        items.reserve(array.size());
        for (const nlohmann::json& element : array) pagejson::Read(element, items.emplace_back());
        return items;
    }

    // std::invalid_argument for a null array.
    static void Write(std::string& out, const rt::Nullable<std::vector<T>>& value) {
        if (value.IsNull()) throw std::invalid_argument("ArrayConverter cannot write a null array");
        if (value->size() == 1) {
            pagejson::Write(out, value->front());
            return;
        }
        out += '[';
        for (size_t i = 0; i < value->size(); ++i) {
            if (i > 0) out += ',';
            pagejson::Write(out, (*value)[i]);
        }
        out += ']';
    }
};

}  // namespace fox::shared

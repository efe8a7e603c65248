#pragma once

#include <string>

#include "runtime/Json.h"
#include "runtime/Nullable.h"
#include "runtime/Type.h"
#include "shared-logic/definitions/json/PageJsonText.h"

namespace fox::shared {

// The JSON converter of texts that the definitions reader registers: spreadsheet cells arrive as
// numbers or booleans where a text is meant, and an empty cell must never give a null text.
struct StringConverter {
    static bool CanConvert(const rt::Type& type) { return &type == &rt::TypeOf<std::string>(); }

    // The token's value as text: a number 5 gives "5", true gives "True", null gives "".
    static std::string Read(const nlohmann::json& token) { return pagejson::ReadText(token); }

    static void Write(std::string& out, const rt::Nullable<std::string>& value) {
        if (value.IsNull()) {
            pagejson::AppendNull(out);
        } else {
            pagejson::AppendString(out, *value);
        }
    }
};

}  // namespace fox::shared

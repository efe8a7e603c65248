#pragma once

#include <string>
#include <string_view>

#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// What the back-end reports with HASH_CHECK_FAILED, as a JSON object in S.Response.DebugInfo: the
// failed batch's commands and the client's and the back-end's state.
class HashMismatchInfo : public rt::Object {
    FOX_CLASS(HashMismatchInfo, "S.HashMismatchInfo", rt::Object)
public:
    rt::Nullable<std::string> Commands;
    rt::Nullable<std::string> Client;
    rt::Nullable<std::string> Server;

    // {"Commands":...,"Client":...,"Server":...}; null members as null.
    std::string ToJson() const;
    // Members in any order, unknown ones ignored, missing ones null; throws std::invalid_argument when
    // the text is not such an object.
    static HashMismatchInfo FromJson(std::string_view json);
};

}  // namespace fox::S

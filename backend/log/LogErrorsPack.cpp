#include "backend/log/LogErrorsPack.h"

#include "runtime/Json.h"

namespace fox::backend {

std::string LogErrorsPack::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["Game"] = Game;
    out["Errors"] = Errors;
    // Console texts are not always valid UTF-8; the server gets U+FFFD rather than no count.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace fox::backend

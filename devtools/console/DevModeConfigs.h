#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Object.h"

namespace fox::devtools {

// The developer list's answer: rows of loosely typed values (strings or numbers), each kept as its
// text, so a number 1 reads as "1".
class DevModeConfigs final : public rt::Object {
    FOX_CLASS(DevModeConfigs, "GamePlay.DevMode.DevModeConfigs", rt::Object)
public:
    static constexpr std::size_t kMaxRows = 64;
    static constexpr std::size_t kMaxValues = 64;
    static constexpr std::size_t kMaxValueChars = 256;

    // None when the answer holds no rows (JSON null).
    std::optional<std::vector<std::vector<std::string>>> DataArray;

    // The answer's body as the value of "DataArray": a JSON array of arrays, or null. Throws
    // std::runtime_error when it is anything else or passes the bounds above.
    static std::shared_ptr<DevModeConfigs> Read(std::string_view body);
};

}  // namespace fox::devtools

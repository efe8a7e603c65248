#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace fox::core {

// Integers of the engine's stored settings, cached for the whole process: each key is read from
// the store once (the first read's default sticks when the key is absent), and writes go to the
// store at once. Values written to the store behind its back are not seen.
class PlayerPrefsCached {
public:
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);

private:
    static std::map<std::string, std::int32_t, std::less<>>& Cache();
};

}  // namespace fox::core

/*
 * Keeps a process-wide map in front of the engine's integer settings: a missed read fills it, a
 * write updates both.
 */
#include "core/config/PlayerPrefsCached.h"

#include "engine/settings/PlayerPrefs.h"

namespace fox::core {

std::map<std::string, std::int32_t, std::less<>>& PlayerPrefsCached::Cache() {
    // Created on the first call, so use during static initialization works; std::less<> lets find
    // take a string_view without building a string.
    static std::map<std::string, std::int32_t, std::less<>> intCache;
    return intCache;
}

void PlayerPrefsCached::SetInt(std::string_view key, std::int32_t value) {
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        cache.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    engine::PlayerPrefs::Current().SetInt(key, value);
}

std::int32_t PlayerPrefsCached::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(std::string(key), engine::PlayerPrefs::Current().GetInt(key, defaultValue)).first;
    }
    return it->second;
}

}  // namespace fox::core

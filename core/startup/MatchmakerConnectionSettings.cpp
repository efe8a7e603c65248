/*
 * Turns the chosen setup into a matchmaker address and reads the battle-map list from JSON.
 * UpdateSettings copies what AddressOf finds into MatchmakerAddress. The local host and port are
 * shared by the whole process behind one mutex, so a SetLocalServer call reaches a settings
 * object's address at its next UpdateSettings.
 */
#include "core/startup/MatchmakerConnectionSettings.h"

#include <cstdlib>
#include <mutex>

#include "core/logging/ConsoleLog.h"
#include "runtime/Json.h"

namespace fox::core {
namespace {

constexpr const char* kLocal = "127.0.0.1";

struct LocalServer {
    std::mutex lock;
    std::string host = kLocal;
    std::int32_t port = 8500;
};

LocalServer& Local() {
    static LocalServer local;
    return local;
}

std::string FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives null and an empty one points at a terminator; both fall back to
    // 127.0.0.1.
    return value && *value ? std::string(value) : std::string(kLocal);
}

}  // namespace

std::string MatchmakerConnectionSettings::AddressOf(AddressSetup setup) {
    switch (setup) {
        case AddressSetup::Local: {
            // The returned string is copied before the guard unlocks, so a concurrent
            // SetLocalServer cannot change it halfway.
            std::lock_guard lock(Local().lock);
            return Local().host;
        }
        case AddressSetup::Test: return FromEnvironment("FOXGLOVE_MATCHMAKER_TEST");
        case AddressSetup::Production: return FromEnvironment("FOXGLOVE_MATCHMAKER_PRODUCTION");
    }
    return kLocal;
}

void MatchmakerConnectionSettings::SetLocalServer(std::string host, std::int32_t port) {
    std::lock_guard lock(Local().lock);
    Local().host = std::move(host);
    Local().port = port;
}

std::int32_t MatchmakerConnectionSettings::LocalPort() {
    std::lock_guard lock(Local().lock);
    return Local().port;
}

void GameLevelsSettings::ReadJson(const nlohmann::json& data) {
    // Cleared first, so a second read replaces the list and an absent "AvailableLevels" leaves it
    // empty.
    AvailableLevels.clear();
    RandomMap = data.value("RandomMap", false);
    const auto levels = data.find("AvailableLevels");
    if (levels == data.end()) return;
    for (const nlohmann::json& level : *levels) {
        // An entry that is no string is tried by its JSON text: 3 is parsed as "3".
        const std::string name = level.is_string() ? level.get<std::string>() : level.dump();
        if (const auto type = SceneTypes::Parse(name)) {
            AvailableLevels.push_back(*type);
        } else {
            ConsoleLog::LogWarning("GameLevelsSettings: unknown scene type " + name + " dropped");
        }
    }
}

void MatchmakerConnectionSettings::UpdateSettings() {
    MatchmakerAddress = AddressOf(_MatchmakerAddressSetup);
}

}  // namespace fox::core

FOX_TYPE(fox::core::GameLevelsSettings)
FOX_TYPE(fox::core::MatchmakerConnectionSettings)

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/scenes/SceneType.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Object.h"

namespace fox::core {

// Which matchmaker the client talks to.
enum class AddressSetup : std::int32_t { Local = 0, Test = 1, Production = 2 };

// The battle maps the matchmaker may choose; the start scene's come from the settings asset
// "Config/GameLevelsSettings" (levels by scene type name; a name this client does not know is
// dropped with a warning).
class GameLevelsSettings : public engine::ScriptableObject {
    FOX_CLASS(GameLevelsSettings, "GameLevelsSettings", engine::ScriptableObject)

public:
    static constexpr const char* ResourcePath = "Config/GameLevelsSettings";

    std::vector<SceneType> AvailableLevels;
    bool RandomMap = false;

    void ReadJson(const nlohmann::json& data) override;
};

// Matchmaker address, port, matchmaking rules and the battle-loading timings.
class MatchmakerConnectionSettings : public rt::Object {
    FOX_CLASS(MatchmakerConnectionSettings, "MatchmakerConnectionSettings", rt::Object)

public:
    AddressSetup _MatchmakerAddressSetup = AddressSetup::Local;
    std::string MatchmakerAddress;
    std::int32_t MatchmakerPort = LocalPort();
    bool TestMode = false;
    bool UseLeagues = false;
    bool UseLevelRestrictions = false;
    std::int32_t UpperLevelCap = 0;
    std::int32_t LowerLevelCap = 0;
    std::int32_t FakeAdditionalSearchTime = 5;  // seconds
    std::int32_t MaxWaitTime = 20;              // seconds
    std::int32_t MaxLoadingTime = 60;           // seconds
    std::shared_ptr<core::GameLevelsSettings> GameLevelsSettings =
        std::make_shared<core::GameLevelsSettings>();

    // Sets MatchmakerAddress from the address table.
    void UpdateSettings();

    // The address of a setup. The test and production host names are deployment settings: the
    // environment variables FOXGLOVE_MATCHMAKER_TEST and FOXGLOVE_MATCHMAKER_PRODUCTION, else the
    // local address.
    static std::string AddressOf(AddressSetup setup);

    // Where the local setup points (127.0.0.1:8500 unless set), for a matchmaker started by the app.
    static void SetLocalServer(std::string host, std::int32_t port);
    static std::int32_t LocalPort();
};

}  // namespace fox::core

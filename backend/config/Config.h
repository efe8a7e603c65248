#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/config/PhotonServerDescription.h"
#include "backend/config/SharedConfig.h"
#include "core/di/IDependent.h"
#include "engine/resources/ScriptableObject.h"

namespace fox::backend {

// The client's build-time configuration: a data asset (resource "Prefabs/Singleton/Config")
// registered in the global container. Its `SharedConfig` comes from the built-in text resource
// "sharedConfig" once the container has injected it.
class Config : public engine::ScriptableObject, public core::IDependent {
    FOX_CLASS(Config, "CorvidLib.ClientConfig.Config", engine::ScriptableObject, core::IDependent)
public:
    static constexpr std::string_view kResourcePath = "Prefabs/Singleton/Config";
    static constexpr std::string_view kSharedConfigResource = "sharedConfig";
    static constexpr std::string_view kDefaultDynamicURL = "http://127.0.0.1:50626/api";

    Config();

    // Local play only: no requests, no request events, the device clock as shared time.
    bool UseLocalState = true;
    bool DebugWriteRequestsOnDisk = false;
    bool DontPackMultipleCommands = false;
    std::int32_t CommandsBatchSize = 1;
    float CommandsSyncTimeout = 0.0f;  // seconds
    bool EnableOfflineSharedLogic = false;
    // Base address of the back-end; a request goes to this + "/" + its name.
    std::string DynamicURL{kDefaultDynamicURL};
    std::shared_ptr<backend::SharedConfig> SharedConfig;
    std::string PhotonServerVersion = "pc_1.10.107dev";
    std::string PhotonPluginVersion = "v0.29.4";
    std::vector<PhotonServerDescription> PhotonServers;
    bool LogServerEnabled = false;
    std::string LogServer;
    bool LogCollectEngineErrors = false;

    // Loads `SharedConfig` from the "sharedConfig" resource.
    void OnInjected() override;
    // Fills the fields named by the members of a JSON object; the others keep their values. A
    // text that cannot be read changes nothing and raises.
    void MergeWith(std::string_view json);
    void ParseError(const std::exception& error, std::string_view name);

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::backend

/*
 * Fills the client configuration from two sources: JSON merged over the built-in defaults, and the
 * "sharedConfig" text resource loaded after injection. MergeWith parses text and passes it to
 * ReadJson, which checks the whole object before changing a field, and lets errors reach the
 * caller. OnInjected instead catches a parse failure and logs it through ParseError. Both paths
 * can replace the SharedConfig pointer, so whichever runs last wins.
 */
#include "backend/config/Config.h"

#include <stdexcept>

#include "backend/config/JsonFields.h"
#include "core/logging/ConsoleLog.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "runtime/Json.h"

namespace fox::backend {

namespace {

// Builds a complete new list, so the result replaces the current servers instead of adding to
// them. JSON null gives an empty list, which also drops the constructor's two entries. A member
// missing from an item keeps its default, for example Port 0, but an item that is not an object,
// null included, raises.
std::vector<PhotonServerDescription> ReadServers(const nlohmann::json& value) {
    if (value.is_null()) return {};
    if (!value.is_array())
        throw std::runtime_error(
            std::string("Error converting value of 'PhotonServers': expected an array, got ") +
            value.type_name());
    std::vector<PhotonServerDescription> out;
    out.reserve(value.size());
    for (const auto& item : value) {
        if (!item.is_object())
            throw std::runtime_error(
                std::string("Error converting an item of 'PhotonServers': expected an object, got ") +
                item.type_name());
        PhotonServerDescription server;
        if (auto it = item.find("Name"); it != item.end()) server.Name = json_fields::ReadString(*it, "Name");
        if (auto it = item.find("Uri"); it != item.end()) server.Uri = json_fields::ReadString(*it, "Uri");
        if (auto it = item.find("Port"); it != item.end()) server.Port = json_fields::ReadInt(*it, "Port");
        out.push_back(std::move(server));
    }
    return out;
}

}  // namespace

// These entries survive only while no JSON with a "PhotonServers" member is merged.
Config::Config() {
    // Stand-ins for the regions' servers; a shipped asset names the real hosts.
    PhotonServers.emplace_back("EU", "eu.rooms.foxglove.invalid", 5055);
    PhotonServers.emplace_back("US", "us.rooms.foxglove.invalid", 5055);
}

// Runs the same loop twice, first with store false, then true. With {"CommandsBatchSize": 5,
// "LogServer": 7}, the first pass reads 5 without storing it and then raises on LogServer, so
// CommandsBatchSize stays 1.
void Config::ReadJson(const nlohmann::json& data) {
    if (!data.is_object())
        throw std::runtime_error(std::string("Expected a JSON object, got ") + data.type_name());
    // Every member is read once to check it before any is stored, so that a bad member leaves the
    // whole configuration as it was.
    for (bool store : {false, true}) {
        using namespace json_fields;
        // Named members rather than a structured binding: the lambdas below capture them.
        for (const auto& item : data.items()) {
            const std::string& key = item.key();
            const nlohmann::json& value = item.value();
            // The value is read in both passes, because the read is what raises on a bad member;
            // only the assignment depends on `store`.
            auto set = [store](auto& field, auto read) {
                auto v = read();
                if (store) field = std::move(v);
            };
            if (key == "UseLocalState")
                set(UseLocalState, [&] { return ReadBool(value, key); });
            else if (key == "DebugWriteRequestsOnDisk")
                set(DebugWriteRequestsOnDisk, [&] { return ReadBool(value, key); });
            else if (key == "DontPackMultipleCommands")
                set(DontPackMultipleCommands, [&] { return ReadBool(value, key); });
            else if (key == "CommandsBatchSize")
                set(CommandsBatchSize, [&] { return ReadInt(value, key); });
            else if (key == "CommandsSyncTimeout")
                set(CommandsSyncTimeout, [&] { return ReadFloat(value, key); });
            else if (key == "EnableOfflineSharedLogic")
                set(EnableOfflineSharedLogic, [&] { return ReadBool(value, key); });
            else if (key == "DynamicURL")
                set(DynamicURL, [&] { return ReadString(value, key); });
            else if (key == "SharedConfig") {
                set(SharedConfig, [&]() -> std::shared_ptr<backend::SharedConfig> {
                    // The object starts from defaults rather than from the current one:
                    // {"SharedLogicCrc": 9} sets SaveVersion back to 45. The type is written
                    // backend::SharedConfig because the plain name means the field here.
                    if (value.is_null()) return nullptr;
                    auto shared = std::make_shared<backend::SharedConfig>();
                    shared->ReadJson(value);
                    return shared;
                });
            } else if (key == "PhotonServerVersion")
                set(PhotonServerVersion, [&] { return ReadString(value, key); });
            else if (key == "PhotonPluginVersion")
                set(PhotonPluginVersion, [&] { return ReadString(value, key); });
            else if (key == "PhotonServers")
                set(PhotonServers, [&] { return ReadServers(value); });
            else if (key == "LogServerEnabled")
                set(LogServerEnabled, [&] { return ReadBool(value, key); });
            else if (key == "LogServer")
                set(LogServer, [&] { return ReadString(value, key); });
            else if (key == "LogCollectEngineErrors")
                set(LogCollectEngineErrors, [&] { return ReadBool(value, key); });
            // Other members may be carried by the asset; nothing reads them.
        }
    }
}

// Text that is not valid JSON raises in parse, before ReadJson touches a field.
void Config::MergeWith(std::string_view json) {
    ReadJson(nlohmann::json::parse(json));
}

// Only logs; the error is not raised again, so the caller carries on.
void Config::ParseError(const std::exception& error, std::string_view name) {
    core::ConsoleLog::LogError("Can't parse " + std::string(name) + " " + error.what());
}

// When the resource is missing or unreadable, the error is logged and SharedConfig keeps its
// earlier value, which is null if no JSON has set it. Users of the field must allow for that.
void Config::OnInjected() {
    auto* text = engine::Resources::Load<engine::TextAsset>(kSharedConfigResource);
    if (!text) {
        core::ConsoleLog::LogError("sharedConfig.json not found in resources folder!");
        return;
    }
    // Logged before parsing, so that a text that fails to parse still appears in the log ahead of
    // its error.
    core::ConsoleLog::Log(text->text());
    try {
        // The assignment happens only after FromJsonText has returned, so a failure leaves the old
        // pointer in place.
        SharedConfig = SharedConfig::FromJsonText(text->text());
    } catch (const std::exception& e) {
        ParseError(e, "sharedConfig.json");
    }
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::Config)

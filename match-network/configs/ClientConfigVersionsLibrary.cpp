#include "match-network/configs/ClientConfigVersionsLibrary.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/codec/MessagePackSerializer.h"

namespace fox::matchnet {
namespace {

template <class T>
std::shared_ptr<T> ReadRecord(const nlohmann::json& version, const char* key) {
    if (!version.contains(key)) throw std::runtime_error(std::string("config set without ") + key);
    try {
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(version.at(key));
        auto record = platform::MessagePackSerializer::Deserialize<T>(bytes);
        if (!record) throw std::runtime_error("null");
        return record;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("config ") + key + " is not readable: " + e.what());
    }
}

std::shared_ptr<match::PointsValuesConfig> ReadPointsValues(const nlohmann::json& version) {
    auto config = std::make_shared<match::PointsValuesConfig>();
    config->Dictionary = match::PointsValuesConfig::ValuesMap{};
    if (!version.contains("PointsValues")) throw std::runtime_error("config set without PointsValues");
    for (const nlohmann::json& entry : version.at("PointsValues"))
        config->Dictionary->Add(static_cast<protocol::PointType>(entry.at("Type").get<std::uint8_t>()),
                                match::PointData(entry.at("Value").get<std::int32_t>(),
                                                 entry.at("Priority").get<std::int32_t>()));
    return config;
}

}  // namespace

void ClientConfigVersionsLibrary::ReadJson(const nlohmann::json& data) {
    std::vector<ConfigForBattle> entries;
    for (const nlohmann::json& entry : data.at("ConfigsForBattles")) {
        const nlohmann::json& v = entry.at("version");
        ConfigForBattle config;
        config.Battle = entry.at("Battle").get<std::int32_t>();
        config.version.ControlPointsConfig = ReadRecord<match::ControlPointsConfig>(v, "ControlPointsConfig");
        config.version.TimeConfig = ReadRecord<match::TimeConfig>(v, "TimeConfig");
        config.version.TenderConfig = ReadRecord<match::TenderConfig>(v, "TenderConfig");
        config.version.PointsConfigAllMods = ReadRecord<match::PointsConfigAllMods>(v, "PointsConfigAllMods");
        config.version.HealthSynchronizationConfig =
            ReadRecord<match::HealthSynchronizationConfig>(v, "HealthSynchronizationConfig");
        config.version.SpawnConfig = ReadRecord<match::SpawnConfig>(v, "SpawnConfig");
        config.version.AiConfig = ReadRecord<match::AIConfig>(v, "AiConfig");
        config.version.PointsValuesConfig = ReadPointsValues(v);
        config.version.AchievementProcessorsConfigsLibrary =
            ReadRecord<match::AchievementProcessorsConfigsLibrary>(v, "AchievementProcessorsConfigsLibrary");
        entries.push_back(std::move(config));
    }
    ConfigsForBattles = std::move(entries);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ClientConfigVersionsLibrary)

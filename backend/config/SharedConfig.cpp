/*
 * Reads the version stamps from a JSON object, either into an existing SharedConfig or, through
 * FromJsonText, into a new one.
 */
#include "backend/config/SharedConfig.h"

#include <stdexcept>

#include "backend/config/JsonFields.h"
#include "runtime/Json.h"

namespace fox::backend {

// Each field is stored as soon as it is read, so an error midway leaves the earlier ones changed.
// Config and FromJsonText both read into a fresh object, which is then discarded. A null member
// raises, since the integer readers do not accept it.
void SharedConfig::ReadJson(const nlohmann::json& data) {
    if (!data.is_object())
        throw std::runtime_error(std::string("Expected a JSON object, got ") + data.type_name());
    using namespace json_fields;
    if (auto it = data.find("SaveVersion"); it != data.end()) SaveVersion = ReadInt(*it, "SaveVersion");
    if (auto it = data.find("SharedLogicCrc"); it != data.end())
        SharedLogicCrc = ReadUInt(*it, "SharedLogicCrc");
    if (auto it = data.find("SharedLogicVersion"); it != data.end())
        SharedLogicVersion = ReadUInt(*it, "SharedLogicVersion");
    if (auto it = data.find("DefinitionsVersion"); it != data.end())
        DefinitionsVersion = ReadUInt(*it, "DefinitionsVersion");
}

std::shared_ptr<SharedConfig> SharedConfig::FromJsonText(std::string_view text) {
    auto config = std::make_shared<SharedConfig>();
    config->ReadJson(nlohmann::json::parse(text));
    return config;
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::SharedConfig)

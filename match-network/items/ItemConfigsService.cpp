/*
 * Loads item configs from JSON text assets and serves them by item name. Load reads the list of
 * item names, then the assets in each item's folder; ReadConfig turns each into a record of the
 * class it names, and the good ones go into one container per item. A bad asset costs only itself,
 * while a repeated item name stops the load.
 */
#include "match-network/items/ItemConfigsService.h"

#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "engine/resources/TextAsset.h"
#include "match-network/items/ItemNames.h"
#include "runtime/Json.h"

namespace fox::matchnet {

namespace {

// Returns null for each kind of bad asset after logging its path, so the caller just leaves it
// out.
std::shared_ptr<ItemConfigBase> ReadConfig(const engine::TextAsset& asset, const std::string& folder) {
    // The false turns off parse exceptions: malformed text gives a discarded value, which the
    // object test below rejects.
    const nlohmann::json data = nlohmann::json::parse(asset.text(), nullptr, false);
    const std::string where = folder + asset.name();
    if (!data.is_object()) {
        core::ConsoleLog::LogError("Item config " + where + " is not a JSON object");
        return nullptr;
    }
    // Without a string in "Config" the asset's own name serves as the class name: an asset called
    // ItemHeatConfig is read as that class.
    const std::string name = data.contains("Config") && data.at("Config").is_string()
                                 ? data.at("Config").get<std::string>()
                                 : asset.name();
    const rt::Type* type = rt::Type::Find(name);
    std::shared_ptr<ItemConfigBase> config;
    // The order matters: the type may be null, and an instance is created only for an
    // ItemConfigBase class that has a factory. Other known classes end in the same error as
    // unknown ones.
    if (type && rt::TypeOf<ItemConfigBase>().IsAssignableFrom(*type) && type->HasFactory())
        config = std::dynamic_pointer_cast<ItemConfigBase>(type->CreateInstance());
    if (!config) {
        core::ConsoleLog::LogError("Item config " + where + " names no config class: " + name);
        return nullptr;
    }
    try {
        // A failure may come after some fields were set; the half-read record is dropped, not kept
        // with a mix of values.
        config->ReadJson(data);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError("Item config " + where + " cannot be read: " + e.what());
        return nullptr;
    }
    return config;
}

}  // namespace

void ItemConfigsService::Load() {
    if (!_ResourceLoaderService)
        throw std::logic_error("ItemConfigsService loaded without a resource loader");
    // Has to come before the first ReadConfig, which finds classes by name.
    RegisterItemConfigTypes();
    auto* names = _ResourceLoaderService->LoadResource<ItemNames>(ItemNames::ResourcePath);
    if (!names) {
        core::ConsoleLog::LogError(std::string("Cant load ") + ItemNames::ResourcePath);
        return;
    }
    _ItemNames = names->ItemNamesList;
    for (const auto& name : _ItemNames) {
        const std::string folder = ConfigsFolder + name + "/";
        std::vector<std::shared_ptr<ItemConfigBase>> configs;
        for (auto* asset : _ResourceLoaderService->LoadAllResources<engine::TextAsset>(ConfigsFolder + name))
            if (auto config = ReadConfig(*asset, folder)) configs.push_back(std::move(config));
        // Added even when no asset was readable, so a listed item has a container, possibly empty;
        // null from GetItemConfigs means the name is not held.
        Add(name, std::make_shared<ItemConfigsContainer>(configs));
    }
}

// Returns the held container itself, not a copy.
std::shared_ptr<ItemConfigsContainer> ItemConfigsService::GetItemConfigs(const std::string& itemName) const {
    auto it = _ItemConfigs.find(itemName);
    return it == _ItemConfigs.end() ? nullptr : it->second;
}

// An existing entry stays as it was when this throws. Load adds through here too, so loading the
// same names a second time also throws.
void ItemConfigsService::Add(const std::string& itemName, std::shared_ptr<ItemConfigsContainer> container) {
    if (!_ItemConfigs.emplace(itemName, std::move(container)).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + itemName);
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::ItemConfigsService)

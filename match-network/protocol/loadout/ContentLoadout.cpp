/*
 * Reads a content folder into a loadout source that needs no further file access. Load takes the
 * definitions first, since the rules run over them to yield the item definitions and the default
 * inventory; the item configs and activator kinds follow and are captured in the source's two
 * lookup functions. Only the definitions are essential: other unreadable assets leave a gap that
 * the lookups report as null or as no kind. The finished object is handed out as const, and
 * callers get their own inventory from stored bytes.
 */
#include "match-network/protocol/loadout/ContentLoadout.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Json.h"
#include "shared-logic/base/DefaultStateFactory.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/rules/SharedLogicCore.h"

namespace fox::matchnet::loadout {

namespace {

namespace fs = std::filesystem;

// The JSON object of a content file; a discarded value when it is missing or unreadable.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nlohmann::json(nlohmann::json::value_t::discarded);
    // Without exceptions, bad JSON also comes back as a discarded value. Callers test is_object,
    // which is false for it, and so handle a missing and a broken file alike.
    return nlohmann::json::parse(in, nullptr, false);
}

// A resource path as the content names it ("Settings/GamePlay/Activators/Weapon"): no way out of the
// folder, no absolute path.
bool PlainResourcePath(const std::string& path) {
    // The backslash is refused because some platforms take it as a separator, which would let a
    // part slip past the check below.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // Compares whole parts: "Settings/../x" is refused, while a name such as "a..b" passes.
    for (const auto& part : fs::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

// Each item name's default-upgrades config, as the client's item-config service reads its assets.
std::unordered_map<std::string, std::shared_ptr<protocol::ItemConfigsContainer>> ReadItemConfigs(
    const fs::path& content) {
    std::unordered_map<std::string, std::shared_ptr<protocol::ItemConfigsContainer>> configs;
    const auto names = ReadJson(content / "ItemConfigs" / "ItemNames.json");
    if (!names.is_object() || !names.contains("ItemNamesList") || !names.at("ItemNamesList").is_array())
        return configs;
    for (const auto& entry : names.at("ItemNamesList")) {
        if (!entry.is_string()) continue;
        const std::string name = entry.get<std::string>();
        // An item name must be a single folder name, so a slash that a resource path may contain
        // is refused here.
        if (!PlainResourcePath(name) || name.find('/') != std::string::npos) continue;
        std::vector<std::shared_ptr<protocol::ItemConfigBase>> found;
        std::error_code error;
        // With the error code, a missing folder gives an empty iteration instead of an exception;
        // the item then simply has no config.
        for (const auto& file : fs::directory_iterator(content / "ItemConfigs" / name, error)) {
            if (file.path().extension() != ".json") continue;
            const auto data = ReadJson(file.path());
            if (!data.is_object() || data.value("Config", std::string()) != "ItemDefaultUpgradesConfig")
                continue;
            auto config = std::make_shared<protocol::ItemDefaultUpgradesConfig>();
            try {
                config->ReadJson(data);
            } catch (const std::exception& e) {
                core::ConsoleLog::LogError("Item config " + file.path().string() +
                                           " cannot be read: " + e.what());
                // Drops this file only; the item's other configs still count.
                continue;
            }
            found.push_back(std::move(config));
        }
        // Names without a config get no entry, so a lookup gives null rather than an empty
        // container. For a name listed twice emplace keeps the first container.
        if (!found.empty()) configs.emplace(name, std::make_shared<protocol::ItemConfigsContainer>(found));
    }
    return configs;
}

}  // namespace

// Fills a mutable source step by step and stores it as const only at the end, after both lookup
// functions are set.
std::shared_ptr<const ContentLoadout> ContentLoadout::Load(const fs::path& content) {
    auto loaded = std::make_shared<ContentLoadout>();
    loaded->definitions_ = std::make_shared<shared::Definitions>();
    const auto result = shared::DefinitionsLoader::LoadFolder(*loaded->definitions_, content / "definitions");
    if (!result.Loaded)
        throw std::runtime_error("the definitions of " + content.string() + " cannot be loaded");

    // The rules over a new player give the items module's definitions and the default inventory.
    shared::SharedLogicCore rules(shared::game::DefaultStateFactory().MakeDefaultState(rt::Guid::Empty()),
                                  loaded->definitions_);
    auto source = std::make_shared<LoadoutSource>();
    source->Definitions = rules.Module<shared::ItemsModule>().ItemDefinitionDatas;
    source->Wrapper = shared::DefinitionsWrapper(source->Definitions);
    auto inventory = rules.Module<shared::InventoryModule>().Inventory();
    // Kept as bytes rather than as an object, so that each DefaultInventory call can decode a
    // separate copy. With no inventory the bytes stay empty.
    if (inventory) loaded->default_inventory_ = platform::MessagePackSerializer::Serialize(*inventory);

    auto configs = ReadItemConfigs(content);
    // The function owns the map, so the lookup stays valid after Load returns and for as long as
    // the source is held.
    source->ItemConfigs = [configs = std::move(configs)](const std::string& name) {
        auto it = configs.find(name);
        return it == configs.end() ? nullptr : it->second;
    };
    // Each activator asset once, by its path.
    std::map<std::string, std::optional<GamePlayKind>> kinds;
    for (const auto& [id, definition] : source->Definitions) {
        auto gamePlay = definition ? definition->Get<shared::ItemGamePlayDef>() : nullptr;
        if (!gamePlay || gamePlay->GamePlayDataActivatorPath.IsNull()) continue;
        const std::string path = *gamePlay->GamePlayDataActivatorPath;
        // Many definitions may name one activator. Failed paths are stored too, so each is read
        // and logged once.
        if (kinds.contains(path)) continue;
        std::optional<GamePlayKind> kind;
        if (PlainResourcePath(path)) {
            // The path is taken from the content root: "Settings/GamePlay/Activators/Weapon" reads
            // "Settings/GamePlay/Activators/Weapon.json" below it.
            const auto data = ReadJson(content / (path + ".json"));
            if (data.is_object() && data.contains("$type") && data.at("$type").is_string())
                kind = GamePlayRecords::KindOfActivator(data.at("$type").get<std::string>());
        }
        // Reached for a refused path, an unreadable file, a missing "$type" and a type that
        // KindOfActivator gives no kind for.
        if (!kind) core::ConsoleLog::LogError("The activator " + path + " of the content cannot be read");
        kinds.emplace(path, kind);
    }
    source->KindOf =
        [kinds = std::move(kinds)](const shared::ItemGamePlayDef& def) -> std::optional<GamePlayKind> {
        if (def.GamePlayDataActivatorPath.IsNull()) return std::nullopt;
        // Gives no kind both for a path never seen in Load and for one that was seen but could not
        // be resolved.
        auto it = kinds.find(*def.GamePlayDataActivatorPath);
        return it == kinds.end() ? std::nullopt : it->second;
    };
    loaded->source_ = std::move(source);
    return loaded;
}

std::shared_ptr<shared::protocol::Inventory> ContentLoadout::DefaultInventory() const {
    // Empty bytes mean that the rules gave no inventory; the caller then gets an empty one, not
    // null.
    if (default_inventory_.empty()) return std::make_shared<shared::protocol::Inventory>();
    return platform::MessagePackSerializer::Deserialize<shared::protocol::Inventory>(default_inventory_);
}

}  // namespace fox::matchnet::loadout

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "scene-scripts/inventory/InventoryItemTemplate.h"

namespace fox::scenescripts {

// The templates of the resource folder "Items", loaded on first use, and looked up by id once each.
class InventoryItemsManager {
public:
    static constexpr const char* kFolder = "Items";

    static const std::vector<engine::Ref<InventoryItemTemplate>>& Items();
    // Loads the folder again; ids already looked up keep their template.
    static void RefreshItems();
    static std::vector<std::string> GetItemNames();
    // The first template with the id, kept for the next lookup; an id no template has fails
    // (std::out_of_range) and keeps nothing.
    static const InventoryItemTemplate* GetItem(std::int32_t id);
    // Forgets the list and the lookups, for a new resource store.
    static void Reset();

private:
    static std::optional<std::vector<engine::Ref<InventoryItemTemplate>>> _Items;
    static std::optional<std::map<std::int32_t, engine::Ref<InventoryItemTemplate>>> _ItemsCache;
};

}  // namespace fox::scenescripts

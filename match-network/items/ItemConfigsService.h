#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "match-network/items/ItemConfigs.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The config containers of all items by item name, loaded once from "ItemConfigs/": the folder names
// listed by "ItemConfigs/ItemNames", each folder's assets naming their record class in "Config".
class ItemConfigsService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(ItemConfigsService, "Common.Features.ItemConfigs.ItemConfigsService", rt::Object,
              core::ILoadableService)
    FOX_DEPENDENCIES(ItemConfigsService, FOX_DEPENDENCY(_ResourceLoaderService))

public:
    static constexpr const char* ConfigsFolder = "ItemConfigs/";

    void LoadService() override { Load(); }
    // std::invalid_argument for a name listed twice; an asset that names no config class is logged and
    // passed over.
    void Load();

    std::shared_ptr<ItemConfigsContainer> GetItemConfigs(const std::string& itemName) const;
    // std::invalid_argument for a name already held.
    void Add(const std::string& itemName, std::shared_ptr<ItemConfigsContainer> container);
    const std::vector<std::string>& ItemNamesList() const { return _ItemNames; }

private:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::unordered_map<std::string, std::shared_ptr<ItemConfigsContainer>> _ItemConfigs;
    std::vector<std::string> _ItemNames;
};

}  // namespace fox::matchnet

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "match-network/items/ItemConfigsService.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/Def.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::matchnet {

// How one definition kind is post-processed at load: its fields that name a resource to load into an
// object field, and whether a value is computed (the maximum level).
struct DefsPostProcessHelper {
    struct ResourceField {
        std::function<std::string(const shared::protocol::Def&)> SourceField;
        std::function<void(shared::protocol::Def&, std::shared_ptr<rt::Object>)> TargetField;
    };
    std::vector<ResourceField> ResourceFields;
    bool CalculateAtRuntime = false;

    bool HasAttribute() const { return CalculateAtRuntime || !ResourceFields.empty(); }
};

// The rules' item definitions as the client reads them: each inventory item's configs attached, one
// wrapper for quick lookup, maximum levels from the ids, rest poses from "DefOverriders/", and the
// resources the definitions name loaded.
class ItemsService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(ItemsService, "Common.Core.Features.Items.ItemsService", rt::Object, core::ILoadableService)
    FOX_DEPENDENCIES(ItemsService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_ItemConfigsService))

public:
    using DefinitionMap = rt::Dictionary<std::string, std::shared_ptr<shared::protocol::ItemDefinitionData>>;

    void LoadService() override;
    // The same over given modules, for callers without the rules' container (the inventory may be null).
    void Load(std::shared_ptr<shared::ItemsModule> itemsModule,
              std::shared_ptr<shared::InventoryModule> inventoryModule = nullptr);

    const std::shared_ptr<shared::ItemsModule>& ItemsModule() const { return _ItemsModule; }
    // The inventory module's current inventory, or null.
    std::shared_ptr<shared::protocol::Inventory> Inventory() const;
    const DefinitionMap& Definitions() const;
    const shared::DefinitionsWrapper& DefinitionsWrapper() const { return _DefinitionsWrapper; }
    const auto& WrappedDefinitions() const { return _DefinitionsWrapper.WrappedDatas; }
    void WrapDefinitions(shared::protocol::Item& item) const { _DefinitionsWrapper.WrapDefinitions(item); }
    // Null for an unknown id.
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> GetWrappedDefinitionDataById(
        const std::string& id) const;
    // The highest level seen for a base name ("RIFLE_AR" of "RIFLE_AR_5"), or null.
    const std::int32_t* LevelOf(const std::string& baseName) const {
        return _LevelsDictionary.TryGetValue(baseName);
    }

    // The post-processing of a definition kind, for the kinds whose fields ask for it (null for others).
    static const DefsPostProcessHelper* PostProcessHelperOf(const rt::Type& type);

private:
    void AttachConfigs();
    void CountLevels();
    void OverrideRestPositions();
    void PostProcess(shared::protocol::Def& def);
    // A path from a definition that leaves the resource root is refused with an error.
    bool IsSafePath(const std::string& itemId, const std::string& path) const;

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<ItemConfigsService> _ItemConfigsService;
    std::shared_ptr<shared::ItemsModule> _ItemsModule;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    shared::DefinitionsWrapper _DefinitionsWrapper;
    rt::Dictionary<std::string, std::int32_t> _LevelsDictionary;
};

}  // namespace fox::matchnet

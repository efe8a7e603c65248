#pragma once

#include <memory>
#include <string>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "match-network/items/ItemConfigs.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::matchnet {

// The rules' item definitions as the client reads them, with one wrapper for quick lookup.
class ItemsService final : public rt::Object, public core::ILoadableService {
    FOX_CLASS(ItemsService, "Common.Core.Features.Items.ItemsService", rt::Object, core::ILoadableService)
    FOX_DEPENDENCIES(ItemsService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_ItemConfigsService))

public:
    using DefinitionMap = rt::Dictionary<std::string, std::shared_ptr<protocol::ItemDefinitionData>>;

    void LoadService() override;
    // The same over a given module, for callers without the rules' container.
    void Load(std::shared_ptr<shared::ItemsModule> itemsModule);

    const std::shared_ptr<shared::ItemsModule>& ItemsModule() const { return _ItemsModule; }
    const DefinitionMap& Definitions() const;
    const shared::DefinitionsWrapper& DefinitionsWrapper() const { return _DefinitionsWrapper; }
    void WrapDefinitions(protocol::Item& item) const { _DefinitionsWrapper.WrapDefinitions(item); }

private:
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<ItemConfigsService> _ItemConfigsService;
    std::shared_ptr<shared::ItemsModule> _ItemsModule;
    shared::DefinitionsWrapper _DefinitionsWrapper;
};

}  // namespace fox::matchnet
